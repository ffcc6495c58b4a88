// What the players are told of a kept match: the offer at start and why one is not offered.
#pragma once

#include "KeptMatch.h"
#include "MatchKeeper.h"
#include "TeamNames.h"

#include <string>

namespace qb {
class FileError;
}

namespace tarvella {

// "Продолжить прерванную игру? Счёт 3 : 2, ход игрока 2."; with named teams
// "Продолжить прерванную игру? Синие — Красные, счёт 3 : 2, ход: Красные."
std::string keptMatchQuestion(const KeptMatch& match, const TeamNames& names = {});

// The one line a start says of a kept match it does not offer: its bank is
// gone or changed, or the file is not to be trusted; "" for Nothing and Match.
std::string keptMatchDropLine(const KeptMatchLook& look, const std::string& keptFile);

// The running match could not be kept.
std::string keepFailureSentence(const qb::FileError& error, const std::string& keptFile);

} // namespace tarvella
