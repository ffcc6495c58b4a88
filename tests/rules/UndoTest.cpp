// The teacher's correction through the session: each kind of step taken back to the match before it, to the start.
#include "CaseName.h"
#include "GameSession.h"
#include "MatchFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace tarvella::testing {
namespace {

using namespace std::chrono_literals;

// A session on the fixed fleet and the fixture's bank, with its clock at hand.
struct Session {
    // Hands random and clock to the session, gives it a bank, then queues the scripted draws that
    // newMatch uses to place the fixed fleet, so the script has to come before newMatch. The calls
    // logged by the setup are dropped at the end.
    Session()
    {
        auto scripted = std::make_unique<ScriptedRandom>();
        // The plain pointer is taken before the move, which empties the unique_ptr. The session
        // owns the object from then on, so the pointer holds no longer than the session does; the
        // clock is handled the same way.
        random = scripted.get();
        auto stepped = std::make_unique<SteppedClock>();
        clock = stepped.get();
        session = std::make_unique<GameSession>(view, std::move(scripted), std::move(stepped), "");
        qb::QuestionBank bank;
        for (int n = 1; n <= qb::kQuestionCount; ++n) {
            bank[n].QuestionText = "Вопрос " + std::to_string(n);
            bank[n].Variant1 = std::to_string(n) + ".1";
            bank[n].Variant2 = std::to_string(n) + ".2";
            bank[n].Variant3 = std::to_string(n) + ".3";
            bank[n].RightVariant = KnownMatch::rightVariantOf(n);
        }
        // The cell left[2] holds question 3, so a hit there leaves no answer pending. The
        // unfilled_hit row and the check in hitAllButLast rest on this.
        bank[3].QuestionText.clear(); // nothing to ask
        session->takeBank(bank, {});
        random->script(fixedMatchDraws());
        session->newMatch();
        view.calls.clear();
    }

    const MatchState& state() const { return session->state(); }

    RecordingView view;
    ScriptedRandom* random = nullptr;
    SteppedClock* clock = nullptr;
    // Declared after the view, so it is destroyed first, while the view passed to it still exists.
    std::unique_ptr<GameSession> session;
};

struct StepCase {
    const char* name;
    std::function<void(Session&)> before; // brings the match to where the step is taken
    std::function<void(Session&)> step;
    GameSession::TakenBack::Kind kind;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

const auto left = fixedShipCells(1);

void nothing(Session&) {}
void hitFirst(Session& s) { s.session->shoot(left[0]); }
// Leaves one ship cell on the left board. Cell i holds question i + 1; for i = 2 nothing is
// pending after the shot, so no answer is given there.
void hitAllButLast(Session& s)
{
    for (std::size_t i = 0; i + 1 < left.size(); ++i) {
        s.session->shoot(left[i]);
        if (s.state().AnswerPending)
            s.session->answer(KnownMatch::rightVariantOf(static_cast<int>(i) + 1));
    }
}

const std::vector<StepCase>& stepCases()
{
    using K = GameSession::TakenBack::Kind;
    static const std::vector<StepCase> table = {
        {"miss", nothing, [](Session& s) { s.session->shoot(kOpenWaterCell); }, K::Shot},
        {"hit", nothing, hitFirst, K::Shot},
        {"right_answer", hitFirst, [](Session& s) { s.session->answer(KnownMatch::rightVariantOf(1)); }, K::Answer},
        {"wrong_answer", hitFirst, [](Session& s) { s.session->answer(KnownMatch::wrongVariantOf(1)); }, K::Answer},
        {"unfilled_hit", [](Session& s) { s.session->shoot(left[0]); s.session->answer(KnownMatch::rightVariantOf(1)); s.session->shoot(left[1]); s.session->answer(KnownMatch::rightVariantOf(2)); },
         [](Session& s) { s.session->shoot(left[2]); }, K::Shot},
        {"last_hit", hitAllButLast, [](Session& s) { s.session->shoot(left.back()); }, K::Shot},
        {"last_answer",
         [](Session& s) {
             hitAllButLast(s);
             s.session->shoot(left.back());
         },
         [](Session& s) { s.session->answer(KnownMatch::rightVariantOf(20)); }, K::Answer},
        {"time_up",
         [](Session& s) {
             s.session->rules().setAnswerTime(30s);
             hitFirst(s);
         },
         [](Session& s) {
             s.clock->step(30s);
             s.session->checkAnswerTime();
         },
         K::Answer},
    };
    return table;
}

class UndoEachStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(UndoEachStep, PutsBackTheMatchAsItWasBeforeIt)
{
    Session s;
    GetParam().before(s);
    // Copies just the Match part of the state, which is what undo is compared on; the screen is
    // checked through the separate copies below.
    const Match before = s.state();
    const auto look = s.view.look;
    const auto points = s.view.points;
    const auto mover = s.view.mover;
    const std::string line = s.view.questionLine;
    const bool again = s.view.againOffered;
    GetParam().step(s);
    // A step without effect would make the comparisons after undo meaningless, so the row stops
    // here.
    ASSERT_FALSE(static_cast<const Match&>(s.state()) == before) << "the step changed nothing";

