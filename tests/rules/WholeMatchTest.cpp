// One match from the first shot to the last question, on the fixed fleet.
#include "CellNumbers.h"
#include "MatchFixture.h"

#include <algorithm>

namespace tarvella::testing {
namespace {

using WholeMatch = MatchFixture;

TEST_F(WholeMatch, PlayedToTheEnd)
{
    const auto leftShips = fixedShipCells(1);

    // Player 1 hits question 1, answers right and keeps the move, then misses.
    rules.shoot(leftShips[0]);
    answer(rightVariantOf(1));
    EXPECT_EQ(view.points[1], 1);
    EXPECT_EQ(view.look[std::size_t(leftShips[0])], CellLook::Answered);
    EXPECT_EQ(view.mover, Player::One);
    rules.shoot(kHaloCell);
    EXPECT_EQ(view.look[std::size_t(kHaloCell)], CellLook::Water);
    EXPECT_EQ(view.mover, Player::Two);
    EXPECT_EQ(state.Mover, Player::Two);

    // Player 2 hits question 21 and answers wrong: the move goes back.
    rules.shoot(cellAt(2, 1, 1));
    answer(wrongVariantOf(21));
    EXPECT_EQ(view.mover, Player::One);
    EXPECT_EQ(state.Mover, Player::One);
    EXPECT_EQ(view.points[2], 0);

    // Player 1 sinks the rest, answering every question but the last at once.
    for (std::size_t i = 1; i + 1 < leftShips.size(); ++i) {
        rules.shoot(leftShips[i]);
        ASSERT_EQ(state.CurrentQuestion, int(i) + 1);
        answer(rightVariantOf(int(i) + 1));
    }
    EXPECT_EQ(state.Points1, 19);
    EXPECT_EQ(state.ShipCellsLeft1, 1);
    EXPECT_EQ(state.GameOn, 1);

    // The last ship cell: the match ends, no board is to move, and the last
    // question appears; the statistics window waits for its answer.
    const int last = leftShips.back();
    EXPECT_EQ(shootLogged(last),
              concat({{"cell " + std::to_string(last) + " hit", "match ended"}, questionShown(20), {"again on", "cue hit"}}));
    EXPECT_EQ(state.GameOn, 0);
    EXPECT_EQ(state.ShipCellsLeft1, 0);
    EXPECT_EQ(state.AnswerPending, 1);
    EXPECT_EQ(view.mover, std::nullopt);
    EXPECT_EQ(state.toMove(), std::nullopt);

    // The last question is still answered first; then the figures show, its point counted.
    rules.boardRefusedClick(2);
    EXPECT_EQ(view.calls.back(), "hint answer first 2");
    EXPECT_EQ(answerLogged(rightVariantOf(20)),
              concat({{"cue right", "cell " + std::to_string(last) + " answered", "points 1 20"},
                      variantsSwitched(false), {"statistics 20 1 20 0"}}));

    // Nothing more to judge, and every further click on a board says the match is over.
    EXPECT_TRUE(answerLogged(rightVariantOf(20)).empty());
    for (const int cell : {kOpenWaterCell, cellAt(2, 1, 2), last})
        EXPECT_EQ(shootLogged(cell), std::vector<std::string>{"hint match over " + std::to_string(BoardCell::ofNumber(cell).board)})
            << "cell " << cell;
    view.calls.clear();
    rules.boardRefusedClick(1);
    EXPECT_EQ(view.calls, std::vector<std::string>{"hint match over 1"});
    EXPECT_FALSE(rules.matchUnderWay()) << "a finished match is not asked about";

    const Statistics figures = rules.statistics();
    EXPECT_EQ(figures.hits1, 20);
    EXPECT_EQ(figures.hits2, 1);
    EXPECT_EQ(figures.points1, 20);
    EXPECT_EQ(figures.points2, 0);
}

// Player 2 sinks the right fleet, answering all but the last question wrong
// or right as the case says; the statistics window opens once the last
// question is judged.
class LastAnswer : public MatchFixture {
protected:
    void sinkTheRightFleet(bool answerRight)
    {
        const auto ships = fixedShipCells(2);
        for (std::size_t i = 0; i + 1 < ships.size(); ++i) {
            rules.shoot(ships[i]);
            answer(answerRight ? rightVariantOf(state.CurrentQuestion) : wrongVariantOf(state.CurrentQuestion));
        }
        if (state.Mover == Player::One)
            rules.PassTurn(); // player 2 shoots the last ship cell
        view.calls.clear();
        rules.shoot(ships.back());
        ASSERT_EQ(state.GameOn, 0);
        ASSERT_EQ(state.CurrentQuestion, 40);
    }
};

TEST_F(LastAnswer, RightOpensTheStatisticsWithItsPoint)
{
    sinkTheRightFleet(false);
    EXPECT_EQ(std::count_if(view.calls.begin(), view.calls.end(),
                            [](const std::string& call) { return call.rfind("statistics", 0) == 0; }),
              0)
        << "nothing covers the last question before it is answered";
    answer(rightVariantOf(40));
    EXPECT_EQ(view.calls.back(), "statistics 0 20 0 1");
    // One point against none: the figures name player 2 the winner.
    EXPECT_EQ(view.answerResults.back(), "right 40." + std::to_string(rightVariantOf(40)));
    EXPECT_EQ(view.mover, std::nullopt) << "no board to move once the match is over";
}

TEST_F(LastAnswer, WrongPassesNoMoveAndOpensTheStatisticsUnchanged)
{
    sinkTheRightFleet(true);
    view.calls.clear();
    answer(wrongVariantOf(40));
    EXPECT_EQ(view.calls, concat({variantsSwitched(false), {"statistics 0 20 0 19"}}));
    EXPECT_EQ(view.mover, std::nullopt);
    EXPECT_EQ(state.toMove(), std::nullopt);
    EXPECT_EQ(view.questionLine, "Вопрос 40") << "the question stays beside the right answer";
    EXPECT_EQ(state.Points2, 19);
    EXPECT_TRUE(answerLogged(rightVariantOf(40)).empty()) << "judged once, never again this match";
}

} // namespace
} // namespace tarvella::testing
