// Loading a bank file into the match state: whole or not at all.
#include "BankFile.h"
#include "CaseName.h"
#include "FileError.h"
#include "MatchFixture.h"
#include "QuestionRecord.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <ostream>

namespace tarvella::testing {
namespace {

namespace fs = std::filesystem;

// Checks that loading a bank file puts a whole new question bank into the match state or, when the
// file is missing or too short, throws and changes nothing. SetUp fills fileBank, the tests write
// it to quiz.sb in a scratch folder, and rules reads it back into state. The parameterised test
// cuts that file down first and compares state with a copy taken before the load.
class BankLoad : public MatchFixture {
protected:
    void SetUp() override
    {
        for (int n = 1; n <= qb::kQuestionCount; ++n) {
            fileBank[n].QuestionText = "Сколько будет " + std::to_string(n) + " + 1?";
            fileBank[n].Variant1 = std::to_string(n + 1);
            fileBank[n].Variant2 = std::to_string(n);
            fileBank[n].Variant3 = "не знаю";
            fileBank[n].RightVariant = n == 7 ? 259 : 1; // the game keeps the low byte: 3
        }
    }

    std::string path(const char* name) const { return folder.inFolder(name); }

    testpaths::ScratchFolder folder{"tarvella-rules"};
    qb::QuestionBank fileBank;
};

TEST_F(BankLoad, ReplacesTheWholeBank)
{
    qb::writeBankFile(path("quiz.sb"), fileBank);
    rules.LoadQuestionBank(path("quiz.sb"));
    // Question 7 holds 259, or 256 + 3, in the file's form, so the expected bank has to go through
    // the same narrowing before it is compared.
    EXPECT_TRUE(state.QuestionBank == qb::toGameBank(fileBank));
    EXPECT_EQ(state.QuestionBank[7].RightVariant, 3);
}

struct BrokenFileCase {
    const char* name;
    std::size_t bytes; // how much of a good file is left; npos: no file at all
    int code;
};

void PrintTo(const BrokenFileCase& c, std::ostream* out) { *out << c.name; }

class BrokenBankFile : public BankLoad, public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenBankFile, ThrowsAndKeepsTheOldBank)
{
    const auto& c = GetParam();
    const std::string file = path("quiz.sb");
    if (c.bytes != std::string::npos) {
        qb::writeBankFile(file, fileBank);
        // Cutting a good file leaves its length as the one thing wrong: at 39 records the last
        // question is gone whole, at kFileSize - 1 a single byte is.
        fs::resize_file(file, c.bytes);
    }
    const MatchState before = state;
    try {
        rules.LoadQuestionBank(file);
        // Without this line a load that threw nothing would skip the code check and could still
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const qb::FileError& error) {
        EXPECT_EQ(error.code(), c.code);
    }
    EXPECT_TRUE(sameState(state, before));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBankFile,
    ::testing::Values(BrokenFileCase{"Missing", std::string::npos, qb::FileError::FileNotFound},
                      BrokenFileCase{"Empty", 0, qb::FileError::ReadBeyondEnd},
                      BrokenFileCase{"ThirtyNineRecords", qb::kRecordSize * 39, qb::FileError::ReadBeyondEnd},
                      BrokenFileCase{"OneByteShort", qb::kFileSize - 1, qb::FileError::ReadBeyondEnd}),
    testcases::ByName());

TEST_F(BankLoad, PendingQuestionIsJudgedByTheNewBank)
{
    rules.shoot(cellAt(1, 8, 1)); // question 17
    // Question 17 is still waiting when the bank changes; its right variant in fileBank is 1, so
    // answer(1) earns the point.
    qb::writeBankFile(path("quiz.sb"), fileBank);
    rules.LoadQuestionBank(path("quiz.sb"));
    answer(1);
    EXPECT_EQ(state.Points1, 1);
}

} // namespace
} // namespace tarvella::testing
