// Bank files: the round trip, sizes taken or refused, and saves that fail safely.
#include "BankFile.h"
#include "FileError.h"
#include "ReplacementFile.h"
#include "QuestionRecord.h"
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<char>;

qb::QuestionBank sampleBank()
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const std::string number = std::to_string(n);
        bank[n].QuestionText = "Вопрос №" + number + ": сколько будет " + number + " + 1?";
        bank[n].Variant1 = "Ответ " + number + "а";
        bank[n].Variant2 = n % 5 == 0 ? "" : "Ответ " + number + "б";
        bank[n].Variant3 = "Ёжик " + number;
        bank[n].RightVariant = n % 4;
    }
    bank[13].RightVariant = 257;
    bank[14].RightVariant = -2;
    return bank;
}

// The file a correct writer produces: record n at byte (n - 1) * 288.
Bytes imageOf(const qb::QuestionBank& bank)
{
    Bytes bytes;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const auto record = qb::encodeRecord(bank[n]);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

void writeBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

Bytes readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int fileErrorCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const qb::FileError& error) {
        return error.code();
    }
    return 0;
}

unsigned modeOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

bool permissionBitsStopUs()
{
    return ::geteuid() != 0;
}

class BankFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tarvella-bankfile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override
    {
        // Give every entry back its write bit, or remove_all fails for a non-root user.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            if (!entry.is_symlink()) // a link's own bits do not matter, and it may dangle
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    fs::path file(const std::string& name) const { return folder_ / name; }

    fs::path folder_;
};

TEST_F(BankFileTest, WholeBankSurvivesARoundTripInRecordOrder)
{
    const auto bank = sampleBank();
    const auto path = file("bank.sb");
    qb::writeBankFile(path, bank);

    EXPECT_EQ(readBytes(path), imageOf(bank));
    EXPECT_EQ(qb::readBankFile(path), bank);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"bank.sb"});
}

TEST_F(BankFileTest, SaveReplacesALongerFileWhole)
{
    const auto path = file("bank.sb");
    writeBytes(path, Bytes(20000, 'x'));
    qb::writeBankFile(path, sampleBank());
    EXPECT_EQ(fs::file_size(path), qb::kFileSize);
    EXPECT_EQ(readBytes(path), imageOf(sampleBank()));
}

// A table's case by its name: the default print shows the bytes of its
// pointers, which would give the test a new name at every build.
template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

struct FileSize {
    const char* name;
    std::size_t size;
    int error; // 0 when the bank loads
    int recordsRead = 40; // whole records before a short read
};

class BankFileSize : public BankFileTest, public testing::WithParamInterface<FileSize> {};

