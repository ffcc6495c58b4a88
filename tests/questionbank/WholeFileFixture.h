// The whole-file reader's test folder and the check of a refused path, shared by the tests of every system.
#pragma once

#include "TestPaths.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wholefiletest {

namespace fs = std::filesystem;

using Fault = qb::WholeFile::Fault;

struct Refusal {
    std::string path;
    Fault fault;
    int error;
    const char* english;
    const char* russian;
};

inline const char* const kNotAFileEnglish = "Not a regular file";
inline const char* const kNotAFileRussian = "это не обычный файл (канал или устройство)";

class WholeFileTest : public testing::Test {
protected:
    void SetUp() override { folder_ = testpaths::freshTemporaryFolder("tarvella-wholefile"); }

    void TearDown() override { fs::remove_all(folder_); }

    // The file's path in UTF-8, with exactly these bytes in it.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = folder_ / testpaths::fromUtf8(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return testpaths::utf8(path);
    }

    std::string inFolder(const std::string& name) const { return testpaths::utf8(folder_ / testpaths::fromUtf8(name)); }

    static void expectRefused(const std::vector<Refusal>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path);
            const qb::WholeFile file = qb::readWholeFile(c.path);
            EXPECT_EQ(file.fault, c.fault);
            EXPECT_EQ(file.error, c.error);
            EXPECT_EQ(file.reason(qb::Language::English), c.english);
            EXPECT_EQ(file.reason(qb::Language::Russian), c.russian);
        }
    }

    fs::path folder_;
};

} // namespace wholefiletest
