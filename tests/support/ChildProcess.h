// Runs a program to its end as a shell would, with its exit code and what it wrote.
#pragma once

#include <string>
#include <vector>

namespace testprocess {

struct ChildRun {
    // The program's exit code; -1 when it could not start, was killed or
    // ran past its time.
    int exitCode = -1;
    std::string out;
    std::string err;
    // Why there is no exit code, when there is none.
    std::string failure;
};

// Runs program with the arguments (UTF-8, each passed as one word, with
// nothing for a shell to read in them) and no input; one that runs longer
// than timeoutSeconds is killed.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments, int timeoutSeconds = 60);

} // namespace testprocess
