// The editor's store: the right-variant counters and what a commit keeps.
#include "EditorStore.h"

#include <gtest/gtest.h>

namespace {

using editor::EditorStore;

std::array<std::string, 3> counterTexts(const EditorStore& store)
{
    return {store.CounterText(1), store.CounterText(2), store.CounterText(3)};
}

TEST(EditorStoreCounters, CountEachHalfOfTheBankSideBySide)
{
    EditorStore store;
    store.QuestionBank[1].RightVariant = 1;
    store.QuestionBank[2].RightVariant = 1;
    store.QuestionBank[21].RightVariant = 1;
    store.QuestionBank[40].RightVariant = 3;
    store.UpdateCounters();
    // Each text is first half, slash, second half. Variant 1 is right in questions 1 and 2 and
    // again in question 21, hence "2/1"; variant 3 only in question 40, hence "0/1".
    EXPECT_EQ(counterTexts(store), (std::array<std::string, 3>{"2/1", "0/0", "0/1"}));
}

// Question 20 must be the last of the first half and 21 the first of the second; a boundary one
// place off would give "2/0" or "0/2".
TEST(EditorStoreCounters, HalvesMeetBetweenQuestions20And21)
{
    EditorStore store;
    store.QuestionBank[20].RightVariant = 2;
    store.QuestionBank[21].RightVariant = 2;
    store.UpdateCounters();
    EXPECT_EQ(store.CounterText(2), "1/1");
}

TEST(EditorStoreCounters, NumbersOutsideOneToThreeAreCountedNowhere)
{
    EditorStore store;
    // 257 is 0x101, whose low byte is 1, so a count made on a number narrowed to one byte would
    // take it for variant 1.
    const std::int32_t odd[] = {0, 4, 7, -1, 257, INT32_MIN, INT32_MAX};
    int number = 1;
    // number runs from 1 to 7, so these values land in the first half; question 25 then tries 257
    // in the second.
    for (std::int32_t value : odd)
        store.QuestionBank[number++].RightVariant = value;
    store.QuestionBank[25].RightVariant = 257;
    store.UpdateCounters();
    EXPECT_EQ(counterTexts(store), (std::array<std::string, 3>{"0/0", "0/0", "0/0"}));
}

TEST(EditorStoreCounters, RecountStartsFromZero)
{
    EditorStore store;
    store.QuestionBank[3].RightVariant = 3;
    store.UpdateCounters();
    // Counting twice without a change must not add up: if the first result stayed in, the text
    // would be "2/0".
    store.UpdateCounters();
    EXPECT_EQ(store.CounterText(3), "1/0");
    store.QuestionBank[3].RightVariant = 0;
    store.UpdateCounters();
    EXPECT_EQ(store.CounterText(3), "0/0");
}

struct CommitCase {
    const char* name;
    std::int32_t stored;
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
    store.CurrentNumber = 7;
    store.QuestionBank[7].RightVariant = GetParam().stored;
    store.CommitQuestion({"Вопрос", "один", "два", "три", GetParam().checked});

    const qb::Question& question = store.QuestionBank[7];
    EXPECT_EQ(question.RightVariant, GetParam().expected);
    EXPECT_EQ(question.QuestionText, "Вопрос");
    EXPECT_EQ(question.Variant3, "три");
    // The neighbouring question stays default, which catches a commit written one place too low.
    EXPECT_EQ(store.QuestionBank[6], qb::Question{});
}

// The lambda turns each case's name into the end of the test's name, where GoogleTest accepts no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, EditorStoreCommit, testing::Values(
    CommitCase{"NoneCheckedKeepsZero", 0, 0, 0},
    CommitCase{"NoneCheckedKeepsTwo", 2, 0, 2},
    CommitCase{"NoneCheckedKeepsSevenFromAFile", 7, 0, 7},
    CommitCase{"CheckedOverwritesSeven", 7, 1, 1},
    CommitCase{"CheckedOverwritesAnother", 1, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorStoreShow, OnlyOneToThreeCheckARadioButton)
{
    EditorStore store;
    // Only QuestionBank[1] is changed, so the test relies on a fresh store standing at question 1.
    const std::pair<std::int32_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {-1, 0}, {257, 0}};
    for (const auto& [stored, radio] : cases) {
        store.QuestionBank[1].RightVariant = stored;
        EXPECT_EQ(store.RadioToCheck(), radio) << "stored " << stored;
    }
}

} // namespace
