// The converter's command line as UTF-8 words, and a console that shows UTF-8 output.
#pragma once

#include <string>
#include <vector>

namespace sbtable {

// The words after the program's name, in UTF-8 on every system (on Windows
// from the wide command line, so Cyrillic file names arrive whole). Also sets
// the console, where there is one, to show the program's UTF-8 output.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace sbtable
