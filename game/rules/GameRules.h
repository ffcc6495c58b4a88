// The rules of a match: they act on the match state and report what happened through the view.
#pragma once

#include "GameView.h"
#include "KeptMatch.h"
#include "MatchState.h"
#include "RandomSource.h"

#include <string>

namespace tarvella {

// The rules of a match. They act on the match state and report what happened
// through the view; how it looks and sounds is the window's.
class GameRules {
public:
    GameRules(MatchState& state, GameView& view, RandomSource& random);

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
    // A match that a new one would throw away: running, and shot at.
    bool matchUnderWay() const;

    void EnableVariants();
    void DisableVariants();
    void PassTurn();

    Statistics statistics() const;

    // What the window shows beyond the state: the cells' pictures, "Снова",
    // and the question on screen word for word.
    struct Shown {
        std::array<CellLook, kCellCount + 1> pictures{};
        bool again = false;
        ShownQuestion question;
    };
    // The running match as it is kept: the state, with what the window shows
    // of it and the bank it is played on.
    KeptMatch keptMatch(const Shown& shown, const KeptBank& bank) const;
    // Puts a kept match back into the state and on screen, its bank already
    // loaded: fleets, pictures, points, move and a waiting question with no
    // variant checked. The cells it names no picture for are left as they are.
    void ResumeMatch(const KeptMatch& match);

    const MatchState& state() const { return state_; }

private:
    // Whether a question is on screen waiting for "Стрелять"; drops a
    // pending answer that has no question.
    bool questionWaits();
    // A question the bank left empty or without a right variant: the hit
    // stands, nobody answers, the move stays.
    void passOverUnfilled(int question);
    // Hands the move over; the question on screen stays.
    void passMove();
    // The last ship cell is hit: no board is to move any more.
    void endMatch();

    MatchState& state_;
    GameView& view_;
    RandomSource& random_;
};

} // namespace tarvella
