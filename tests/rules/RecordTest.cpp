// The match's record of questions asked, the time a question waits, and the board's shape checks.
#include "BoardShape.h"
#include "MatchFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tarvella::testing {
namespace {

using namespace std::chrono_literals;

constexpr AskedQuestion asked(int cell, int question, Player shooter, int chosen, Judgement judgement)
{
    return {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(question), shooter,
            static_cast<std::uint8_t>(chosen), judgement};
}

TEST_F(MatchFixture, TheRecordHoldsEveryQuestionAskedInOrderWithItsChoiceAndJudgement)
{
    const auto left = fixedShipCells(1);
    const auto right = fixedShipCells(2);
    state.QuestionBank[22].QuestionText.clear(); // nothing to ask

    rules.shoot(left[0]);
    EXPECT_EQ(state.Record, (std::vector{asked(left[0], 1, Player::One, 0, Judgement::Waiting)}))
        << "a hit asks its question at once";
    answer(rightVariantOf(1));
    rules.shoot(left[1]);
    answer(wrongVariantOf(2));   // the move to player 2
    rules.shoot(right[1]);       // question 22, unfilled: the shooter keeps the move
    rules.shoot(right[0]);
    answer(rightVariantOf(21));
    rules.shoot(kRightHaloCell); // a miss asks nothing

    const std::vector<AskedQuestion> expected{
        asked(left[0], 1, Player::One, rightVariantOf(1), Judgement::Right),
        asked(left[1], 2, Player::One, wrongVariantOf(2), Judgement::Wrong),
        asked(right[1], 22, Player::Two, 0, Judgement::Unfilled),
        asked(right[0], 21, Player::Two, rightVariantOf(21), Judgement::Right),
    };
    EXPECT_EQ(state.Record, expected);

    // "Выберите ответ" judges nothing; a new match starts a new record.
    rules.shoot(right[2]);
    answer(0);
    EXPECT_EQ(state.Record.back().judgement, Judgement::Waiting);
    random.script(fixedMatchDraws());
    rules.btnAgainClick();
    EXPECT_TRUE(state.Record.empty());
}

TEST_F(MatchFixture, AQuestionWaitsByTheRulesClockFromItsHitToItsJudgement)
{
    EXPECT_EQ(rules.answerWaited(), 0ms) << "nothing waits";
    rules.shoot(fixedShipCells(1)[0]);
    EXPECT_EQ(rules.answerWaited(), 0ms);
    clock.step(12'500ms);
    EXPECT_EQ(rules.answerWaited(), 12'500ms);
    answer(0); // no choice: still waiting
    clock.step(500ms);
    EXPECT_EQ(rules.answerWaited(), 13s);
    answer(rightVariantOf(1));
    EXPECT_EQ(rules.answerWaited(), 0ms) << "judged";

    // A match put back starts the waiting question's time again.
    rules.shoot(fixedShipCells(1)[1]);
    clock.step(20s);
    const KeptMatch kept = rules.keptMatch({});
    rules.ResumeMatch(kept);
    EXPECT_EQ(rules.answerWaited(), 0ms);
}

// Shapes the rules, the bank file or the window's design cannot take are
// refused when the program is compiled; the checks themselves:
constexpr BoardShape shapeWith(int rows, int columns, int letters, int shipCells, int longest, int variants)
{
    return {rows, columns, letters, shipCells, longest, variants};
}
static_assert(rulesFit(kShape, qb::kQuestionCount, qb::kVariantCount));
static_assert(!rulesFit(shapeWith(11, 10, 10, 20, 4, 3), 40, 3), "a row without a letter");
static_assert(!rulesFit(shapeWith(10, 10, 10, 21, 4, 3), 40, 3), "more ship cells than questions");
static_assert(!rulesFit(shapeWith(10, 10, 10, 20, 4, 4), 40, 3), "more variants than a bank holds");
static_assert(!rulesFit(shapeWith(3, 3, 3, 20, 4, 3), 40, 3), "a ship longer than the board");
static_assert(!rulesFit(shapeWith(12, 12, 12, 20, 4, 3), 40, 3), "more cells than a cell number holds");

} // namespace
} // namespace tarvella::testing
