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
// gone or changed, the file is not to be trusted or cannot be read, something
// else or a link had its name, another copy of the game keeps its own, or
// its folder cannot be used; "" for Nothing and Match.
std::string keptMatchDropLine(const KeptMatchLook& look, const std::string& keptFile);

// A link was found at the kept file's name during the match: removed, and
// the match kept in a file of its own there.
std::string keptLinkRemovedSentence(const std::string& keptFile);

// The running match could not be kept.
std::string keepFailureSentence(const qb::FileError& error, const std::string& keptFile);

} // namespace tarvella
