// Empty texts and missing right variants: which questions have them and how the list groups them.
#include "UnfinishedQuestions.h"

#include <gtest/gtest.h>

namespace {

qb::Question filled(int right = 1)
{
    return {"Вопрос", "а", "б", "в", right};
}

TEST(NumberRanges, JoinRunsAndKeepSinglesAndPairs)
{
    const struct {
        std::vector<int> numbers;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{7}, "7"},
        {{3, 4}, "3, 4"},
        {{3, 4, 5}, "3–5"},
        {{1, 4, 6, 7, 8, 10, 11, 40}, "1, 4, 6–8, 10, 11, 40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::numberRanges(c.numbers), c.text);
}

TEST(UnfinishedQuestions, AreGroupedByWhatIsMissing)
{
    qb::QuestionBank bank;
    bank[1] = filled(0);                    // none chosen
    bank[2] = filled(7);                    // a file's number that names no variant
    bank[3] = {" \t", "а", "", "в", 2};     // blank question text, empty variant 2
    bank[4] = filled();
    bank[5] = {"", "", "", "", 3};          // cleared: a right variant alone is no question
    bank[6] = {"Вопрос", "", "", "", 0};
    for (int n = 7; n <= qb::kQuestionCount; ++n)
        bank[n] = filled(n % 3 + 1);
    bank[39] = {};
    bank[40] = {};

    const std::vector<editor::QuestionGap> gaps = editor::findGaps(bank);
    ASSERT_FALSE(gaps.empty());
    EXPECT_EQ(gaps.front().number, 1);
    EXPECT_EQ(editor::listGaps(gaps), "пустые вопросы: 5, 39, 40\n"
                                      "нет текста вопроса: 3\n"
                                      "пустой вариант 1: 6\n"
                                      "пустой вариант 2: 3, 6\n"
                                      "пустой вариант 3: 6\n"
                                      "не отмечен верный вариант: 1, 2, 6");
}

TEST(UnfinishedQuestions, AFullBankHasNoneAndAnEmptyOneIsOneLine)
{
    qb::QuestionBank full;
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        full[n] = filled();
    EXPECT_TRUE(editor::findGaps(full).empty());
    EXPECT_EQ(editor::listGaps(editor::findGaps(qb::QuestionBank{})), "пустые вопросы: 1–40");
}

} // namespace
