// "Стрелять": judging the chosen variant, points and their captions.
#include "CaseName.h"
#include "MatchFixture.h"

#include <ostream>

namespace tarvella::testing {
namespace {

using Answer = MatchFixture;

TEST_F(Answer, NothingPendingDoesNothingAtAll)
{
    // The variants stand open with no question waiting, so a press that wrongly closed them would
    // have something to change.
    view.variantsOpen(true);
    view.calls.clear();
    const MatchState before = state;
    EXPECT_TRUE(answerLogged(1).empty());
    EXPECT_TRUE(sameState(state, before));
}

// AnswerPending can be set while CurrentQuestion is 0. Both a press and a shot have to get out of
// that state, so each is tried in turn.
TEST_F(Answer, PendingWithoutAQuestionIsDroppedAndPlayGoesOn)
{
    // Question 0 names nothing in the bank; judging it must not read outside,
    // and waiting for it would refuse every shot.
    state.AnswerPending = 1;
    state.CurrentQuestion = 0;
    MatchState expected = state;
    // The whole state is compared with a copy that differs in this one field, so a point given or
    // a question changed along the way would show.
    expected.AnswerPending = 0;
    view.checked = 1;
    EXPECT_TRUE(answerLogged(1).empty());
    EXPECT_TRUE(sameState(state, expected));

    // The press has cleared the flag, so it is set again, this time to be met by a shot. The shot
    // drops it, hits the cell of question 1 and sets it anew for that question.
    state.AnswerPending = 1;
    shootLogged(cellAt(1, 1, 1));
    EXPECT_EQ(state.CurrentQuestion, 1) << "the shot was taken";
    EXPECT_EQ(state.AnswerPending, 1);
}

// player is the side whose points must grow, and it follows from the question: 1 to 20 count for
// player 1, 21 to 40 for player 2. The rows stand at both ends of each range, where an error by
// one would show.
struct RightAnswerCase {
    const char* name;
    int cell;
    int question;
    int player;
};

void PrintTo(const RightAnswerCase& c, std::ostream* out) { *out << c.name; }

class RightAnswer : public MatchFixture, public ::testing::WithParamInterface<RightAnswerCase> {};

TEST_P(RightAnswer, ScoresForTheQuestionsSideAndMarksTheCell)
{
    const auto& c = GetParam();
    rules.shoot(c.cell);
    // Everything below is about this question, so another one coming up ends the test here.
    ASSERT_EQ(state.CurrentQuestion, c.question);
    // Taken after the shot, so the comparison below covers the answer alone.
    const auto movesBefore = view.mover;

    // The log is compared whole and in order: the cue, the cell, the points, then the variants
    // switched off. Reordering these calls in the rules breaks the test.
    EXPECT_EQ(answerLogged(rightVariantOf(c.question)),
              concat({{"cue right", "cell " + std::to_string(c.cell) + " answered",
                       "points " + std::to_string(c.player) + " 1"},
                      variantsSwitched(false)}));
    EXPECT_EQ(state.AnswerPending, 0);
    EXPECT_EQ(state.Points1, c.player == 1 ? 1 : 0);
    EXPECT_EQ(state.Points2, c.player == 2 ? 1 : 0);
    // 3 - player is the other side: 1 gives 2 and 2 gives 1.
    EXPECT_EQ(view.points[std::size_t(3 - c.player)], 0) << "the other side is untouched";
    EXPECT_EQ(view.mover, movesBefore) << "a right answer keeps the move";
    EXPECT_EQ(view.questionLine, "Вопрос " + std::to_string(c.question)) << "the answered question stays shown";
}

INSTANTIATE_TEST_SUITE_P(BySide, RightAnswer,
                         ::testing::Values(RightAnswerCase{"FirstOfLeft", cellAt(1, 1, 1), 1, 1},
                                           RightAnswerCase{"LastOfLeft", cellAt(1, 10, 10), 20, 1},
                                           RightAnswerCase{"FirstOfRight", cellAt(2, 1, 1), 21, 2},
                                           RightAnswerCase{"LastOfRight", cellAt(2, 10, 10), 40, 2}),
                         testcases::ByName());

TEST_F(Answer, WrongAnswerPassesTheMoveAndNothingElse)
{
    rules.shoot(cellAt(1, 1, 1));
    // The question stays in sight beside the right answer until the next shot.
    EXPECT_EQ(answerLogged(wrongVariantOf(1)), concat({movePassed(1), variantsSwitched(false)}));
    EXPECT_EQ(view.questionLine, "Вопрос 1");
    // The result names the question and its right variant, not the one that was chosen.
    EXPECT_EQ(view.answerResults, std::vector<std::string>{"wrong 1." + std::to_string(rightVariantOf(1))});
    EXPECT_EQ(state.AnswerPending, 0);
    EXPECT_EQ(state.Points1, 0);
    // The cell keeps the look the shot gave it; only a right answer turns it to Answered.
    EXPECT_EQ(view.look[std::size_t(cellAt(1, 1, 1))], CellLook::Hit);
    EXPECT_EQ(view.points[1], 0);
}

TEST_F(Answer, TheResultIsToldLastWithTheRightVariantsText)
{
    rules.shoot(cellAt(1, 1, 1)); // question 1, right variant 2
    answer(wrongVariantOf(1));
    rules.PassTurn(); // back to player 1, whose board holds the next questions
    rules.shoot(cellAt(1, 1, 2)); // question 2, right variant 3
    answer(rightVariantOf(2));
    EXPECT_EQ(view.answerResults, (std::vector<std::string>{"wrong 1.2", "right 2.3"}));

    // Nothing pending, nothing told.
    answer(1);
    // The list still holds the two results from above, so the extra press added none.
    EXPECT_EQ(view.answerResults.size(), 2u);
}

// The first judging clears AnswerPending, so the second press finds nothing waiting and the point
// is not given twice.
TEST_F(Answer, EachHitAllowsOneJudging)
{
    rules.shoot(cellAt(1, 1, 1));
    answer(rightVariantOf(1));
    EXPECT_TRUE(answerLogged(rightVariantOf(1)).empty());
    EXPECT_EQ(state.Points1, 1);
}

// checked is what the player marked, and right is the verdict expected when the bank holds
// rightVariant.
struct ChoiceCase {
    int checked;
    int rightVariant; // as the bank holds it
    bool right;
};

void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << "checked " << c.checked << ", right variant " << c.rightVariant;
}

class Choice : public MatchFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, TheCheckedVariantIsJudged)
{
    const auto& c = GetParam();
    // The bank is indexed by the question number itself. Cell 1, 2 of the first board raises
    // question 2, so entry 2 is the one to set, before the shot.
    state.QuestionBank[2].RightVariant = static_cast<std::uint8_t>(c.rightVariant);
    rules.shoot(cellAt(1, 1, 2));
    answer(c.checked);
    EXPECT_EQ(state.AnswerPending, 0);
    EXPECT_EQ(state.Points1, c.right ? 1 : 0);
    // One line checks both ways: a right answer leaves the move with player 1, a wrong one takes
    // it away.
    EXPECT_EQ(view.mover == Player::One, c.right);
}

