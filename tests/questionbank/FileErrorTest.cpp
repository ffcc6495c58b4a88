// File errors: their messages and the errno values behind them.
#include "CaseName.h"
#include "FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

// A row pairs a code with its whole expected text. The suite has no name generator, so gtest
// numbers the cases by position, and a row put in the middle renumbers those after it.
struct Message {
    int code;
    const char* text;
};

void PrintTo(const Message& m, std::ostream* out) { *out << m.code << " " << m.text; }

class FileErrorMessages : public testing::TestWithParam<Message> {};

// Each text is checked by two ways to it: the static lookup by code and an error built from the
// same code.
TEST_P(FileErrorMessages, CarryTheTabledTextWithoutAFullStop)
{
    const auto [code, text] = GetParam();
    EXPECT_EQ(qb::FileError::messageFor(code), text);
    const qb::FileError error(code);
    EXPECT_EQ(error.code(), code);
    // what() gives a C string, so it needs EXPECT_STREQ; EXPECT_EQ would compare the addresses.
    EXPECT_STREQ(error.what(), text);
}

// The last three rows have no wording of their own and fall back to "I/O error" and the number.
// 102 stands right after the worded 101, so a test for a range of codes would fail here.
INSTANTIATE_TEST_SUITE_P(Table, FileErrorMessages, testing::Values(
    Message{2, "File not found"},
    Message{3, "Invalid filename"},
    Message{4, "Too many open files"},
    Message{5, "File access denied"},
    Message{100, "Read beyond end of file"},
    Message{101, "Disk full"},
    Message{1001, "File replaced during save"},
    Message{6, "I/O error 6"},
    Message{32, "I/O error 32"},
    Message{102, "I/O error 102"}));

// err goes in; code and text are what must come out. The name labels the case.
struct Mapping {
    const char* name;
    int err;
    int code;
    const char* text;
};

// By name: the default print of the struct shows its pointers, which would
// give the test a new name at every build.
void PrintTo(const Mapping& m, std::ostream* out)
{
    *out << m.name;
}

class FileErrorFromErrno : public testing::TestWithParam<Mapping> {};

TEST_P(FileErrorFromErrno, MapsOntoOurCodes)
{
    const auto& m = GetParam();
    // A path whose folder exists, so ENOENT means the file alone is missing.
    const auto error = qb::FileError::fromErrno(m.err, "bank.sb");
    EXPECT_EQ(error.code(), m.code);
    // The text is checked apart from the code because the code alone does not settle it: EIO keeps
    // 5 and reads "I/O error 5", while an error built from our own 5 reads "File access denied".
    EXPECT_STREQ(error.what(), m.text);
}

const Mapping kMappings[] = {
    Mapping{"NoEntry", ENOENT, 2, "File not found"},
    Mapping{"NotAFolder", ENOTDIR, 3, "Invalid filename"},
    Mapping{"Access", EACCES, 5, "File access denied"},
    Mapping{"Permission", EPERM, 5, "File access denied"},
    Mapping{"ReadOnlyFileSystem", EROFS, 5, "File access denied"},
    Mapping{"IsAFolder", EISDIR, 5, "File access denied"},
    Mapping{"ProcessFiles", EMFILE, 4, "Too many open files"},
    Mapping{"SystemFiles", ENFILE, 4, "Too many open files"},
    Mapping{"NoSpace", ENOSPC, 101, "Disk full"},
#ifdef EDQUOT
    Mapping{"Quota", EDQUOT, 101, "Disk full"},
#endif
    Mapping{"FileSizeLimit", EFBIG, 101, "Disk full"},
    Mapping{"Busy", EBUSY, EBUSY, "I/O error 16"},
    // EIO is 5 on Linux: its message must not pretend to be "File access denied".
    Mapping{"InputOutput", EIO, EIO, "I/O error 5"},
};

// gtest wants case names that are unique in the suite and made of letters, digits and underscores,
// so a new row needs such a name.
INSTANTIATE_TEST_SUITE_P(Table, FileErrorFromErrno, testing::ValuesIn(kMappings),
    testcases::ByName());

// ENOENT is the same number whether the file or its folder is missing, so fromErrno has to look at
// the folder in the path it is given: 3 when that is missing, 2 when it is there.
TEST(FileErrorFromErrno, MissingFileInMissingFolderIsAnInvalidFilename)
{
    const auto folder = std::filesystem::temp_directory_path() / "tarvella-no-such-folder-8d1e";
    // A leftover folder of this name would turn the expected 3 into 2, so the test stops here
    // rather than mislead.
    ASSERT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(qb::FileError::fromErrno(ENOENT, (folder / "bank.sb").string()).code(), 3);
    EXPECT_EQ(qb::FileError::fromErrno(ENOENT, (folder / "sub" / "bank.sb").string()).code(), 3);
    const auto existing = std::filesystem::temp_directory_path() / "bank.sb";
    EXPECT_EQ(qb::FileError::fromErrno(ENOENT, existing.string()).code(), 2);
    // The folder here is the root itself. Cutting the path at its last slash leaves an empty
    // string, which must not count as a missing folder.
    EXPECT_EQ(qb::FileError::fromErrno(ENOENT, "/bank.sb").code(), 2);
}

} // namespace
