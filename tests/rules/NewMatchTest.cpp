// "Снова": a new match on the same bank, whatever the last one left behind.
#include "FreshMatch.h"
#include "MatchFixture.h"

namespace tarvella::testing {
namespace {

// Brings a match to its middle or its end, starts a new one with the "Снова" button and compares
// the call log, the state and the view's fields with what a new match must show. The helpers work
// in a fixed order: pressAgain scripts the draws before the click, because the set-up inside it
// consumes them, and empties both logs so that only the click's own effects are compared. Points,
// the user's choice and the waiting question must go, while the last hit's question, the last
// clicked cell and the bank must stay.
class NewMatch : public MatchFixture {
protected:
    // Player 1 scores once, then answers wrong; player 2 hits and is choosing
    // variant 2 of a question that waits.
    void playIntoTheMiddle()
    {
        rules.shoot(cellAt(1, 1, 1));
        answer(rightVariantOf(1));
        rules.shoot(cellAt(1, 1, 2));
        answer(wrongVariantOf(2));
        rules.shoot(cellAt(2, 1, 1));
        // Set by hand in place of a user's click; without it the later check for 0 would pass even
        // if nothing had cleared the choice.
        view.checked = 2;
        ASSERT_EQ(state.AnswerPending, 1);
        ASSERT_EQ(view.mover, Player::Two);
        ASSERT_TRUE(view.variantsEnabled);
    }

    static std::vector<std::string> expectedCalls()
    {
        // The whole screen in its own order: cells, points, move, the
        // question's place, variants, "Снова".
        std::vector<std::string> calls;
        for (int cell = 1; cell <= 200; ++cell)
            calls.push_back("cell " + std::to_string(cell) + " free");
        for (const char* call : {"points 1 0", "points 2 0", "move 1", "uncheck", "question cleared", "variants off", "again off"})
            calls.push_back(call);
        return calls;
    }

    void pressAgain()
    {
        random.script(fixedMatchDraws());
        view.calls.clear();
        random.events.clear();
        rules.btnAgainClick();
        ASSERT_TRUE(random.finished());
    }
};

TEST_F(NewMatch, MidMatchResetsTheScreenInOrderAndHandsPlayerOneTheMove)
{
    playIntoTheMiddle();
    const auto bank = state.QuestionBank;

    pressAgain();

    EXPECT_EQ(view.calls, expectedCalls());
    EXPECT_EQ(random.events.front(), "reseed");
    expectFreshMatch(state);
    EXPECT_EQ(state.CurrentQuestion, 21) << "kept from the last hit";
    EXPECT_EQ(state.CurrentCell, cellAt(2, 1, 1)) << "kept from the last click";
    EXPECT_TRUE(state.QuestionBank == bank);
    EXPECT_EQ(view.checked, 0) << "no choice carried into the new match";
    EXPECT_FALSE(view.variantsEnabled) << "no question to answer";
}

TEST_F(NewMatch, PendingQuestionIsGoneAfterwards)
{
    playIntoTheMiddle();
    pressAgain();
    EXPECT_TRUE(answerLogged(2).empty());
    EXPECT_EQ(state.Points2, 0);
    EXPECT_NE(shootLogged(kOpenWaterCell), std::vector<std::string>{"hint answer first"});
}

TEST_F(NewMatch, AfterTheEndEveryCellCanBeShotAgain)
{
    // Twenty hits use up the ship cells of the right board and so end the match. Each hit opens a
    // question, so it is answered before the next shot.
    for (const int cell : fixedShipCells(2)) {
        rules.shoot(cell);
        answer(rightVariantOf(state.CurrentQuestion));
    }
    ASSERT_EQ(state.GameOn, 0);
    pressAgain();
    EXPECT_EQ(state.GameOn, 1);
    shootLogged(cellAt(2, 1, 1));
    // The cell was already hit in the finished match; 20 - 1 = 19 shows that this shot counted
    // anew.
    EXPECT_EQ(state.ShipCellsLeft2, 19);
    EXPECT_EQ(state.CurrentQuestion, 21);
}

} // namespace
} // namespace tarvella::testing
