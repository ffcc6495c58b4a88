// Saves on POSIX systems against planted links, a folder swapped while the save runs, and files other programs lock.
#include "BankFileFixture.h"
#include "CaseName.h"
#include "ErrnoReasons.h"
#include "ReplacementFile.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace bankfiletest {
namespace {

using bankfiletest::PrintTo;

// Every file under a folder, links as what they say, with its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string name = fs::relative(entry->path(), folder).string();
        if (entry->is_symlink())
            contents[name] = "-> " + fs::read_symlink(entry->path()).string();
        else if (entry->is_regular_file()) {
            const Bytes bytes = readBytes(entry->path());
            contents[name] = std::string(bytes.begin(), bytes.end());
        } else
            contents[name] = "/";
    }
    return contents;
}

struct Swap {
    const char* name;
    // Done when the save has opened its folder and names its temporary file.
    std::function<void(const fs::path& top)> meanwhile;
    int error; // 0: the save goes through
};

// top/work/bank.sb is saved while something is done to its folder; top/other
// holds a read-only file of the same name that nothing may touch.
class SaveRace : public BankFileTest, public testing::WithParamInterface<Swap> {};

TEST_P(SaveRace, NeverWritesElsewhereNorLeavesATemporaryFile)
{
    const Swap& c = GetParam();
    const fs::path top = folder();
    fs::create_directories(top / "work");
    fs::create_directories(top / "other");
    writeBytes(top / "work" / "bank.sb", {'o', 'l', 'd'});
    writeBytes(top / "other" / "bank.sb", {'k', 'e', 'e', 'p'});
    fs::permissions(top / "other" / "bank.sb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto otherBefore = contentsOf(top / "other");

    const int error = fileErrorCode([&] {
        qb::platform::replaceWholeFile(testpaths::utf8(top / "work" / "bank.sb"), "new", [&] {
            c.meanwhile(top);
            return std::string(".tarvella-race.tmp");
        });
    });

    EXPECT_EQ(error, c.error);
    EXPECT_EQ(contentsOf(top / "other"), otherBefore);
    for (auto entry = fs::recursive_directory_iterator(top); entry != fs::recursive_directory_iterator(); ++entry)
        EXPECT_FALSE(entry->path().filename().string().starts_with(".tarvella")) << "left behind: " << entry->path();
    // The old file, wherever its folder went, is untouched by a failed save.
    if (c.error != 0) {
        const fs::path moved = fs::exists(top / "moved") ? top / "moved" : top / "work";
        EXPECT_EQ(readBytes(moved / "bank.sb"), (Bytes{'o', 'l', 'd'}));
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveRace, testing::Values(
    Swap{"NothingHappens", [](const fs::path&) {}, 0},
    Swap{"FolderSwappedForALinkToAnother",
         [](const fs::path& top) {
             fs::rename(top / "work", top / "moved");
             fs::create_directory_symlink(top / "other", top / "work");
         },
         qb::FileError::ReplacedDuringSave},
    Swap{"FolderRenamedAway", [](const fs::path& top) { fs::rename(top / "work", top / "moved"); },
         qb::FileError::ReplacedDuringSave},
    Swap{"FolderSwappedForAnEmptyOne",
         [](const fs::path& top) {
             fs::rename(top / "work", top / "moved");
             fs::create_directory(top / "work");
         },
         qb::FileError::ReplacedDuringSave},
    // The rename replaces the link itself; what it points to stays as it was.
    Swap{"LinkPlantedAtTheTarget",
         [](const fs::path& top) {
             fs::remove(top / "work" / "bank.sb");
             fs::create_symlink(top / "other" / "bank.sb", top / "work" / "bank.sb");
         },
         0}),
    testcases::ByName());

// A link at the name is refused when the save is made in a folder held open.
TEST_F(BankFileTest, ALinkInAHeldFolderIsNeverFollowed)
{
    writeBytes(file("victim"), {'v'});
    fs::create_symlink(file("victim"), file("kept.txt"));
    fs::create_symlink(file("nowhere"), file("dangling.txt"));
    int error = 0;
    const qb::sys::Folder held = qb::sys::Folder::open(testpaths::utf8(folder()), qb::sys::Folder::LastName::NotFollowed, error);
    ASSERT_TRUE(held.isOpen()) << error;

    for (const char* name : {"kept.txt", "dangling.txt"}) {
        EXPECT_EQ(fileErrorCode([&] { qb::platform::replaceWholeFile(held, name, "new"); }),
                  qb::FileError::ReplacedDuringSave)
            << name;
        EXPECT_EQ(qb::readWholeFile(held, name).error, ELOOP) << name;
    }
    EXPECT_EQ(readBytes(file("victim")), Bytes{'v'});
    EXPECT_FALSE(fs::exists(file("nowhere")));
    EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"dangling.txt", "kept.txt", "victim"}));

    fs::create_directory(file("real"));
    fs::create_directory_symlink(file("real"), file("alias"));
    qb::sys::Folder::open(testpaths::utf8(file("alias").path()), qb::sys::Folder::LastName::NotFollowed, error);
    EXPECT_EQ(error, ELOOP) << "a folder that is a link";
}

