// Bank files: the round trip, sizes taken or refused, and saves that fail safely.
#include "BankContent.h"
#include "BankFileFixture.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bankfiletest {
namespace {

// The cases of this file's tables print by their names too.
using bankfiletest::PrintTo;

TEST_F(BankFileTest, WholeBankSurvivesARoundTripInRecordOrder)
{
    const auto bank = sampleBank();
    const auto path = file("bank.sb");
    qb::writeBankFile(path, bank);

    EXPECT_EQ(readBytes(path), imageOf(bank));
    EXPECT_EQ(qb::readBankFile(path), bank);
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"bank.sb"});
}

TEST_F(BankFileTest, SaveReplacesALongerFileWhole)
{
    const auto path = file("bank.sb");
    // Longer than the 11520 bytes of a bank: writing over it without truncation would leave 8480
    // bytes of 'x' at the end.
    writeBytes(path, Bytes(20000, 'x'));
    qb::writeBankFile(path, sampleBank());
    EXPECT_EQ(fs::file_size(path), qb::kFileSize);
    EXPECT_EQ(readBytes(path), imageOf(sampleBank()));
}

struct FileSize {
    const char* name;
    std::size_t size;
    int error; // 0 when the bank loads
    // Compared just for the cases that fail: 11519 bytes hold 39 whole records and 287 bytes of a
    // fortieth.
    int recordsRead = 40; // whole records before a short read
};

class BankFileSize : public BankFileTest, public testing::WithParamInterface<FileSize> {};

