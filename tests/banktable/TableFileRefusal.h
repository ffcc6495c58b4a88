// The fixture of the table tests that write files: its folder, the fixtures' bytes, and the check of a refused file.
#pragma once

#include "ScratchFolderTest.h"
#include "TableFile.h"
#include "TableFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace banktable {

inline std::string firstProblem(const TableFileRead& read)
{
    if (!read.failure.empty())
        return "failure: " + read.failure;
    return read.table.problems.empty() ? std::string() : read.table.problems.front().message;
}

struct FileFailure {
    std::string path;
    std::string failure;
};

class TableFileRefusal : public testpaths::ScratchFolderTest {
protected:
    static std::string fixtureBytes(const std::string& name)
    {
        std::ifstream in(testpaths::fromUtf8(tablefixtures::path(name)), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Each file is refused before any of it is taken for a table.
    static void expectFailures(const std::vector<FileFailure>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path);
            const TableFileRead read = readTableFile(c.path);
            EXPECT_EQ(read.failure, c.failure);
            EXPECT_FALSE(read.ok());
        }
    }
};

} // namespace banktable
