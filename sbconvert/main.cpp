// The tarvella-sbconvert program's entry point.
#include "ProgramArguments.h"
#include "SbConvert.h"

#include <iostream>
#include <new>

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args = sbtable::programArguments(argc, argv);
        return sbtable::runSbconvert(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // Nothing was written: every output goes through a replacement file.
        std::cerr << "tarvella-sbconvert: не хватает памяти\n";
        return sbtable::kFailed;
    }
}
