// Who leads, whether the match is over, and the statistics window's outcome line.
#pragma once

#include "GameView.h"
#include "TeamNames.h"

#include <string>

namespace tarvella {

enum class Leader { Player1, Player2, Level };

// Who is ahead on these figures: more points first; on equal points, more
// hits; otherwise neither.
Leader leaderOf(const Statistics& statistics);

// The match is over once either board has all its ship cells hit.
bool matchOver(const Statistics& statistics);

// The line the statistics window adds under the figures: the winner, or a
// draw, once the match is over; who leads while it goes on. Named teams are
// named: "Победа: Синие", "Впереди: Синие".
std::string outcomeLine(const Statistics& statistics, const TeamNames& names = {});

// Why that side is ahead when the points alone do not say it: "Очков поровну
// — больше попаданий у игрока N" where equal points leave it to the hits
// ("Очков поровну — больше попаданий: Синие" with the teams named); ""
// otherwise.
std::string outcomeReason(const Statistics& statistics, const TeamNames& names = {});

} // namespace tarvella
