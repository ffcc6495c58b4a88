// Reading a table on Windows, in the test's own process: the limits are kept by the POSIX runs.
#include "LimitedRead.h"

#include "TableFile.h"

namespace banktable {

// A job object could hold a child to a memory and a time limit, but Wine
// does not enforce either; the reader is the same code on every system, so
// here only what it says is checked.
LimitedRead readLimited(const std::string& path)
{
    const TableFileRead read = readTableFile(path);
    std::string said = read.failure;
    for (const auto& problem : read.table.problems)
        said += "\n" + problem.message;
    return {said};
}

} // namespace banktable
