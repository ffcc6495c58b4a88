#include "SbConvert.h"

#include <iostream>
#include <new>

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        return sbtable::runSbconvert(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // Nothing was written: every output goes through a replacement file.
        std::cerr << "tarvella-sbconvert: не хватает памяти\n";
        return sbtable::kFailed;
    }
}
