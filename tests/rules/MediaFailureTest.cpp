// A picture or sound that fails never cuts a rule short: the rule ends exactly
// as it would have, and one error box follows.
#include "CaseName.h"
#include "MatchFixture.h"
#include "MediaFailures.h"

#include <functional>
#include <ostream>

namespace tarvella::testing {
namespace {

// One rule step to run twice, with and without failures. `prepare` brings both matches to the same
// point before a failure is armed, so only `act` can meet one. The entries of `failing` are
// spelled as `failOn` takes them, such as "cell hit" for a picture or "cue hit" for a sound.
struct FailureCase {
    const char* name;
    std::function<void(KnownMatch&)> prepare;
    std::function<void(KnownMatch&)> act;
    std::vector<std::string> failing;
    std::string report; // "" when nothing is to be reported
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// Takes the text from the view that throws it, so the expected reports cannot drift from the real
// messages.
std::string failed(const std::string& name) { return RecordingView::failureMessage(name); }

void nothing(KnownMatch&) {}

void hitQuestionOne(KnownMatch& m)
{
    m.rules.shoot(cellAt(1, 1, 1));
}

// Stops one cell short of a cleared board. Each hit is answered before the next shot, so no
// question is left pending; `i + 1 < size` also keeps an empty list from wrapping around.
void sinkAllButTheLast(KnownMatch& m)
{
    const auto cells = fixedShipCells(1);
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        m.rules.shoot(cells[i]);
        m.answer(KnownMatch::rightVariantOf(m.state.CurrentQuestion));
    }
}

void shootTheLast(KnownMatch& m)
{
    m.rules.shoot(fixedShipCells(1).back());
}

void answerRight(KnownMatch& m)
{
    m.answer(KnownMatch::rightVariantOf(m.state.CurrentQuestion));
}

// The new match places its ships from the random source again, so the draws must be scripted
// before the click. Both matches get the same draws, or their boards would differ for reasons
// unrelated to the failure.
void pressAgain(KnownMatch& m)
{
    m.random.script(fixedMatchDraws());
    m.rules.btnAgainClick();
}

class MediaFailure : public ::testing::TestWithParam<FailureCase> {};

// Compares two matches that differ only in the armed failures, so the clean one supplies the
// expectation and no call list is written by hand.
TEST_P(MediaFailure, RuleCompletesAndReportsOnce)
{
    const auto& c = GetParam();
    KnownMatch clean;
    KnownMatch broken;
    c.prepare(clean);
    c.prepare(broken);
    for (const auto& file : c.failing)
        broken.view.failOn(file);
    // Drops what `prepare` logged, leaving only the calls of `act` to compare.
    clean.view.calls.clear();
    broken.view.calls.clear();

    c.act(clean);
    c.act(broken);

    // The failed call is expected in the log as well, at its usual place, with the error as the
    // very last line. A report made halfway through the rule would fail here.
    auto expected = clean.view.calls;
    if (!c.report.empty())
        expected.push_back("error " + c.report);
    EXPECT_EQ(broken.view.calls, expected);
    EXPECT_TRUE(sameState(broken.state, clean.state));
    EXPECT_EQ(broken.view.errors.size(), c.report.empty() ? 0u : 1u);
    // The cells' looks are left out of the comparison, since a failed picture rightly leaves the
    // two views different there.
    EXPECT_EQ(broken.view.questionLine, clean.view.questionLine);
    EXPECT_EQ(broken.view.question, clean.view.question);
    EXPECT_EQ(broken.view.mover, clean.view.mover);
    EXPECT_EQ(broken.view.points, clean.view.points);
    EXPECT_EQ(broken.view.againOffered, clean.view.againOffered);
}

// Two different failures in one step share a box, joined by ".\n". The last case arms only steps
// that a hit does not reach, so it expects no box.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, MediaFailure,
    ::testing::Values(
        FailureCase{"HitPicture", nothing, hitQuestionOne, {"cell hit"}, failed("cell hit")},
        FailureCase{"HitSound", nothing, hitQuestionOne, {"cue hit"}, failed("cue hit")},
        FailureCase{"HitPictureAndSound", nothing, hitQuestionOne, {"cell hit", "cue hit"},
                    failed("cell hit") + ".\n" + failed("cue hit")},
        FailureCase{"LastHitPicture", sinkAllButTheLast, shootTheLast, {"cell hit"}, failed("cell hit")},
        FailureCase{"MissPicture", nothing, [](KnownMatch& m) { m.rules.shoot(kHaloCell); }, {"cell water"},
                    failed("cell water")},
        FailureCase{"MissSound", nothing, [](KnownMatch& m) { m.rules.shoot(kOpenWaterCell); }, {"cue miss"},
                    failed("cue miss")},
        FailureCase{"RightAnswerSound", hitQuestionOne, answerRight, {"cue right"}, failed("cue right")},
        FailureCase{"RightAnswerPicture", hitQuestionOne, answerRight, {"cell answered"}, failed("cell answered")},
        FailureCase{"NewMatchPictures", hitQuestionOne, pressAgain, {"cell free"}, failed("cell free")},
        FailureCase{"UnusedFileMissing", nothing, hitQuestionOne, {"cell free", "cue miss"}, ""}),
    testcases::ByName());

// The look stays at the hit picture, yet the point for the answer is still given.
TEST(MediaFailure, FailedPictureLeavesTheCellAsItWas)
{
    KnownMatch m;
    m.rules.shoot(cellAt(1, 1, 1));
    m.view.failOn("cell answered");
    m.answer(KnownMatch::rightVariantOf(1));
    EXPECT_EQ(m.view.look[std::size_t(cellAt(1, 1, 1))], CellLook::Hit);
    EXPECT_EQ(m.state.Points1, 1);
}

TEST(MediaFailure, FailedHitStillLeavesItsQuestionToAnswer)
{
    // Without completing the rule, "Стрелять" would judge a question nobody saw.
    KnownMatch m;
    // Question 1 is settled first, so player 1 already holds a point. Cell (1,1) of the right
    // board is number 21, whose right variant is 21 % 3 + 1 = 1; its point must go to player 2 and
    // leave player 1 at 1.
    m.rules.shoot(cellAt(1, 1, 1));
    m.answer(KnownMatch::rightVariantOf(1));
    m.view.failOn("cell hit");
    m.view.failOn("cue hit");
    m.rules.shoot(cellAt(2, 1, 1));
    EXPECT_EQ(m.state.CurrentQuestion, 21);
    EXPECT_EQ(m.view.questionLine, "Вопрос 21");
    m.answer(KnownMatch::rightVariantOf(21));
    EXPECT_EQ(m.state.Points2, 1);
    EXPECT_EQ(m.state.Points1, 1);
}

TEST(MediaFailure, AHitCutShortBeforeItsQuestionShowsLeavesNothingToWaitFor)
{
    // A fault that no picture or sound step catches ends the hit before its
    // question is on screen: nothing may then refuse the shots that follow.
    KnownMatch m;
    m.view.questionBreaks = true;
    EXPECT_THROW(m.rules.shoot(cellAt(1, 1, 1)), std::runtime_error);
    EXPECT_EQ(m.state.AnswerPending, 0);
    // The hit itself stands: the ship cell was counted off, 20 to 19, before the question broke.
    EXPECT_EQ(m.state.ShipCellsLeft1, 19);
    m.view.questionBreaks = false;

    m.view.checked = KnownMatch::rightVariantOf(1);
    EXPECT_TRUE(m.answerLogged(m.view.checked).empty()) << "the dropped answer is not judged";
    EXPECT_EQ(m.state.Points1, 0);
    m.shootLogged(cellAt(1, 1, 2));
    EXPECT_EQ(m.state.CurrentQuestion, 2) << "the next shot is taken";
    EXPECT_EQ(m.view.questionLine, "Вопрос 2");
    m.answer(KnownMatch::rightVariantOf(2));
    // The single point comes from question 2; the dropped question 1 adds nothing.
    EXPECT_EQ(m.state.Points1, 1);
}

struct JoinCase {
    std::vector<std::string> messages;
    std::string report;
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.messages.size() << " messages"; }

class FailureMessage : public ::testing::TestWithParam<JoinCase> {};

TEST_P(FailureMessage, DistinctMessagesOneALineWithoutTheFinalFullStop)
{
    const auto& c = GetParam();
    MediaFailures failures;
    // Each message is thrown through its own `attempt`, as separate pictures and sounds would fail
    // within one rule.
    for (const auto& message : c.messages)
        failures.attempt([&] { throw MediaError(message); });
    RecordingView view;
    failures.reportTo(view);
    if (c.report.empty()) {
        EXPECT_TRUE(view.errors.empty());
    } else {
        EXPECT_EQ(view.errors, std::vector<std::string>{c.report});
    }
}

// Repeats collapse even when not adjacent, keeping first-seen order: A, B, A, C gives three lines.
// "A." followed by "B" shows that a message's own full stop is not doubled when joined.
INSTANTIATE_TEST_SUITE_P(Table, FailureMessage,
                         ::testing::Values(JoinCase{{}, ""}, JoinCase{{"A"}, "A"}, JoinCase{{"A", "A", "A"}, "A"},
                                           JoinCase{{"A", "B"}, "A.\nB"}, JoinCase{{"A.", "B"}, "A.\nB"},
                                           JoinCase{{"A", "B", "A", "C"}, "A.\nB.\nC"}));

// Only media errors are collected. Another exception reaches the caller and leaves no entry
// behind, so a programming fault cannot pass for a missing file.
TEST(FailureMessage, OtherExceptionsAreNotSwallowed)
{
    MediaFailures failures;
    EXPECT_THROW(failures.attempt([] { throw std::logic_error("a fault of ours"); }), std::logic_error);
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace tarvella::testing
