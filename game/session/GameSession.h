// The game's session: the match value, its rules, the bank in play and the keeper of the running match.
#pragma once

#include "Clock.h"
#include "GameRules.h"
#include "GameView.h"
#include "KeptMatch.h"
#include "MatchKeeper.h"
#include "MatchState.h"
#include "RandomSource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvella {

// Owns what a run of the game is about: the match state with its bank, the
// rules that act on it, where the bank came from and the keeper that writes
// the running match after every step. The window turns clicks into calls of
// it and shows what its rules report; it holds no fact of the match itself.
class GameSession {
public:
    // keptFile: where the running match is kept between runs ("" keeps nothing).
    GameSession(GameView& view, std::unique_ptr<RandomSource> random, std::unique_ptr<Clock> clock,
                std::string keptFile);

    // What a step of the match taken back was.
    struct TakenBack {
        enum class Kind { Shot, Answer } kind = Kind::Shot;
        int cell = 0;     // the cell shot at, for a shot
        int question = 0; // the question answered, for an answer
    };

    // A step of the match that the teacher may take back: a shot, or a
    // judged answer (time's up included). Steps that change neither a cell
    // nor the record (a refused click, «Выберите ответ») are no steps.
    void shoot(int cell);
    void answer(int chosenVariant);
    void checkAnswerTime();
    // Takes back the last step of this match: the match is again exactly as
    // it was before it. Nothing when no step is left.
    std::optional<TakenBack> undo();
    bool canUndo() const { return !history_.empty(); }
    // A new match, another bank, a match put back: a history of its own.
    void newMatch();
    void resume(const KeptMatch& match);
    void forgetHistory() { history_.clear(); }

    GameRules& rules() { return rules_; }
    const GameRules& rules() const { return rules_; }
    const MatchState& state() const { return state_; }

    // Reads the bank whole from a file (throws qb::FileError, the bank in
    // play kept); absolutePath names it in the kept match.
    void loadBank(const std::string& path, const std::string& absolutePath);
    // A bank read whole from elsewhere, and how the kept match names it.
    void takeBank(const qb::QuestionBank& bank, const KeptBank& kept);
    // The bank in play: its absolute path ("" before one is loaded) and checksum.
    const KeptBank& bank() const { return bank_; }

    // What the last run kept, checked against its bank.
    KeptMatchLook lookForKeptMatch(const MatchKeeper::BankChecksum& checksumOf) const;
    // Forgets the kept match. Throws qb::FileError.
    void forgetKeptMatch() { keeper_.forget(); }
    // Writes the running match as it stands, when it is worth keeping and
    // changed since; says whether a link had to be removed first. Throws
    // qb::FileError.
    MatchKeeper::Kept keep();
    const MatchKeeper& keeper() const { return keeper_; }

private:
    MatchState state_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Clock> clock_;
    GameRules rules_;
    template <typename Step>
    void step(Step&& play);

    MatchKeeper keeper_;
    KeptBank bank_;
    // The match before each step of it, the last step last.
    std::vector<Match> history_;
};

} // namespace tarvella