struct HeldLock {
    const char* name;
    // Takes a lock on the open file; false when the system has no such lock.
    std::function<bool(int fd)> take;
};

class LockedBank : public BankFileTest, public testing::WithParamInterface<HeldLock> {};

// Another program's lock: record locks of any owner conflict with the probe
// of an open file description, so this process stands in for that program.
TEST_P(LockedBank, IsRefusedAsBusyAndLeftAsItWas)
{
    writeBytes(file("bank.sb"), imageOf(qb::QuestionBank{}));
    const int fd = ::open(file("bank.sb").path().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(GetParam().take(fd));

    try {
        qb::writeBankFile(file("bank.sb"), sampleBank());
        ADD_FAILURE() << "a locked bank was replaced";
    } catch (const qb::FileError& error) {
        EXPECT_EQ(error.russianReason(), "файл занят другой программой");
    }
    EXPECT_EQ(readBytes(file("bank.sb")), imageOf(qb::QuestionBank{}));
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"bank.sb"});
    ::close(fd);
    EXPECT_NO_THROW(qb::writeBankFile(file("bank.sb"), sampleBank())) << "the lock gone";
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedBank, testing::Values(
    HeldLock{"Flock", [](int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }},
    HeldLock{"FcntlWriteLock", [](int fd) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        return ::fcntl(fd, F_SETLK, &lock) == 0;
    }},
    HeldLock{"FcntlReadLockOnARange", [](int fd) {
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 288;
        lock.l_len = 288;
        return ::fcntl(fd, F_SETLK, &lock) == 0;
    }},
    HeldLock{"OpenFileDescriptionLock", [](int fd) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
    }}),
    testcases::ByName());

// A bank is looked at by its own size before a byte of it is read.
TEST_F(BankFileTest, FilesThatSayTheyAreEmptyAreNeverRead)
{
    for (const char* path : {"/proc/self/status", "/proc/self/environ"}) {
        try {
            qb::readBankFile(path);
            ADD_FAILURE() << path;
        } catch (const qb::ShortBankFile& error) {
            EXPECT_EQ(error.recordsRead(), 0) << path;
        }
        EXPECT_EQ(qb::readWholeFile(path, qb::SizeLimit::firstBytes(qb::kFileSize)).fault,
                  qb::WholeFile::Fault::TooSmall)
            << path;
    }
    // Zero bytes, as a bank's: a short text would be told as the text it is.
    writeBytes(file("short.sb"), Bytes(3 * qb::kRecordSize + 5, '\0'));
    try {
        qb::readBankFile(file("short.sb"));
        ADD_FAILURE() << "a short bank was read";
    } catch (const qb::ShortBankFile& error) {
        EXPECT_EQ(error.recordsRead(), 3);
    }
}

} // namespace
} // namespace bankfiletest
