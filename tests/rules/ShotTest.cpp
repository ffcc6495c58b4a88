// A click on a cell: refusals, hits, misses and the move.
#include "CaseName.h"
#include "CellNumbers.h"
#include "MatchFixture.h"

#include <ostream>


namespace tarvella::testing {
namespace {

using Shot = MatchFixture;

// A row of the hit table: the cell to click and the question the fixed fleet keeps there, 1 to 20
// on the left board and from 21 on the right.
struct HitCase {
    const char* name;
    int cell;
    int question;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class Hit : public MatchFixture, public ::testing::WithParamInterface<HitCase> {};

// Follows one hit through the calls it logs, the spent cell, the waiting question, the fleet count
// and the move. Player 1 is to move in each row, yet the right-board rows expect a hit too, so
// shoot does not tie a player to a board.
TEST_P(Hit, SpendsTheCellCountsDownAndAsksItsQuestion)
{
    const auto& c = GetParam();
    // Cells 1 to 100 lie on the left board and 101 to 200 on the right, so this picks the count
    // that must fall. In the row with question 21 it is false: the right count goes from 20 to 19
    // and the left one stays at 20.
    const bool left = c.cell <= 100;
    view.checked = 2; // left from the last question
    EXPECT_EQ(shootLogged(c.cell), concat({{"cell " + std::to_string(c.cell) + " hit"}, questionShown(c.question),
                                           {"cue hit"}}));
    EXPECT_EQ(view.checked, 0) << "a new question starts with no answer given";
    EXPECT_EQ(state.CurrentCell, c.cell);
    EXPECT_EQ(state.CellFree[std::size_t(c.cell)], 0);
    EXPECT_EQ(state.AnswerPending, 1);
    EXPECT_EQ(state.CurrentQuestion, c.question);
    EXPECT_EQ(state.ShipCellsLeft1, left ? 19 : 20);
    EXPECT_EQ(state.ShipCellsLeft2, left ? 20 : 19);
    EXPECT_EQ(state.GameOn, 1);
    EXPECT_EQ(view.mover, Player::One) << "a hit keeps the move";
    EXPECT_EQ(state.Mover, Player::One);
}

INSTANTIATE_TEST_SUITE_P(BothBoards, Hit,
                         ::testing::Values(HitCase{"LeftFourShipEnd", cellAt(1, 1, 1), 1},
                                           HitCase{"LeftVerticalMiddle", cellAt(1, 4, 1), 9},
                                           HitCase{"LeftLastOneCell", cellAt(1, 10, 10), 20},
                                           HitCase{"RightFirstCell", cellAt(2, 1, 1), 21},
                                           HitCase{"RightVerticalTwoBottom", cellAt(2, 7, 6), 36}),
                         testcases::ByName());

class Miss : public MatchFixture, public ::testing::WithParamInterface<int> {};

// A miss spends the cell as a hit does, but asks nothing and leaves both fleet counts alone. The
// log is compared as a whole list, so the move must pass after the water is shown and before the
// sound is cued.
TEST_P(Miss, ShowsWaterPassesTheMoveThenPlaysWaves)
{
    const int cell = GetParam();
    // Nothing was on the question line to clear.
    EXPECT_EQ(shootLogged(cell), concat({{"cell " + std::to_string(cell) + " water"}, movePassed(1),
                                         {"cue miss"}}));
    EXPECT_EQ(state.CellFree[std::size_t(cell)], 0);
    EXPECT_EQ(state.AnswerPending, 0);
    EXPECT_EQ(state.ShipCellsLeft1, 20);
    EXPECT_EQ(state.ShipCellsLeft2, 20);
    EXPECT_EQ(state.CurrentCell, cell);
    EXPECT_FALSE(view.variantsEnabled) << "no question to answer";
}

INSTANTIATE_TEST_SUITE_P(HaloAndOpenWater, Miss, ::testing::Values(kHaloCell, kOpenWaterCell, kRightHaloCell));

TEST_F(Shot, ReadsTheRightBoardAtRowAndColumnOfItsButton)
{
    // The planted number proves which element was read: cell 155 less 100 is button 55, and (6 -
    // 1) * 10 + 5 = 55 gives row 6, column 5. Swapped indices would read another element.
    state.Board2.at(6, 5) = 33; // button 55 of the right board
    shootLogged(155);
    EXPECT_EQ(state.CurrentQuestion, 33);
    EXPECT_EQ(state.ShipCellsLeft2, 19);
    EXPECT_EQ(state.ShipCellsLeft1, 20);
}

struct RefusalCase {
    const char* name;
    std::vector<int> before; // shots taken first
    bool matchOver;
    int cell;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refused : public MatchFixture, public ::testing::WithParamInterface<RefusalCase> {};

// A refused click still records its cell in CurrentCell. That one field is changed in the expected
// state; the rest of the state and the screen must equal the copies taken before the click.
TEST_P(Refused, OnlyTakesTheCell)
{
    const auto& c = GetParam();
    for (const int cell : c.before) {
        rules.shoot(cell);
        // Earlier hits are answered here, because a waiting question would bring a different
        // refusal. After a miss nothing waits and the answer has no effect.
        answer(rightVariantOf(state.CurrentQuestion));
    }
    if (c.matchOver)
        state.GameOn = 0;
    MatchState expected = state;
    expected.CurrentCell = static_cast<std::uint8_t>(c.cell);
    const auto screenBefore = view.look;
    const auto variantsBefore = view.variantsEnabled;
    const std::string question = view.questionLine;

    // After the end of the match the click is told why it takes no shot.
    const std::vector<std::string> told = c.matchOver ? std::vector<std::string>{"hint match over "
                                                                                 + std::to_string(BoardCell::ofNumber(c.cell).board)}
                                                      : std::vector<std::string>{};
    // A spent cell is refused in silence, with an empty log, while a click after the end names the
    // clicked board: cellAt(1, 1, 1) gives "hint match over 1".
    EXPECT_EQ(shootLogged(c.cell), told);
    EXPECT_TRUE(sameState(state, expected));
    EXPECT_EQ(view.look, screenBefore);
    EXPECT_EQ(view.variantsEnabled, variantsBefore) << "no question to answer";
    EXPECT_EQ(view.questionLine, question);
}

INSTANTIATE_TEST_SUITE_P(
    SpentOrOver, Refused,
    ::testing::Values(RefusalCase{"SpentHitCell", {cellAt(1, 1, 2)}, false, cellAt(1, 1, 2)},
                      RefusalCase{"SpentWaterCell", {kHaloCell}, false, kHaloCell},
                      RefusalCase{"FreeShipCellAfterTheEnd", {}, true, cellAt(1, 1, 1)},
                      RefusalCase{"FreeWaterCellAfterTheEnd", {}, true, kOpenWaterCell}),
    testcases::ByName());

// While a shown question waits for "Стрелять", no cell takes a shot: not a
// ship cell, not water, not a spent cell, not after the last ship cell.
struct WaitingCase {
    const char* name;
    bool lastShipCell; // the waiting question is the one that ended the match
    int cell;
};

void PrintTo(const WaitingCase& c, std::ostream* out) { *out << c.name; }

class WhileAQuestionWaits : public MatchFixture, public ::testing::WithParamInterface<WaitingCase> {};

// A waiting question takes precedence over the end of the match: in the last row GameOn is already
// 0, yet the click is expected to ask for the answer and not to say the match is over.
TEST_P(WhileAQuestionWaits, AClickOnACellOnlyAsksForTheAnswer)
{
    const auto& c = GetParam();
    const auto ships = fixedShipCells(1);
    if (c.lastShipCell) {
        // Shoots 19 of the 20 ship cells and answers each question, so none is waiting when the
        // next shot comes. The last cell is shot after the loop and left unanswered, which gives
        // GameOn 0 together with AnswerPending 1.
        for (std::size_t i = 0; i + 1 < ships.size(); ++i) {
            rules.shoot(ships[i]);
            answer(rightVariantOf(state.CurrentQuestion));
        }
        rules.shoot(ships.back());
        ASSERT_EQ(state.GameOn, 0);
    } else {
        rules.shoot(ships[0]);
    }
    ASSERT_EQ(state.AnswerPending, 1);
    view.checked = 3;
    const MatchState before = state;
    const auto pictures = view.look;
    const auto mover = view.mover;
    const auto variants = view.variantsEnabled;

    EXPECT_EQ(shootLogged(c.cell), std::vector<std::string>{"hint answer first " + std::to_string(BoardCell::ofNumber(c.cell).board)});
    // Stricter than the refusal of a spent cell: here not even CurrentCell may change.
    EXPECT_TRUE(sameState(state, before));
    EXPECT_EQ(view.look, pictures);
    EXPECT_EQ(view.mover, mover);
    EXPECT_EQ(view.variantsEnabled, variants);
    EXPECT_EQ(view.checked, 3) << "the choice being made stays";

    // Answered, the question lets the board be shot at again.
    answer(rightVariantOf(state.CurrentQuestion));
    if (!c.lastShipCell) {
        EXPECT_NE(shootLogged(c.cell), std::vector<std::string>{"hint answer first"});
        EXPECT_EQ(state.CurrentCell, c.cell);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AnyCell, WhileAQuestionWaits,
    ::testing::Values(WaitingCase{"AnotherShipCell", false, cellAt(1, 7, 3)},
                      WaitingCase{"OpenWater", false, kOpenWaterCell},
                      WaitingCase{"Halo", false, kHaloCell},
                      WaitingCase{"TheSpentHitCell", false, cellAt(1, 1, 1)},
                      WaitingCase{"TheOtherBoard", false, cellAt(2, 1, 1)},
                      WaitingCase{"AfterTheLastShipCell", true, kOpenWaterCell}),
    testcases::ByName());

class PassTurnHands : public MatchFixture, public ::testing::WithParamInterface<Player> {};

// Player 1 starts, so for player 2 a miss comes first to bring the move over; the hit that follows
// leaves a question waiting on that player's board.
TEST_P(PassTurnHands, TheMoveToTheOtherPlayerAndClearsTheQuestion)
{
    // A question waits on the board of the player to move.
    if (GetParam() == Player::Two)
        rules.shoot(kOpenWaterCell);
    rules.shoot(fixedShipCells(number(GetParam()))[0]);
    view.checked = 2;
    view.calls.clear();
    // Four fields may differ after the call. AnswerPending is not among them: it stays 1, since
    // handing over the move judges nothing.
    MatchState expected = state;
    expected.Mover = otherPlayer(GetParam());
    expected.QuestionShown = 0;
    expected.Place = QuestionPlace::Empty;
    expected.Shown = {};

    rules.PassTurn();

    EXPECT_EQ(view.calls, turnPassed(number(GetParam())));
    EXPECT_TRUE(sameState(state, expected)) << "only whose move it is and the question's place change";
    EXPECT_TRUE(view.variantsEnabled) << "PassTurn leaves the variants' enabled state";
    EXPECT_EQ(view.checked, 2) << "and the choice being made";
}

INSTANTIATE_TEST_SUITE_P(EitherPlayer, PassTurnHands, ::testing::Values(Player::One, Player::Two));

// 0 and 201 are the nearest numbers outside 1 to 200. The range is checked before anything is
// written: unlike a refused click, the throw leaves CurrentCell as it was and sends nothing to the
// view.
TEST_F(Shot, CellNumbersOutsideTheBoardsAreRefusedLoudly)
{
    const MatchState before = state;
    EXPECT_THROW(rules.shoot(0), std::out_of_range);
    EXPECT_THROW(rules.shoot(201), std::out_of_range);
    EXPECT_TRUE(sameState(state, before));
    EXPECT_TRUE(view.calls.empty());
}

} // namespace
} // namespace tarvella::testing
