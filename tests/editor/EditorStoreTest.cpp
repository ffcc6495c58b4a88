// The editor's store: the right-variant counters and what a commit keeps.
#include "CaseName.h"
#include "EditorStore.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using editor::EditorStore;

// Index 0 holds the text for variant 1, so a row of expected texts reads in variant order.
std::array<std::string, 3> counterTexts(const EditorStore& store)
{
    return {store.CounterText(1), store.CounterText(2), store.CounterText(3)};
}

// The right variants stored at some questions, and the three counters' texts
// that follow: the first half of the bank, then the second.
struct CounterCase {
    const char* name;
    // Question number first, then the right variant stored there; questions not listed keep the
    // default.
    std::vector<std::pair<int, std::int32_t>> rightVariants;
    std::array<std::string, 3> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CounterCase; a failure then prints the name instead of raw bytes.
void PrintTo(const CounterCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorStoreCounters : public testing::TestWithParam<CounterCase> {};

TEST_P(EditorStoreCounters, CountEachRightVariantInItsHalfOfTheBank)
{
    EditorStore store;
    for (const auto& [number, rightVariant] : GetParam().rightVariants)
        store.QuestionBank[number].RightVariant = rightVariant;
    store.UpdateCounters();
    EXPECT_EQ(counterTexts(store), GetParam().expected);
}

// In the first case questions 1 and 2 give the 2 and question 21 the 1 of "2/1". 257 is there
// because its low byte is 1: a count made after narrowing to eight bits would take it for variant
// 1.
INSTANTIATE_TEST_SUITE_P(Cases, EditorStoreCounters, testing::Values(
    CounterCase{"EachHalfSideBySide", {{1, 1}, {2, 1}, {21, 1}, {40, 3}}, {"2/1", "0/0", "0/1"}},
    CounterCase{"HalvesMeetBetweenQuestions20And21", {{20, 2}, {21, 2}}, {"0/0", "1/1", "0/0"}},
    CounterCase{"NumbersOutsideOneToThreeCountedNowhere",
                {{1, 0}, {2, 4}, {3, 7}, {4, -1}, {5, 257}, {6, INT32_MIN}, {7, INT32_MAX}, {25, 257}},
                {"0/0", "0/0", "0/0"}}),
    testcases::ByName());

TEST(EditorStoreRecount, StartsFromZero)
{
    EditorStore store;
    store.QuestionBank[3].RightVariant = 3;
    store.UpdateCounters();
    // A second count over the same bank must not add to the first, which would give "2/0".
    store.UpdateCounters();
    EXPECT_EQ(store.CounterText(3), "1/0");
    store.QuestionBank[3].RightVariant = 0;
    store.UpdateCounters();
    EXPECT_EQ(store.CounterText(3), "0/0");
}

struct CommitCase {
    const char* name;
    std::int32_t stored;
    // 1..3 for the checked radio button, 0 when none is checked.
    int checked;
    std::int32_t expected;
};

void PrintTo(const CommitCase& c, std::ostream* out)
{
    *out << c.name;
}


class EditorStoreCommit : public testing::TestWithParam<CommitCase> {};

TEST_P(EditorStoreCommit, CheckedRadioOverwritesNoneCheckedKeeps)
{
    EditorStore store;
    // The commit writes to the question at CurrentNumber, so this has to be set before it.
    store.CurrentNumber = 7;
    store.QuestionBank[7].RightVariant = GetParam().stored;
    store.CommitQuestion({"Вопрос", "один", "два", "три", GetParam().checked});

    const qb::Question& question = store.QuestionBank[7];
    EXPECT_EQ(question.RightVariant, GetParam().expected);
    EXPECT_EQ(question.QuestionText, "Вопрос");
    EXPECT_EQ(question.Variant3, "три");
    // The neighbour must stay as it was created, which shows that the commit touched question 7
    // and not the one before.
    EXPECT_EQ(store.QuestionBank[6], qb::Question{});
}

// With none checked even 7, which no radio button can show, survives the commit; a checked button
// replaces whatever was stored.
INSTANTIATE_TEST_SUITE_P(Cases, EditorStoreCommit, testing::Values(
    CommitCase{"NoneCheckedKeepsZero", 0, 0, 0},
    CommitCase{"NoneCheckedKeepsTwo", 2, 0, 2},
    CommitCase{"NoneCheckedKeepsSevenFromAFile", 7, 0, 7},
    CommitCase{"CheckedOverwritesSeven", 7, 1, 1},
    CommitCase{"CheckedOverwritesAnother", 1, 3, 3}),
    testcases::ByName());

TEST(EditorStoreShow, OnlyOneToThreeCheckARadioButton)
{
    EditorStore store;
    const std::pair<std::int32_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {-1, 0}, {257, 0}};
    for (const auto& [stored, radio] : cases) {
        // CurrentNumber is left alone, so the test relies on a new store standing at question 1.
        store.QuestionBank[1].RightVariant = stored;
        EXPECT_EQ(store.RadioToCheck(), radio) << "stored " << stored;
    }
}

} // namespace
