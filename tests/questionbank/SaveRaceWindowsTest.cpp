// Saves on Windows against a folder renamed while the save runs, a bank another program locks, and reparse points.
#include "BankFileFixture.h"
#include "ReplacementFile.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace bankfiletest {
namespace {

// Another program holds a range of the bank locked: replacing the file
// would take it from under that program.
TEST_F(BankFileTest, ABankWithALockedRangeIsBusyAndKeptWhole)
{
    const auto path = file("bank.sb");
    qb::writeBankFile(path, sampleBank());
    const HANDLE other = ::CreateFileW(path.path().c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE) << ::GetLastError();
    OVERLAPPED range{};
    range.Offset = 288;
    ASSERT_TRUE(::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 288, 0, &range));

    try {
        qb::writeBankFile(path, qb::QuestionBank{});
        ADD_FAILURE() << "a locked bank was replaced";
    } catch (const qb::FileError& error) {
        EXPECT_EQ(error.russianReason(), "файл занят другой программой");
    }
    ::UnlockFileEx(other, 0, 288, 0, &range);
    ::CloseHandle(other);
    EXPECT_EQ(readBytes(path), imageOf(sampleBank()));
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"bank.sb"});
}

// The folder is held while the save runs: renaming it away fails, or, where
// the system lets it, the save fails; either way nothing is written elsewhere
// and no temporary file is left.
TEST_F(BankFileTest, AFolderRenamedDuringTheSaveIsNeverWrittenElsewhere)
{
    fs::create_directory(file("work"));
    fs::create_directory(file("other"));
    writeBytes(file("work/bank.sb"), {'o', 'l', 'd'});
    writeBytes(file("other/bank.sb"), {'k', 'e', 'e', 'p'});
    bool renamed = false;
    const int error = fileErrorCode([&] {
        qb::platform::replaceWholeFile(file("work/bank.sb"), "new", [&] {
            renamed = ::MoveFileW(file("work").path().c_str(), file("moved").path().c_str()) != 0;
            // A link to the other folder in its place, where the system allows one.
            if (renamed)
                ::CreateSymbolicLinkW(file("work").path().c_str(), file("other").path().c_str(),
                                      SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
            return std::string(".tarvella-race.tmp");
        });
    });
    EXPECT_EQ(error, renamed ? qb::FileError::ReplacedDuringSave : 0);
    EXPECT_EQ(readBytes(file("other/bank.sb")), (Bytes{'k', 'e', 'e', 'p'}));
    const fs::path saved = renamed ? file("moved").path() : file("work").path();
    EXPECT_EQ(readBytes(saved / "bank.sb"), renamed ? (Bytes{'o', 'l', 'd'}) : (Bytes{'n', 'e', 'w'}));
    for (const auto& entry : fs::recursive_directory_iterator(folder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tarvella")) << "left behind: " << entry.path();
}

// A junction as a folder not to be followed is refused, and a name in a held
// folder that is a link is read through by nothing.
TEST_F(BankFileTest, AJunctionIsAFolderNotFollowed)
{
    fs::create_directory(file("real"));
    const std::wstring command = L"cmd /c mklink /J \"" + file("alias").path().wstring() + L"\" \""
        + file("real").path().wstring() + L"\" >NUL";
    if (_wsystem(command.c_str()) != 0 || !fs::exists(file("alias")))
        GTEST_SKIP() << "no junction could be made here";
    int error = 0;
    qb::sys::Folder::open(testpaths::utf8(file("alias").path()), qb::sys::Folder::LastName::NotFollowed, error);
    EXPECT_EQ(error, ELOOP);
    const qb::sys::Folder held
        = qb::sys::Folder::open(testpaths::utf8(folder()), qb::sys::Folder::LastName::NotFollowed, error);
    ASSERT_TRUE(held.isOpen()) << error;
    EXPECT_EQ(held.nameInfo("alias").kind, qb::sys::Kind::Link);
    EXPECT_EQ(fileErrorCode([&] { qb::platform::replaceWholeFile(held, "alias", "x"); }),
              qb::FileError::ReplacedDuringSave);
    EXPECT_TRUE(fs::is_empty(file("real")));
}

} // namespace
} // namespace bankfiletest
