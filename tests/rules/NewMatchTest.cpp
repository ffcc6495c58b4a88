// "Снова": a new match on the same bank, whatever the last one left behind.
#include "FreshMatch.h"
#include "MatchFixture.h"

namespace tarvella::testing {
namespace {

class NewMatch : public MatchFixture {
protected:
    // Player 1 scores once, hits again without answering, then misses; player 2
    // now has the move, a question is pending and variant 2 is checked.
    void playIntoTheMiddle()
    {
        rules.shoot(cellAt(1, 1, 1));
        answer(rightVariantOf(1));
        rules.shoot(cellAt(1, 1, 2));
        rules.shoot(kOpenWaterCell);
        view.checked = 2;
        ASSERT_EQ(state.AnswerPending, 1);
        ASSERT_TRUE(view.moveLabel[2]);
    }

    static std::vector<std::string> expectedCalls()
    {
        std::vector<std::string> calls{"points 1 Набрано очков 0", "points 2 Набрано очков 0",
                                       "moveLabel 1 on",           "moveLabel 2 off",
                                       "board 1 on",               "board 2 off",
                                       "question ",                "caption 1 Вариант 1",
                                       "caption 2 Вариант 2",      "caption 3 Вариант 3"};
        for (int cell = 1; cell <= 200; ++cell)
            calls.push_back("picture " + std::to_string(cell) + " free.bmp");
        calls.push_back("again off");
        return calls;
    }

    void pressAgain()
    {
        random.script(knownMatchDraws());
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
    const auto variantsEnabled = view.variantEnabled;

    pressAgain();

    EXPECT_EQ(view.calls, expectedCalls());
    EXPECT_EQ(random.events.front(), "reseed");
    expectFreshMatch(state);
    EXPECT_EQ(state.CurrentQuestion, 2) << "kept from the last hit";
    EXPECT_EQ(state.CurrentCell, kOpenWaterCell) << "kept from the last click";
    EXPECT_TRUE(state.QuestionBank == bank);
    EXPECT_EQ(view.checked, 2);
    EXPECT_EQ(view.variantEnabled, variantsEnabled);
}

TEST_F(NewMatch, PendingQuestionIsGoneAfterwards)
{
    playIntoTheMiddle();
    pressAgain();
    EXPECT_TRUE(answerLogged(2).empty());
    EXPECT_EQ(state.Points1, 0);
}

TEST_F(NewMatch, AfterTheEndEveryCellCanBeShotAgain)
{
    for (const int cell : knownShipCells(2))
        rules.shoot(cell);
    ASSERT_EQ(state.GameOn, 0);
    pressAgain();
    EXPECT_EQ(state.GameOn, 1);
    shootLogged(cellAt(2, 1, 1));
    EXPECT_EQ(state.ShipCellsLeft2, 19);
    EXPECT_EQ(state.CurrentQuestion, 21);
}

} // namespace
} // namespace tarvella::testing
