// The converter's command line on POSIX systems: the bytes as given.
#include "ProgramArguments.h"

namespace sbtable {

std::vector<std::string> programArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace sbtable
