// Bank files on POSIX systems: FIFOs, devices, symbolic links, permission bits, owners and a file size limit.
#include "BankFileFixture.h"
#include "CaseName.h"
#include "FileSizeLimit.h"
#include "ReplacementFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bankfiletest {
namespace {

// The cases of this file's tables print by their names too.
using bankfiletest::PrintTo;

// Saves and loads banks in a scratch folder and then inspects the disk itself: names, link
// targets, modes, owners and raw bytes. The fixtures of BankFileFixture.h supply the folder, the
// sample bank and the checks on error codes; the tables here feed them paths, links and size
// limits. The umask and the file size limit are held by objects in inner blocks, which end before
// the results are inspected. Some checks depend on the user: root passes over permission bits, so
// it gets another locked folder, and the owner test runs for root alone.
unsigned modeOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 gives 0644.
    return info.st_mode & 07777;
}

bool permissionBitsStopUs()
{
    return ::geteuid() != 0;
}

// Beside the folder and the good bank: a FIFO nobody writes to, and a link to it.
class BankFilePosixBadPath : public BankFileBadPath {
protected:
    void SetUp() override
    {
        BankFileBadPath::SetUp();
        // Mode 0600 lets the owner open it, so a refusal comes from its being a FIFO, not from its
        // bits.
        ASSERT_EQ(::mkfifo(file("fifo.sb").path().c_str(), 0600), 0);
        // The target is stored as written and resolved from the link's own folder.
        fs::create_symlink("fifo.sb", file("fifo-link.sb"));
    }
};

using BankFilePosixBadReadPath = BankFilePosixBadPath;
using BankFilePosixBadSavePath = BankFilePosixBadPath;

TEST_P(BankFilePosixBadReadPath, FailsAtTheOpening)
{
    expectReadFails();
}

TEST_P(BankFilePosixBadSavePath, FailsAndLeavesNoTemporaryFile)
{
    expectSaveFailsAndLeavesNoTemporaryFile();
}

INSTANTIATE_TEST_SUITE_P(Paths, BankFilePosixBadReadPath, testing::Values(
    // Opening a FIFO would wait for a writer: no window may hang on it.
    BadPath{"FifoInPlaceOfFile", "fifo.sb", 5},
    BadPath{"LinkToFifo", "fifo-link.sb", 5},
    // An absolute path replaces the test's folder.
    BadPath{"EndlessDevice", "/dev/zero", 5},
    BadPath{"EmptyDevice", "/dev/null", 5}),
    testcases::ByName());

INSTANTIATE_TEST_SUITE_P(Paths, BankFilePosixBadSavePath, testing::Values(
    BadPath{"FifoInPlaceOfFile", "fifo.sb", 5},
    BadPath{"LinkToFifo", "fifo-link.sb", 5}),
    testcases::ByName());

struct LinkedSave {
    const char* name;
    // Made in this order. A target is resolved from its link's folder, so "real.sb" in
    // banks/alias.sb means banks/real.sb.
    std::vector<std::pair<const char*, const char*>> links; // link name, what it points to
    const char* savedAs;
    const char* written;
};

class BankFileLinkedSave : public BankFileTest, public testing::WithParamInterface<LinkedSave> {};

