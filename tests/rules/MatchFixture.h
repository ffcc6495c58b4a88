// A match set up on the fixed fleet with a recording view, for the rules' tests.
#pragma once

#include "FleetDraws.h"
#include "GameRules.h"
#include "MatchState.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "SteppedClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tarvella::testing {

// A match set up on the fixed fleet, with a bank whose question n reads
// "Вопрос n" and has the right variant n % 3 + 1. The view's log starts empty.
struct KnownMatch {
    KnownMatch()
    {
        for (int n = 1; n <= qb::kQuestionCount; ++n) {
            auto& question = state.QuestionBank[n];
            question.QuestionText = "Вопрос " + std::to_string(n);
            question.Variant1 = std::to_string(n) + ".1";
            question.Variant2 = std::to_string(n) + ".2";
            question.Variant3 = std::to_string(n) + ".3";
            question.RightVariant = static_cast<std::uint8_t>(rightVariantOf(n));
        }
        state.BankLoaded = 1;
        random.script(fixedMatchDraws());
        rules.SetUpMatch();
        if (!random.finished())
            throw std::logic_error("the fixed fleet left draws unused");
        view.calls.clear();
    }

    static int rightVariantOf(int question) { return question % 3 + 1; }
    static int wrongVariantOf(int question) { return rightVariantOf(question) % 3 + 1; }

    void answer(int variant)
    {
        view.checked = variant;
        rules.btnBombClick(variant);
    }

    // Shoots and returns only the calls that shot made.
    std::vector<std::string> shootLogged(int cell)
    {
        view.calls.clear();
        rules.shoot(cell);
        return view.calls;
    }

    std::vector<std::string> answerLogged(int variant)
    {
        view.calls.clear();
        answer(variant);
        return view.calls;
    }

    MatchState state;
    RecordingView view;
    ScriptedRandom random;
    SteppedClock clock;
    GameRules rules{state, view, random, clock};
};

class MatchFixture : public ::testing::Test, public KnownMatch {};

// Every field of the match state, bank included (not the clock's time).
inline ::testing::AssertionResult sameState(const MatchState& a, const MatchState& b)
{
    auto fail = [](const char* field) { return ::testing::AssertionFailure() << field << " differs"; };
    if (!(a.Board1 == b.Board1)) return fail("Board1");
    if (!(a.Board2 == b.Board2)) return fail("Board2");
    if (a.NextShipNumber != b.NextShipNumber) return fail("NextShipNumber");
    if (a.ShipCellsLeft1 != b.ShipCellsLeft1) return fail("ShipCellsLeft1");
    if (a.ShipCellsLeft2 != b.ShipCellsLeft2) return fail("ShipCellsLeft2");
    if (a.GameOn != b.GameOn) return fail("GameOn");
    if (a.CellFree != b.CellFree) return fail("CellFree");
    if (a.AnswerPending != b.AnswerPending) return fail("AnswerPending");
    if (a.Points1 != b.Points1) return fail("Points1");
    if (a.Points2 != b.Points2) return fail("Points2");
    if (a.CurrentQuestion != b.CurrentQuestion) return fail("CurrentQuestion");
    if (a.CurrentCell != b.CurrentCell) return fail("CurrentCell");
    if (a.QuestionShown != b.QuestionShown) return fail("QuestionShown");
    if (a.Place != b.Place) return fail("Place");
    if (!(a.Shown == b.Shown)) return fail("Shown");
    if (a.Cells != b.Cells) return fail("Cells");
    if (a.Mover != b.Mover) return fail("Mover");
    if (a.AgainOffered != b.AgainOffered) return fail("AgainOffered");
    if (!(a.Record == b.Record)) return fail("Record");
    if (!(a.QuestionBank == b.QuestionBank)) return fail("QuestionBank");
    if (a.BankLoaded != b.BankLoaded) return fail("BankLoaded");
    return ::testing::AssertionSuccess();
}

// Lines the view sees for the common steps.
inline std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline std::vector<std::string> variantsSwitched(bool on)
{
    return {std::string("variants ") + (on ? "on" : "off")};
}

// The move handed from player `from` to the other one, the question left on screen.
inline std::vector<std::string> movePassed(int from)
{
    return {"move " + std::to_string(3 - from)};
}

// PassTurn from player `from` to the other one: the move, and the question cleared.
inline std::vector<std::string> turnPassed(int from)
{
    return {"move " + std::to_string(3 - from), "question cleared"};
}

// A hit's question put on screen: no variant checked, the texts, then the
// variants to choose from; the hit's cue follows.
inline std::vector<std::string> questionShown(int n)
{
    const std::string number = std::to_string(n);
    return concat({{"uncheck", "question Вопрос " + number + " | " + number + ".1 | " + number + ".2 | " + number + ".3"},
                   variantsSwitched(true)});
}

} // namespace tarvella::testing
