// A test fixture with a folder of its own for the table files a test writes.
#pragma once

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
        folder = testpaths::freshTemporaryFolder(suite);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The file's path in UTF-8, with exactly these bytes in it.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const auto file = folder / testpaths::fromUtf8(name);
        std::ofstream(file, std::ios::binary) << bytes;
        return testpaths::utf8(file);
    }

    // A path in the folder, in UTF-8.
    std::string inFolder(const std::string& name) const { return testpaths::utf8(folder / testpaths::fromUtf8(name)); }

    std::filesystem::path folder;
};
