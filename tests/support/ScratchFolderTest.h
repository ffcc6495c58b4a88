// A test fixture with a scratch folder of its own, named after its test suite.
#pragma once

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testpaths {

class ScratchFolderTest : public ::testing::Test {
protected:
    const std::filesystem::path& folder() const { return scratch_.path(); }
    std::filesystem::path at(const std::string& name) const { return scratch_.at(name); }
    std::string inFolder(const std::string& name) const { return scratch_.inFolder(name); }
    std::string write(const std::string& name, const std::string& bytes) const { return scratch_.write(name, bytes); }

private:
    // A parameterised suite's name holds a '/', which no folder name may.
    static std::string suiteName()
    {
        std::string name = "tarvella-";
        for (const char c : std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()))
            name += (c == '/' ? '-' : c);
        return name;
    }

    ScratchFolder scratch_{suiteName()};
};

} // namespace testpaths