// A save through a symbolic link writes the linked file and keeps the link,
// with the temporary file beside the linked file (no other folder is touched).
TEST_P(BankFileLinkedSave, WritesTheLinkedFileAndKeepsTheLink)
{
    const auto& c = GetParam();
    fs::create_directory(file("banks"));
    // An empty bank is as long as the sample, so only the bytes can show that the save reached it.
    writeBytes(file("banks/real.sb"), imageOf(qb::QuestionBank{}));
    for (const auto& [link, target] : c.links)
        fs::create_symlink(target, file(link));
    const auto topBefore = namesIn(folder());

    qb::writeBankFile(file(c.savedAs), sampleBank());

    EXPECT_EQ(readBytes(file(c.written)), imageOf(sampleBank()));
    for (const auto& [link, target] : c.links) {
        EXPECT_TRUE(fs::is_symlink(file(link))) << link;
        EXPECT_EQ(fs::read_symlink(file(link)), target) << link;
    }
    EXPECT_EQ(namesIn(folder()), topBefore);
    // The listing above sees only the top folder. This walk also enters banks/ and looks for names
    // with a leading dot, which leaves room for the new.sb that the dangling link rightly creates
    // there.
    for (const auto& entry : fs::recursive_directory_iterator(folder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << "left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Links, BankFileLinkedSave, testing::Values(
    LinkedSave{"RelativeLink", {{"link.sb", "banks/real.sb"}}, "link.sb", "banks/real.sb"},
    LinkedSave{"LinkOfALink", {{"first.sb", "second.sb"}, {"second.sb", "banks/real.sb"}},
               "first.sb", "banks/real.sb"},
    LinkedSave{"LinkInsideTheFolderOfItsTarget", {{"banks/alias.sb", "real.sb"}},
               "banks/alias.sb", "banks/real.sb"},
    LinkedSave{"DanglingLinkCreatesItsTarget", {{"link.sb", "banks/new.sb"}},
               "link.sb", "banks/new.sb"}),
    testcases::ByName());

TEST_F(BankFileTest, AbsoluteLinkIsFollowedToo)
{
    writeBytes(file("real.sb"), {});
    fs::create_symlink(file("real.sb"), file("link.sb"));
    qb::writeBankFile(file("link.sb"), sampleBank());
    EXPECT_TRUE(fs::is_symlink(file("link.sb")));
    EXPECT_EQ(readBytes(file("real.sb")), imageOf(sampleBank()));
}

TEST_F(BankFileTest, SaveIntoAFolderThatMayNotBeWrittenIsAccessDenied)
{
    fs::path target;
    if (permissionBitsStopUs()) {
        fs::create_directory(file("locked"));
        // Read and search without write: no file can be created inside, yet the checks below can
        // still look in.
        fs::permissions(file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        target = file("locked").path() / "bank.sb";
    } else {
        // Root ignores permission bits; sysfs refuses new files even to root.
        if (!fs::is_directory("/sys/kernel"))
            GTEST_SKIP() << "no sysfs to stand in for a locked folder";
        target = "/sys/kernel/tarvella-bank.sb";
    }
    EXPECT_EQ(fileErrorCode([&] { qb::writeBankFile(target, sampleBank()); }), qb::FileError::AccessDenied);
    EXPECT_FALSE(fs::exists(target));
    // Only the folder made here starts empty; /sys/kernel has entries of its own.
    if (permissionBitsStopUs()) {
        EXPECT_TRUE(fs::is_empty(file("locked")));
    }
}

// A planted link above all: neither it nor what it points to is written.
TEST_F(BankFileTest, ANameTakenByALinkIsNeverWrittenThrough)
{
    writeBytes(file("victim"), {'v'});
    fs::create_symlink(file("victim"), file("planted-link"));
    // A dangling link takes its name although fs::exists, which follows links, finds nothing
    // there.
    fs::create_symlink(file("nowhere"), file("dangling-link"));

    expectTakenNamesPassedOver({"planted-link", "dangling-link"});

    EXPECT_EQ(readBytes(file("victim")), Bytes{'v'});
    EXPECT_EQ(fs::read_symlink(file("planted-link")), file("victim").path());
    EXPECT_FALSE(fs::exists(file("nowhere")));
}

struct HalfWay {
    const char* name;
    rlim_t limit;
};

class BankFileFailedSave : public BankFileTest, public testing::WithParamInterface<HalfWay> {};

TEST_P(BankFileFailedSave, LeavesTheOldFileByteForByteAndNoTemporaryFile)
{
    const auto path = file("bank.sb");
    qb::QuestionBank old;
    // Marks in the first and the last record tell the old bank from the sample at both ends.
    old[1].QuestionText = "Старый банк";
    old[40].RightVariant = 3;
    qb::writeBankFile(path, old);
    const auto oldBytes = readBytes(path);

    int error = 0;
    {
        // Lives only for the save, so reading back and comparing happen after it is gone.
        FileSizeLimit limit(GetParam().limit);
        ASSERT_TRUE(limit.ok());
        error = fileErrorCode([&] { qb::writeBankFile(path, sampleBank()); });
    }
    EXPECT_EQ(error, qb::FileError::DiskFull);
    EXPECT_EQ(readBytes(path), oldBytes);
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"bank.sb"});
}

// A limit of 5000 cuts the save 104 bytes into record 18, as 17 * 288 = 4896; 20 * 288 = 5760
// falls between two records; 11519 loses just the last byte.
INSTANTIATE_TEST_SUITE_P(Limits, BankFileFailedSave, testing::Values(
    HalfWay{"InsideARecord", 5000},
    HalfWay{"OnARecordBoundary", 20 * qb::kRecordSize},
    HalfWay{"BeforeTheFirstByte", 0},
    HalfWay{"OneByteShort", qb::kFileSize - 1}),
    testcases::ByName());

// umask changes the whole process and returns the old mask, which the destructor puts back. A copy
// would put it back a second time, so copying is deleted.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

TEST_F(BankFileTest, NewFileGetsTheUsualModeAndAReplacedFileKeepsItsOwn)
{
    {
        // The expected modes are 0666 without the mask's bits: 022 leaves 0644, and 077 below
        // leaves 0600.
        Umask mask(022);
        qb::writeBankFile(file("new.sb"), sampleBank());
    }
    EXPECT_EQ(modeOf(file("new.sb")), 0644u);
    {
        Umask mask(077);
        qb::writeBankFile(file("private.sb"), sampleBank());
    }
    EXPECT_EQ(modeOf(file("private.sb")), 0600u);

    writeBytes(file("kept.sb"), {});
    fs::permissions(file("kept.sb"), static_cast<fs::perms>(0640));
    {
        // With no mask a new file would come out as 0666 by the same rule, so 0640 has to come
        // from the file being replaced.
        Umask mask(0);
        qb::writeBankFile(file("kept.sb"), sampleBank());
    }
    EXPECT_EQ(modeOf(file("kept.sb")), 0640u);
}

TEST_F(BankFileTest, ReplacedFileKeepsItsOwnerWhenRootSaves)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save a file that another user owns";
    const auto path = file("teacher.sb");
    writeBytes(path, {});
    // 65534 is not root's id, so a replacement left in root's ownership would show below.
    ASSERT_EQ(::chown(path.path().c_str(), 65534, 65534), 0);

    qb::writeBankFile(path, sampleBank());
    struct stat info {};
    ASSERT_EQ(::stat(path.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

} // namespace
} // namespace bankfiletest
