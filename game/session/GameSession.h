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
#include <string>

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
    // changed since. Throws qb::FileError.
    void keep();
    const MatchKeeper& keeper() const { return keeper_; }

private:
    MatchState state_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Clock> clock_;
    GameRules rules_;
    MatchKeeper keeper_;
    KeptBank bank_;
};

} // namespace tarvella
