// The whole-file reader's test folder and the check of a refused path, shared by the tests of every system.
#pragma once

#include "ScratchFolderTest.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace wholefiletest {

namespace fs = std::filesystem;

using Fault = qb::WholeFile::Fault;

// One path and all that the reader must say of it. In the tables error holds the errno for a
// SystemError and 0 for NotAFile, where no system call failed.
struct Refusal {
    std::string path;
    Fault fault;
    int error;
    const char* english;
    const char* russian;
};

inline const char* const kNotAFileEnglish = "Not a regular file";
inline const char* const kNotAFileRussian = "это не обычный файл (канал или устройство)";

class WholeFileTest : public testpaths::ScratchFolderTest {
protected:
    // Reads each path with the default limit, so a refusal comes from what the path is and not
    // from a limit the test chose. The trace names the path in a failure.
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

};

} // namespace wholefiletest