    const auto taken = s.session->undo();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->kind, GetParam().kind);
    EXPECT_TRUE(static_cast<const Match&>(s.state()) == before);
    // And the screen shows it so.
    EXPECT_EQ(s.view.look, look);
    EXPECT_EQ(s.view.points, points);
    EXPECT_EQ(s.view.mover, mover);
    EXPECT_EQ(s.view.questionLine, line);
    EXPECT_EQ(s.view.againOffered, again);
    // Follows from the restored match: undoing an answer brings back a waiting question with its
    // variants enabled, while undoing a shot returns to a moment with nothing to answer.
    EXPECT_EQ(s.view.variantsEnabled, before.AnswerPending == 1);
}

INSTANTIATE_TEST_SUITE_P(Table, UndoEachStep, ::testing::ValuesIn(stepCases()), testcases::ByName());

TEST(Undo, StepByStepBackToTheStartOfTheMatchAndNoFurther)
{
    Session s;
    // Holds the match after each step, with the start at index 0: six steps make seven entries.
    std::vector<Match> seen{s.state()};
    const auto play = [&](const std::function<void()>& step) {
        step();
        seen.push_back(s.state());
    };
    play([&] { s.session->shoot(kOpenWaterCell); });             // player 1 misses
    play([&] { s.session->shoot(fixedShipCells(2)[0]); });       // player 2 hits
    play([&] { s.session->answer(KnownMatch::wrongVariantOf(21)); });
    play([&] { s.session->shoot(left[0]); });
    play([&] { s.session->answer(KnownMatch::rightVariantOf(1)); });
    // A refused click and "Выберите ответ" are no steps.
    s.session->shoot(left[0]);
    // This hit is a step of its own and its state is stored by hand. It leaves a question waiting,
    // so the answer 0 below is given while there is something to judge.
    s.session->shoot(left[1]);
    seen.push_back(s.state());
    s.session->answer(0);

    // Begins one before the newest entry, which is the present match, and walks to the start: six
    // undos, the first landing on step 5 and the last on step 0.
    for (auto it = seen.rbegin() + 1; it != seen.rend(); ++it) {
        ASSERT_TRUE(s.session->canUndo());
        s.session->undo();
        EXPECT_TRUE(static_cast<const Match&>(s.state()) == *it) << "back to step " << (seen.rend() - it - 1);
    }
    EXPECT_FALSE(s.session->canUndo());
    EXPECT_FALSE(s.session->undo().has_value());
    EXPECT_TRUE(s.state().Record.empty());
}

TEST(Undo, ANewMatchOrAnotherBankStartsAHistoryOfItsOwn)
{
    Session s;
    s.session->shoot(kOpenWaterCell);
    ASSERT_TRUE(s.session->canUndo());
    // The second newMatch draws a fleet again, so the script is queued again before it.
    s.random->script(fixedMatchDraws());
    s.session->newMatch();
    EXPECT_FALSE(s.session->canUndo());
    s.session->shoot(kOpenWaterCell);
    s.session->takeBank(qb::QuestionBank{}, {});
    EXPECT_FALSE(s.session->canUndo());
}

TEST(AnswerTime, RunsOutByTheClockAsAWrongAnswerThatPassesTheMove)
{
    Session s;
    s.session->rules().setAnswerTime(30s);
    EXPECT_FALSE(s.session->rules().answerTimeLeft().has_value()) << "nothing waits";
    s.session->shoot(left[0]);
    EXPECT_EQ(s.session->rules().answerTimeLeft(), 30'000ms);
    // One millisecond short of 30 000 keeps the question open; the next one brings the time left
    // to 0, which already counts as run out.
    s.clock->step(29'999ms);
    s.session->checkAnswerTime();
    EXPECT_EQ(s.state().AnswerPending, 1) << "a moment is left";
    EXPECT_EQ(s.session->rules().answerTimeLeft(), 1ms);
    s.clock->step(1ms);
    s.view.calls.clear();
    s.session->checkAnswerTime();
    EXPECT_EQ(s.state().AnswerPending, 0);
    EXPECT_EQ(s.state().Mover, Player::Two);
    EXPECT_EQ(s.state().Points1, 0);
    // The record keeps a timeout apart from a wrong answer, although both give no point and pass
    // the move.
    EXPECT_EQ(s.state().Record.back().judgement, Judgement::TimeUp);
    EXPECT_EQ(s.view.calls.back(), "cue miss");
    EXPECT_EQ(s.view.questionLine, "Вопрос 1") << "the question stays in sight";
    EXPECT_FALSE(s.session->rules().answerTimeLeft().has_value()) << "the clock stops at the judging";

    // An answer in time stops it too; with no limit nothing ever runs out.
    s.session->shoot(fixedShipCells(2)[0]);
    s.session->answer(KnownMatch::rightVariantOf(21));
    EXPECT_FALSE(s.session->rules().answerTimeLeft().has_value());
    // Zero means no limit, not an immediate timeout.
    s.session->rules().setAnswerTime(0s);
    s.session->shoot(fixedShipCells(2)[1]);
    s.clock->step(1h);
    s.session->checkAnswerTime();
    EXPECT_EQ(s.state().AnswerPending, 1);
}

// GameOn falls to 0 with the last ship cell, but matchUnderWay stays true while that cell's
// question waits and turns false once it is answered.
TEST(AgainAtTheEnd, IsAskedForWhileTheLastQuestionWaitsNotOnceItIsJudged)
{
    Session s;
    hitAllButLast(s);
    s.session->shoot(left.back());
    ASSERT_EQ(s.state().GameOn, 0);
    EXPECT_TRUE(s.session->rules().matchUnderWay()) << "the last question is still to answer";
    s.session->answer(KnownMatch::rightVariantOf(20));
    EXPECT_FALSE(s.session->rules().matchUnderWay());
}

} // namespace
} // namespace tarvella::testing
