// Questions a bank left unfilled and a game with no bank yet: nobody is ever
// judged wrong for them, and no shot is taken before a bank is loaded.
#include "CaseName.h"
#include "MatchFixture.h"

#include <functional>
#include <ostream>

namespace tarvella::testing {
namespace {

constexpr int kQuestion2Cell = cellAt(1, 1, 2);
constexpr int kQuestion3Cell = cellAt(1, 1, 3);

struct UnfilledCase {
    const char* name;
    std::function<void(qb::GameQuestion&)> spoil;
};

void PrintTo(const UnfilledCase& c, std::ostream* out) { *out << c.name; }

class Unfilled : public MatchFixture, public ::testing::WithParamInterface<UnfilledCase> {
protected:
    // The hit stands, the shooter keeps the move without a point, the line says why.
    void expectPassedOver()
    {
        EXPECT_EQ(state.AnswerPending, 0);
        EXPECT_EQ(state.Points1, 0);
        EXPECT_EQ(view.questionLine, "unfilled 2");
        EXPECT_EQ(view.question, std::nullopt) << "no question to answer on screen";
        EXPECT_FALSE(view.variantsEnabled);
        EXPECT_EQ(view.mover, Player::One);
        EXPECT_EQ(state.Mover, Player::One);
        EXPECT_TRUE(view.answerResults.empty()) << "judged: " << view.answerResults.front();
        EXPECT_EQ(view.points[1], 0);
    }
};

TEST_P(Unfilled, AHitOnItCountsAndKeepsTheMoveWithoutAJudgement)
{
    GetParam().spoil(state.QuestionBank[2]);
    rules.shoot(kQuestion2Cell);
    EXPECT_EQ(state.ShipCellsLeft1, 19);
    EXPECT_EQ(state.CellFree[kQuestion2Cell], 0);
    EXPECT_EQ(view.look[kQuestion2Cell], CellLook::Hit);
    EXPECT_EQ(state.CurrentQuestion, 2);
    expectPassedOver();

    // Nothing waits: "Стрелять" does nothing, and the next hit asks as ever.
    answer(1);
    expectPassedOver();
    rules.shoot(kQuestion3Cell);
    EXPECT_EQ(view.questionLine, "Вопрос 3");
    EXPECT_EQ(state.AnswerPending, 1);
}

TEST_P(Unfilled, ABankOpenedWhileTheQuestionWaitsLeavesItUnjudged)
{
    rules.shoot(kQuestion2Cell);
    ASSERT_EQ(state.AnswerPending, 1);
    GetParam().spoil(state.QuestionBank[2]); // as the new bank holds it
    answer(KnownMatch::rightVariantOf(2));
    expectPassedOver();
    EXPECT_EQ(view.checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Banks, Unfilled,
    ::testing::Values(UnfilledCase{"EmptyQuestion", [](qb::GameQuestion& q) { q.QuestionText.clear(); }},
                      UnfilledCase{"SpacesOnly", [](qb::GameQuestion& q) { q.QuestionText = "  \t "; }},
                      UnfilledCase{"NoRightVariant", [](qb::GameQuestion& q) { q.RightVariant = 0; }},
                      UnfilledCase{"RightVariant4", [](qb::GameQuestion& q) { q.RightVariant = 4; }},
                      UnfilledCase{"RightVariant255", [](qb::GameQuestion& q) { q.RightVariant = 255; }},
                      UnfilledCase{"RightVariantWithoutText",
                                   [](qb::GameQuestion& q) {
                                       q.RightVariant = 1;
                                       q.Variant1.clear();
                                   }}),
    testcases::ByName());

TEST_F(MatchFixture, AnEmptyWrongVariantStillLeavesTheQuestionToBeJudged)
{
    state.QuestionBank[2].Variant1.clear(); // right is 3
    rules.shoot(kQuestion2Cell);
    answer(1);
    EXPECT_EQ(view.answerResults, std::vector<std::string>{"wrong 2.3"});
}

class NoBank : public MatchFixture {
protected:
    void SetUp() override
    {
        state.BankLoaded = 0;
        rules.showBankMissing();
        view.calls.clear();
    }
};

TEST_F(NoBank, NoShotIsTakenAndTheLineSaysHowToGetABank)
{
    const MatchState before = state;
    for (int cell : {kQuestion2Cell, kOpenWaterCell, cellAt(2, 1, 1)}) {
        EXPECT_EQ(shootLogged(cell), std::vector<std::string>{"hint open bank first"});
        EXPECT_EQ(view.questionLine, "bank missing");
        EXPECT_TRUE(sameState(state, before));
    }
    // A new match keeps saying it.
    random.script(fixedMatchDraws());
    rules.btnAgainClick();
    EXPECT_EQ(view.questionLine, "bank missing");
}

TEST_F(NoBank, ABankTakenWholeClearsTheLineAndTheBoardsPlay)
{
    rules.showBankMissing();
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        bank[n].QuestionText = "Новый " + std::to_string(n);
        bank[n].Variant3 = "да";
        bank[n].RightVariant = 3;
    }
    rules.takeQuestionBank(bank);
    EXPECT_EQ(state.BankLoaded, 1);
    EXPECT_EQ(view.questionLine, "cleared");
    rules.shoot(kQuestion2Cell);
    EXPECT_EQ(view.questionLine, "Новый 2");
    answer(3);
    EXPECT_EQ(state.Points1, 1);
    // Once there is a bank the line is the match's own.
    rules.showBankMissing();
    EXPECT_EQ(view.questionLine, "Новый 2");
}

} // namespace
} // namespace tarvella::testing