// The wrong rows have the checked variant both above and below the right one, so a comparison
// other than equality fails on one of them.
INSTANTIATE_TEST_SUITE_P(Table, Choice,
                         ::testing::Values(ChoiceCase{1, 1, true}, ChoiceCase{2, 2, true}, ChoiceCase{3, 3, true},
                                           ChoiceCase{3, 1, false}, ChoiceCase{2, 3, false},
                                           ChoiceCase{1, 2, false}));

TEST_F(Answer, NothingCheckedJudgesNothingAndTheQuestionKeepsWaiting)
{
    state.QuestionBank[2].RightVariant = 1; // what an unchecked choice once counted as
    rules.shoot(cellAt(1, 1, 2));
    const MatchState before = state;
    const auto variants = view.variantsEnabled;

    // Pressed twice, because the first hint must not use up the waiting question: the second press
    // has to give the same hint.
    for (int press = 0; press < 2; ++press)
        EXPECT_EQ(answerLogged(0), std::vector<std::string>{"hint choose answer"});
    EXPECT_TRUE(sameState(state, before));
    EXPECT_EQ(view.variantsEnabled, variants);
    EXPECT_EQ(view.questionLine, "Вопрос 2");
    EXPECT_TRUE(view.answerResults.empty());

    // Still the same question to answer, and no shot before it is.
    EXPECT_EQ(shootLogged(kOpenWaterCell), std::vector<std::string>{"hint answer first 1"});
    // Variant 1 is the right one set above, so the point shows that the question outlived two
    // empty presses and a refused shot.
    answer(1);
    EXPECT_EQ(state.Points1, 1);
}