// A file is taken whole or not at all: a short one leaves the caller's bank
// as it was instead of mixing two banks.
TEST_P(BankFileSize, LoadsFromTheFirst11520BytesOrChangesNothing)
{
    const auto& c = GetParam();
    Bytes bytes = imageOf(sampleBank());
    // Cuts the image for the short cases and pads it for the longer one. The padding is not zero,
    // so it would show if it were taken for data.
    bytes.resize(c.size, '\xC9');
    const auto path = file("bank.sb");
    writeBytes(path, bytes);

    // The bank starts out unlike both the sample and an empty bank, so either a full load or a
    // partial change can be told from no change.
    qb::QuestionBank bank;
    bank[1].QuestionText = "Старый вопрос";
    bank[40].RightVariant = 2;
    const qb::QuestionBank before = bank;

    // When readBankFile throws, the assignment does not take place and bank keeps its old content.
    const int error = fileErrorCode([&] { bank = qb::readBankFile(path); });
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(bank, c.error == 0 ? sampleBank() : before);
    if (c.error != 0) {
        // Told to the teacher as "прочитано N".
        try {
            // Read a second time because fileErrorCode passes on the code alone, and the record
            // count is in the exception.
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
    testcases::ByName());

// No bank writer makes a length byte above 70: such a file is damaged or no
// bank, and is refused rather than read in part.
TEST_F(BankFileTest, LengthByteOf200IsRefusedNamingItsQuestion)
{
    Bytes bytes = imageOf(sampleBank());
    const std::size_t record5 = 4 * qb::kRecordSize;
    bytes[record5] = static_cast<char>(200);
    std::fill_n(bytes.begin() + record5 + 1, qb::kTextCapacity, '\xDE'); // 'Ю'
    const auto path = file("bank.sb");
    writeBytes(path, bytes);

    try {
        qb::readBankFile(path);
        ADD_FAILURE() << "a length of 200 loaded";
    } catch (const qb::NotABankFile& error) {
        EXPECT_EQ(error.look().kind, qb::NotABankKind::LongText);
        EXPECT_EQ(error.look().question, 5);
    }
}

TEST_F(BankFileTest, RightVariant257StaysWholeForTheEditorAndIsWrittenBack)
{
    const auto path = file("bank.sb");
    qb::writeBankFile(path, sampleBank());
    const auto bytesBefore = readBytes(path);
    // Record 13 starts at 12 * 288 = 3456. Its answer is stored with the low byte first, so 1, 1,
    // 0, 0 reads as 1 + 256 = 257.
    const std::size_t number13 = 12 * qb::kRecordSize + qb::kRightVariantOffset;
    EXPECT_EQ(Bytes(bytesBefore.begin() + number13, bytesBefore.begin() + number13 + 4),
              (Bytes{1, 1, 0, 0}));

    const auto editorBank = qb::readBankFile(path);
    EXPECT_EQ(editorBank[13].RightVariant, 257);
    // The same bank gives 1 to the game and 257 to the editor. The conversion must stay out of
    // readBankFile, or the save below would change the file.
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
    // Runs on across fields and records. The 40 * 4 * 70 = 11200 text bytes go through all 256
    // values 43 times, and since 70 does not divide 256, a value falls on different places in the
    // fields.
    int next = 0;
    for (std::size_t record = 0; record < qb::kQuestionCount; ++record) {
        for (const std::size_t field : {qb::kQuestionTextOffset, qb::kVariant1Offset,
                                        qb::kVariant2Offset, qb::kVariant3Offset}) {
            const std::size_t at = record * qb::kRecordSize + field;
            // A full length makes all the bytes that follow count as text.
            bytes[at] = static_cast<char>(qb::kTextCapacity);
            for (std::size_t i = 1; i <= qb::kTextCapacity; ++i)
                bytes[at + i] = static_cast<char>(next++ % 256);
        }
    }
    const auto path = file("bank.sb");
    writeBytes(path, bytes);

    // The bank is read completely before the writer starts, so using one path for both is fine.
    qb::writeBankFile(path, qb::readBankFile(path));
    EXPECT_EQ(readBytes(path), bytes);
}

TEST_F(BankFileTest, ReadOnlyFileLoads)
{
    const auto path = file("bank.sb");
    qb::writeBankFile(path, sampleBank());
    // With no write bit left, a reader that asked for write access as well would be refused here,
    // unless root runs the test.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(qb::readBankFile(path), sampleBank());
}

using BankFileBadReadPath = BankFileBadPath;
using BankFileBadSavePath = BankFileBadPath;

TEST_P(BankFileBadReadPath, FailsAtTheOpening)
{
    expectReadFails();
}

TEST_P(BankFileBadSavePath, FailsAndLeavesNoTemporaryFile)
{
    expectSaveFailsAndLeavesNoTemporaryFile();
}

INSTANTIATE_TEST_SUITE_P(Paths, BankFileBadReadPath, testing::Values(
    BadPath{"MissingFile", "none.sb", 2},
    BadPath{"MissingFolder", "none/bank.sb", 3},
    BadPath{"MissingFolders", "none/deeper/bank.sb", 3},
    BadPath{"FileAsFolder", "plain.sb/bank.sb", 3},
    BadPath{"FolderInPlaceOfFile", "folder.sb", 5}),
    testcases::ByName());

// A missing file is no error here: saving creates it.
INSTANTIATE_TEST_SUITE_P(Paths, BankFileBadSavePath, testing::Values(
    BadPath{"MissingFolder", "none/bank.sb", 3},
    BadPath{"MissingFolders", "none/deeper/bank.sb", 3},
    BadPath{"FileAsFolder", "plain.sb/bank.sb", 3},
    BadPath{"FolderInPlaceOfFile", "folder.sb", 5}),
    testcases::ByName());

TEST_F(BankFileTest, SaveOverAReadOnlyFileIsAccessDeniedAndKeepsIt)
{
    const auto path = file("bank.sb");
    writeBytes(path, imageOf(sampleBank()));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);

    EXPECT_EQ(fileErrorCode([&] { qb::writeBankFile(path, qb::QuestionBank{}); }), qb::FileError::AccessDenied);
    EXPECT_EQ(readBytes(path), imageOf(sampleBank()));
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"bank.sb"});
}

// Whatever already lies at a temporary name is passed over for the next
// name, never written through.
TEST_F(BankFileTest, ANameTakenByAFileOrAFolderIsPassedOver)
{
    writeBytes(file("planted-file"), {'f'});
    fs::create_directory(file("planted-folder"));

    expectTakenNamesPassedOver({"planted-file", "planted-folder"});

    EXPECT_EQ(readBytes(file("planted-file")), Bytes{'f'});
    EXPECT_TRUE(fs::is_empty(file("planted-folder")));
}

} // namespace
} // namespace bankfiletest
