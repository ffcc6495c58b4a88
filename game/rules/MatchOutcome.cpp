#include "MatchOutcome.h"

#include "MatchState.h"

namespace tarvella {

Leader leaderOf(const Statistics& statistics)
{
    if (statistics.points1 != statistics.points2)
        return statistics.points1 > statistics.points2 ? Leader::Player1 : Leader::Player2;
    if (statistics.hits1 != statistics.hits2)
        return statistics.hits1 > statistics.hits2 ? Leader::Player1 : Leader::Player2;
    return Leader::Level;
}

bool matchOver(const Statistics& statistics)
{
    return statistics.hits1 >= kShipCellsPerBoard || statistics.hits2 >= kShipCellsPerBoard;
}

std::string outcomeLine(const Statistics& statistics)
{
    const Leader leader = leaderOf(statistics);
    if (matchOver(statistics)) {
        switch (leader) {
        case Leader::Player1:
            return "Победил игрок 1!";
        case Leader::Player2:
            return "Победил игрок 2!";
        case Leader::Level:
            return "Ничья!";
        }
    }
    switch (leader) {
    case Leader::Player1:
        return "Впереди игрок 1";
    case Leader::Player2:
        return "Впереди игрок 2";
    case Leader::Level:
        break;
    }
    return "Пока поровну";
}

} // namespace tarvella