// A file is taken whole or not at all: a short one leaves the caller's bank
// as it was instead of mixing two banks.
TEST_P(BankFileSize, LoadsFromTheFirst11520BytesOrChangesNothing)
{
    const auto& c = GetParam();
    Bytes bytes = imageOf(sampleBank());
    bytes.resize(c.size, '\xC9');
    const auto path = file("bank.sb");
    writeBytes(path, bytes);

    qb::QuestionBank bank;
    bank[1].QuestionText = "Старый вопрос";
    bank[40].RightVariant = 2;
    const qb::QuestionBank before = bank;

    const int error = fileErrorCode([&] { bank = qb::readBankFile(path); });
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(bank, c.error == 0 ? sampleBank() : before);
    if (c.error != 0) {
        // Told to the teacher as "прочитано N".
        try {
            qb::readBankFile(path);
        } catch (const qb::ShortBankFile& shortFile) {
            EXPECT_EQ(shortFile.recordsRead(), c.recordsRead);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BankFileSize, testing::Values(
    FileSize{"Exact", 11520, 0},
    FileSize{"Longer", 11520 + 1000, 0},
    FileSize{"ThirtyNineRecords", 11232, 100, 39},
    FileSize{"OneByteShort", 11519, 100, 39},
    FileSize{"OneRecordShort", 287, 100, 0},
    FileSize{"Empty", 0, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BankFileTest, LengthByteOf200LoadsAsSeventyCharacters)
{
    Bytes bytes = imageOf(sampleBank());
    const std::size_t record5 = 4 * qb::kRecordSize;
    bytes[record5] = static_cast<char>(200);
    std::fill_n(bytes.begin() + record5 + 1, qb::kTextCapacity, '\xDE'); // 'Ю'
    const auto path = file("bank.sb");
    writeBytes(path, bytes);

    const auto bank = qb::readBankFile(path);
    std::string seventy;
    for (int i = 0; i < 70; ++i)
        seventy += "Ю";
    EXPECT_EQ(bank[5].QuestionText, seventy);
    EXPECT_EQ(bank[5].Variant1, sampleBank()[5].Variant1);
}

TEST_F(BankFileTest, RightVariant257StaysWholeForTheEditorAndIsWrittenBack)
{
    const auto path = file("bank.sb");
    qb::writeBankFile(path, sampleBank());
    const auto bytesBefore = readBytes(path);
    const std::size_t number13 = 12 * qb::kRecordSize + qb::kRightVariantOffset;
    EXPECT_EQ(Bytes(bytesBefore.begin() + number13, bytesBefore.begin() + number13 + 4),
              (Bytes{1, 1, 0, 0}));

    const auto editorBank = qb::readBankFile(path);
    EXPECT_EQ(editorBank[13].RightVariant, 257);
    EXPECT_EQ(qb::toGameBank(editorBank)[13].RightVariant, 1);

    const auto copy = file("copy.sb");
    qb::writeBankFile(copy, editorBank);
    EXPECT_EQ(readBytes(copy), bytesBefore);
}

// Every byte value, 0x98 (empty in the code page) among them, in full text
// fields: a bank opened and saved untouched is the same file.
TEST_F(BankFileTest, UntouchedBankSavesByteForByte)
{
    Bytes bytes(qb::kFileSize, '\0');
    int next = 0;
    for (std::size_t record = 0; record < qb::kQuestionCount; ++record) {
        for (const std::size_t field : {qb::kQuestionTextOffset, qb::kVariant1Offset,
                                        qb::kVariant2Offset, qb::kVariant3Offset}) {
            const std::size_t at = record * qb::kRecordSize + field;
            bytes[at] = static_cast<char>(qb::kTextCapacity);
            for (std::size_t i = 1; i <= qb::kTextCapacity; ++i)
                bytes[at + i] = static_cast<char>(next++ % 256);
        }
    }
    const auto path = file("bank.sb");
    writeBytes(path, bytes);

    qb::writeBankFile(path, qb::readBankFile(path));
    EXPECT_EQ(readBytes(path), bytes);
}

TEST_F(BankFileTest, ReadOnlyFileLoads)
{
    const auto path = file("bank.sb");
    qb::writeBankFile(path, sampleBank());
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(qb::readBankFile(path), sampleBank());
}

struct BadPath {
    const char* name;
    const char* relative; // inside the test's folder
    int error;
};

class BankFileBadPath : public BankFileTest, public testing::WithParamInterface<BadPath> {
protected:
    void SetUp() override
    {
        BankFileTest::SetUp();
        fs::create_directory(file("folder.sb"));
        writeBytes(file("plain.sb"), imageOf(sampleBank()));
        ASSERT_EQ(::mkfifo(file("fifo.sb").c_str(), 0600), 0);
        fs::create_symlink("fifo.sb", file("fifo-link.sb"));
    }
};

using BankFileBadReadPath = BankFileBadPath;
using BankFileBadSavePath = BankFileBadPath;

TEST_P(BankFileBadReadPath, FailsAtTheOpening)
{
    const auto& c = GetParam();
    EXPECT_EQ(fileErrorCode([&] { qb::readBankFile(file(c.relative)); }), c.error);
}

TEST_P(BankFileBadSavePath, FailsAndLeavesNoTemporaryFile)
{
    const auto& c = GetParam();
    const auto before = namesIn(folder_);
    EXPECT_EQ(fileErrorCode([&] { qb::writeBankFile(file(c.relative), sampleBank()); }), c.error);
    EXPECT_EQ(namesIn(folder_), before);
    EXPECT_TRUE(fs::is_empty(file("folder.sb")));
    EXPECT_EQ(readBytes(file("plain.sb")), imageOf(sampleBank()));
}

const auto badPathName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Paths, BankFileBadReadPath, testing::Values(
    BadPath{"MissingFile", "none.sb", 2},
    BadPath{"MissingFolder", "none/bank.sb", 3},
    BadPath{"MissingFolders", "none/deeper/bank.sb", 3},
    BadPath{"FileAsFolder", "plain.sb/bank.sb", 3},
    BadPath{"FolderInPlaceOfFile", "folder.sb", 5},
    // Opening a FIFO would wait for a writer: no window may hang on it.
    BadPath{"FifoInPlaceOfFile", "fifo.sb", 5},
    BadPath{"LinkToFifo", "fifo-link.sb", 5},
    // An absolute path replaces the test's folder.
    BadPath{"EndlessDevice", "/dev/zero", 5},
    BadPath{"EmptyDevice", "/dev/null", 5}),
    badPathName);

// A missing file is no error here: saving creates it.
INSTANTIATE_TEST_SUITE_P(Paths, BankFileBadSavePath, testing::Values(
    BadPath{"MissingFolder", "none/bank.sb", 3},
    BadPath{"MissingFolders", "none/deeper/bank.sb", 3},
    BadPath{"FileAsFolder", "plain.sb/bank.sb", 3},
    BadPath{"FolderInPlaceOfFile", "folder.sb", 5},
    BadPath{"FifoInPlaceOfFile", "fifo.sb", 5},
    BadPath{"LinkToFifo", "fifo-link.sb", 5}),
    badPathName);

struct LinkedSave {
    const char* name;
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
    writeBytes(file("banks/real.sb"), imageOf(qb::QuestionBank{}));
    for (const auto& [link, target] : c.links)
        fs::create_symlink(target, file(link));
    const auto topBefore = namesIn(folder_);

    qb::writeBankFile(file(c.savedAs), sampleBank());

    EXPECT_EQ(readBytes(file(c.written)), imageOf(sampleBank()));
    for (const auto& [link, target] : c.links) {
        EXPECT_TRUE(fs::is_symlink(file(link))) << link;
        EXPECT_EQ(fs::read_symlink(file(link)), target) << link;
    }
    EXPECT_EQ(namesIn(folder_), topBefore);
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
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
    [](const auto& info) { return std::string(info.param.name); });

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
        fs::permissions(file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        target = file("locked") / "bank.sb";
    } else {
        // Root ignores permission bits; sysfs refuses new files even to root.
        if (!fs::is_directory("/sys/kernel"))
            GTEST_SKIP() << "no sysfs to stand in for a locked folder";
        target = "/sys/kernel/tarvella-bank.sb";
    }
    EXPECT_EQ(fileErrorCode([&] { qb::writeBankFile(target, sampleBank()); }), qb::FileError::AccessDenied);
    EXPECT_FALSE(fs::exists(target));
    if (permissionBitsStopUs()) {
        EXPECT_TRUE(fs::is_empty(file("locked")));
    }
}

TEST_F(BankFileTest, SaveOverAReadOnlyFileIsAccessDeniedAndKeepsIt)
{
    const auto path = file("bank.sb");
    writeBytes(path, imageOf(sampleBank()));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);

    EXPECT_EQ(fileErrorCode([&] { qb::writeBankFile(path, qb::QuestionBank{}); }), qb::FileError::AccessDenied);
    EXPECT_EQ(readBytes(path), imageOf(sampleBank()));
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"bank.sb"});
}

