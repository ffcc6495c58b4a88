// The bank the game starts with: made from tools/Default.tsv, and fair to
// both players.
#include "BankFile.h"
#include "BankTable.h"
#include "MediaFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using media_test::readBytes;
using media_test::sourceFile;

// Checks the bank the game ships against the table it is made from. The helper here parses that
// table afresh for each test. The first test compares the result with the bank file, while the
// other two look only at the parsed table, so what they prove holds for the shipped file only as
// long as the first one passes.
banktable::ParsedTable defaultTable()
{
    const auto bytes = readBytes(sourceFile("tools/Default.tsv"));
    return banktable::parseBankTable(std::string(bytes.begin(), bytes.end()));
}

TEST(DefaultBank, IsExactlyItsTable)
{
    const auto table = defaultTable();
    ASSERT_TRUE(table.ok()) << table.problems.front().message;
    EXPECT_EQ(std::filesystem::file_size(sourceFile("media/Default.sb")), 11520u);
    EXPECT_EQ(qb::readBankFile(sourceFile("media/Default.sb").string()), table.bank)
        << "media/Default.sb is out of date: run tools/make_default_bank.sh";
}

TEST(DefaultBank, EveryQuestionHasThreeDifferentVariantsAndOneRightAnswer)
{
    const auto table = defaultTable();
    ASSERT_TRUE(table.ok());
    std::set<std::string> questions;
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const auto& q = table.bank[n];
        // insert gives false in second when the text is already in the set, so a repeat fails at
        // the later of the two questions.
        EXPECT_TRUE(questions.insert(q.QuestionText).second) << "asked twice: " << q.QuestionText;
        EXPECT_NE(q.Variant1, q.Variant2);
        EXPECT_NE(q.Variant1, q.Variant3);
        EXPECT_NE(q.Variant2, q.Variant3);
        EXPECT_GE(q.RightVariant, 1);
        EXPECT_LE(q.RightVariant, 3);
    }
}

TEST(DefaultBank, RightVariantsAreSpreadEvenlyOverBothHalves)
{
    const auto table = defaultTable();
    ASSERT_TRUE(table.ok());
    std::array<std::array<int, 2>, 3> counts{}; // [variant][half]
    // A right variant 3 in question 21 adds one to counts[2][1].
    for (int n = 1; n <= 40; ++n)
        ++counts[static_cast<std::size_t>(table.bank[n].RightVariant - 1)][n <= 20 ? 0 : 1];
    for (std::size_t v = 0; v < 3; ++v) {
        SCOPED_TRACE(v + 1);
        // 40 = 14 + 13 + 13, each half 7 + 7 + 6 in some order.
        EXPECT_GE(counts[v][0] + counts[v][1], 13);
        EXPECT_LE(counts[v][0] + counts[v][1], 14);
        // A difference has the same parity as its total, so 14 can only split as 7 + 7 and 13 only
        // as 7 + 6 or 6 + 7.
        EXPECT_LE(std::abs(counts[v][0] - counts[v][1]), 1);
        EXPECT_GE(counts[v][0], 6);
        EXPECT_GE(counts[v][1], 6);
    }
}

} // namespace
