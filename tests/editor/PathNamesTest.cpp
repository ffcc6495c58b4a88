// Splitting a path into folder and file name at either kind of slash.
#include "CaseName.h"
#include "PathNames.h"

#include <gtest/gtest.h>

namespace {

// One path with the two parts expected from it. Neither part keeps the separator, so "/bank.sb"
// and plain "bank.sb" both give an empty folder.
struct PathCase {
    const char* name;
    const char* path;
    const char* fileName;
    const char* folder;
};

// GoogleTest finds this through the type's namespace and prints the case name on a failure instead
// of the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << c.name;
}


class PathNames : public testing::TestWithParam<PathCase> {};

TEST_P(PathNames, SplitAtTheLastSlashOrBackslash)
{
    EXPECT_EQ(editor::PathFileName(GetParam().path), GetParam().fileName);
    EXPECT_EQ(editor::PathFolder(GetParam().path), GetParam().folder);
}

// Whichever slash comes last decides: "C:\Тесты/2024\bank.sb" splits at the final backslash, and
// the earlier slash stays in the folder.
INSTANTIATE_TEST_SUITE_P(Paths, PathNames, testing::Values(
    PathCase{"WindowsPath", "C:\\Тесты\\Химия.sb", "Химия.sb", "C:\\Тесты"},
    PathCase{"UnixPath", "/home/teacher/Химия.sb", "Химия.sb", "/home/teacher"},
    PathCase{"MixedSeparatorsLastWins", "C:\\Тесты/2024\\bank.sb", "bank.sb", "C:\\Тесты/2024"},
    PathCase{"DriveRoot", "C:\\bank.sb", "bank.sb", "C:"},
    PathCase{"UnixRoot", "/bank.sb", "bank.sb", ""},
    PathCase{"NoSeparator", "Default.sb", "Default.sb", ""},
    PathCase{"EndsInSeparator", "/home/teacher/", "", "/home/teacher"},
    PathCase{"Empty", "", "", ""},
    PathCase{"OnlySeparator", "\\", "", ""},
    PathCase{"DotsStayInTheName", "/a.b/c.d.sb", "c.d.sb", "/a.b"}),
    testcases::ByName());

} // namespace