// Whatever already lies at a temporary name (a planted link above all, a
// file, a folder) is passed over for the next name, never written through.
TEST_F(BankFileTest, ANameAlreadyTakenIsNeverWrittenThrough)
{
    writeBytes(file("victim"), {'v'});
    fs::create_symlink(file("victim"), file("planted-link"));
    fs::create_symlink(file("nowhere"), file("dangling-link"));
    writeBytes(file("planted-file"), {'f'});
    fs::create_directory(file("planted-folder"));
    std::vector<std::string> names{"planted-link", "dangling-link", "planted-file", "planted-folder", "free"};
    std::size_t next = 0;
    const auto before = namesIn(folder_);

    qb::platform::replaceWholeFile(file("out.tsv"), "текст", [&] { return names.at(next++); });

    EXPECT_EQ(next, names.size());
    EXPECT_EQ(readBytes(file("victim")), Bytes{'v'});
    EXPECT_EQ(fs::read_symlink(file("planted-link")), file("victim"));
    EXPECT_FALSE(fs::exists(file("nowhere")));
    EXPECT_EQ(readBytes(file("planted-file")), Bytes{'f'});
    EXPECT_TRUE(fs::is_empty(file("planted-folder")));
    const std::string text = "текст";
    EXPECT_EQ(readBytes(file("out.tsv")), Bytes(text.begin(), text.end()));
    auto after = before;
    after.push_back("out.tsv");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(namesIn(folder_), after);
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
    old[1].QuestionText = "Старый банк";
    old[40].RightVariant = 3;
    qb::writeBankFile(path, old);
    const auto oldBytes = readBytes(path);

    int error = 0;
    {
        FileSizeLimit limit(GetParam().limit);
        ASSERT_TRUE(limit.ok());
        error = fileErrorCode([&] { qb::writeBankFile(path, sampleBank()); });
    }
    EXPECT_EQ(error, qb::FileError::DiskFull);
    EXPECT_EQ(readBytes(path), oldBytes);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"bank.sb"});
}

INSTANTIATE_TEST_SUITE_P(Limits, BankFileFailedSave, testing::Values(
    HalfWay{"InsideARecord", 5000},
    HalfWay{"OnARecordBoundary", 20 * qb::kRecordSize},
    HalfWay{"BeforeTheFirstByte", 0},
    HalfWay{"OneByteShort", qb::kFileSize - 1}),
    [](const auto& info) { return std::string(info.param.name); });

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
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);

    qb::writeBankFile(path, sampleBank());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

} // namespace