TEST_F(Answer, EachQuestionStartsWithNoVariantChecked)
{
    rules.shoot(cellAt(1, 1, 1));
    answer(rightVariantOf(1));
    // The choice survives its own judging, so the 0 after the next shot can only come from that
    // shot.
    ASSERT_EQ(view.checked, rightVariantOf(1));
    rules.shoot(cellAt(1, 1, 2));
    EXPECT_EQ(view.checked, 0);
    // Pressing at once judges nothing: the last question's choice is gone.
    EXPECT_EQ(answerLogged(view.checked), std::vector<std::string>{"hint choose answer"});
    EXPECT_EQ(state.Points1, 1);
}

TEST_F(Answer, PointsCountOnForTheSideOfEachRightAnswer)
{
    EXPECT_EQ(view.points[2], 0);
    // Three cells of the second board, shot one after another with no PassTurn between them, since
    // a right answer keeps the move.
    const int rightCells[] = {cellAt(2, 1, 1), cellAt(2, 1, 2), cellAt(2, 1, 3)};
    for (int i = 0; i < 3; ++i) {
        rules.shoot(rightCells[i]);
        // The right variant is looked up by the question that came up, so the loop needs no
        // question numbers of its own.
        answer(rightVariantOf(state.CurrentQuestion));
        EXPECT_EQ(view.points[2], i + 1);
        EXPECT_EQ(state.Points2, i + 1);
    }
}

TEST_F(Answer, RightAnswerMarksTheHitCellWhateverWasClickedWhileItWaited)
{
    // This shot leaves question 1 waiting, and while it waits the next three change neither the
    // question nor the cell to be marked.
    rules.shoot(cellAt(1, 1, 1));
    rules.shoot(cellAt(1, 1, 2)); // another ship, water, the same cell: all refused
    rules.shoot(kOpenWaterCell);
    rules.shoot(cellAt(1, 1, 1));
    answer(rightVariantOf(1));
    EXPECT_EQ(view.look[std::size_t(cellAt(1, 1, 1))], CellLook::Answered);
    EXPECT_EQ(view.look[std::size_t(kOpenWaterCell)], CellLook::None);
    EXPECT_EQ(state.Points1, 1);
    // The move has not passed: neither the refused shot into open water nor the right answer gave
    // it away.
    EXPECT_EQ(view.mover, Player::One);
}

TEST_F(Answer, JudgesAgainstTheBankAsItIsAtThePress)
{
    rules.shoot(cellAt(2, 6, 6)); // question 35
    // Written after the shot has raised the question. The judging has to read the entry at the
    // press, not a copy kept from the shot. Question 35 is on the second side, so the point goes
    // to Points2.
    state.QuestionBank[35].RightVariant = 3;
    answer(3);
    EXPECT_EQ(state.Points2, 1);
}

} // namespace
} // namespace tarvella::testing
