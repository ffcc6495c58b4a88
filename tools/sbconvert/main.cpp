#include "SbConvert.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return sbtable::runSbconvert(args, std::cout, std::cerr);
}
