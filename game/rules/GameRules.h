// The rules of a match: they act on the match value and report what happened through the view.
#pragma once

#include "Clock.h"
#include "GameView.h"
#include "KeptMatch.h"
#include "MatchState.h"
#include "RandomSource.h"

#include <chrono>
#include <optional>
#include <string>

namespace tarvella {

class MediaFailures;

// The rules of a match. They act on the match state, show the match through
// the view after every step, and report in order what must happen in order
// (a cue, the answer's notice, the statistics, a hint); how it looks and
// sounds is the window's.
class GameRules {
public:
    GameRules(MatchState& state, GameView& view, RandomSource& random, const Clock& clock);

    void SetUpMatch();
    // Throws qb::FileError; the bank is replaced only when all 40 records were read.
    void LoadQuestionBank(const std::string& path);
    // A bank read whole from elsewhere (the one built into the game).
    void takeQuestionBank(const qb::QuestionBank& bank);
    // Until a bank is loaded the question line says how to get one.
    void showBankMissing();

    void shoot(int cell);      // a click on cell 1..200
    // A click on a board that takes no shot now (the one waiting, or either
    // once the match is over): says why.
    void boardRefusedClick(int board);
    // "Стрелять" with the variant checked on screen, 0 when none is.
    void btnBombClick(int chosenVariant);
    void btnAgainClick();      // "Снова"
    // "Снова" on screen, so that a new match can use a bank just chosen.
    void offerNewMatch();
    // A match that a new one would throw away: running and shot at, or its
    // last question still waiting for its answer.
    bool matchUnderWay() const;
    // Puts the match back as it stood before a step and shows it: the
    // teacher's correction. A question waiting again gets its whole time.
    void TakeBack(const Match& before);

    // Hands the move to the other player and clears the question's place.
    void PassTurn();

    Statistics statistics() const;
    // How long the question on screen has waited for its answer; zero when
    // none waits.
    std::chrono::milliseconds answerWaited() const;

    // The time a question may wait for its answer; zero for no limit.
    void setAnswerTime(std::chrono::seconds limit) { answerTime_ = limit; }
    std::chrono::seconds answerTime() const { return answerTime_; }
    // What is left of the answer's time while a question waits under a
    // limit; nothing otherwise.
    std::optional<std::chrono::milliseconds> answerTimeLeft() const;
    // Once the answer's time is up: the question is judged wrong, as time's
    // up, and the move passes. Nothing while there is time left or no limit.
    void checkAnswerTime();

    // The running match as it is kept, with the bank it is played on.
    KeptMatch keptMatch(const KeptBank& bank) const;
    // Puts a kept match back into the state and shows it whole, its bank
    // already loaded: fleets, pictures, points, move, the record and a
    // waiting question with no variant checked.
    void ResumeMatch(const KeptMatch& match);

    const MatchState& state() const { return state_; }

private:
    // Whether a question is on screen waiting for "Стрелять"; drops a
    // pending answer that has no question.
    bool questionWaits();
    // A question the bank left empty or without a right variant: the hit
    // stands, nobody answers, the move stays.
    void passOverUnfilled(int question, MediaFailures& failures);
    // Hands the move over; the question on screen stays.
    void passMove();
    void clearQuestion();
    // The last question asked, as the record holds it.
    AskedQuestion& lastAsked();
    void show(MediaFailures& failures);

    MatchState& state_;
    GameView& view_;
    RandomSource& random_;
    const Clock& clock_;
    std::chrono::seconds answerTime_{0};
};

} // namespace tarvella
