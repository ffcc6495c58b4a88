// Questions asked twice, variants given twice and right answers easy to guess, as a teacher would check them.
#include "BankChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Forty different questions with different variants; right variants as given
// for questions 1..20 and 21..40.
qb::QuestionBank bankWith(const std::function<int(int)>& right)
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const std::string number = std::to_string(n);
        // The number in each text keeps the questions and variants distinct, so a repeat comes
        // only from what a test changes afterwards.
        bank[n] = {"Вопрос " + number, "а" + number, "б" + number, "в" + number, right(n)};
    }
    return bank;
}

int balanced(int n)
{
    // Variants 1, 2 and 3 fall 6, 7 and 7 times in questions 1..20 and 7, 7 and 6 times in 21..40,
    // so neither half leans to one.
    return n % 3 + 1;
}

TEST(BankChecks, RepeatsAreNamedUpToCaseAndBlanks)
{
    qb::QuestionBank bank = bankWith(balanced);
    // The variants of question 7 stay its own, so the question text alone makes it a repeat of 5.
    bank[7].QuestionText = "  вопрос   5 ";
    bank[9].Variant3 = "А9";
    bank[12] = {"Один", "да", "нет", "да", 1};
    bank[30].Variant1 = bank[30].Variant2 = "";

    EXPECT_EQ(editor::repeatRemarks(bank, 5), std::vector<std::string>{"вопрос тот же, что 7"});
    EXPECT_EQ(editor::repeatRemarks(bank, 30), std::vector<std::string>{}) << "empty variants are no repeat";
    // Both questions of a pair are listed, each naming the other, in bank order; question 30 is
    // absent.
    EXPECT_EQ(editor::listRepeats(bank), (std::vector<std::string>{
                                              "Вопрос 5: вопрос тот же, что 7.",
                                              "Вопрос 7: вопрос тот же, что 5.",
                                              "Вопрос 9: варианты 1 и 3 одинаковы.",
                                              "Вопрос 12: варианты 1 и 3 одинаковы.",
                                          }));
}

struct SpreadCase {
    const char* name;
    std::function<int(int)> right;
    std::vector<std::string> warnings;
};

TEST(BankChecks, ASpreadEasyToGuessIsNamed)
{
    // Variant 1 in exactly 10 of 20 passes, in 15 it is named. Between players a gap of 3 (15/18)
    // passes, one of 10 (10/0) is named. In the last case only 5 questions are marked, the rest
    // holding 0, so nothing is reported though all five marks agree.
    const SpreadCase cases[] = {
        {"balanced", balanced, {}},
        {"variant 1 in 15 of 20 and 18 of 20 (the counters 15/18, 4/2, 1/0)",
         [](int n) { return n <= 15 || (n > 20 && n <= 38) ? 1 : n <= 19 || n > 38 ? 2 : 3; },
         {"у игрока 1 верный ответ — вариант 1 в 15 вопросах из 20: его легко угадать",
          "у игрока 2 верный ответ — вариант 1 в 18 вопросах из 20: его легко угадать"}},
        {"each balanced in itself, far from the other", [](int n) { return n <= 20 ? (n <= 10 ? 1 : 2) : (n <= 30 ? 2 : 3); },
         {"вариант 1 верный у игрока 1 в 10 вопросах, у игрока 2 — в 0: игрокам достались разные подсказки",
          "вариант 3 верный у игрока 1 в 0 вопросах, у игрока 2 — в 10: игрокам достались разные подсказки"}},
        {"exactly half is no fault", [](int n) { return n % 2 == 0 ? 1 : (n % 4 == 1 ? 2 : 3); }, {}},
        {"a half with few marks is not judged yet", [](int n) { return n <= 5 ? 1 : 0; }, {}},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::spreadWarnings(bankWith(c.right)), c.warnings);
    }
}

} // namespace
