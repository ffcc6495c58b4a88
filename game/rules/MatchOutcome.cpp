// Compares the players' points and hits and words the outcome.
#include "MatchOutcome.h"

#include "MatchState.h"

namespace tarvella {

Leader leaderOf(const Statistics& statistics)
{
    // Hits are not looked at while points differ: 3 points with 1 hit lead 2 points with 5 hits.
    if (statistics.points1 != statistics.points2)
        return statistics.points1 > statistics.points2 ? Leader::Player1 : Leader::Player2;
    if (statistics.hits1 != statistics.hits2)
        return statistics.hits1 > statistics.hits2 ? Leader::Player1 : Leader::Player2;
    return Leader::Level;
}

bool matchOver(const Statistics& statistics)
{
    // One side reaching the count is enough, and that side need not be the leader, who is still
    // chosen by points first.
    return statistics.hits1 >= kShipCellsPerBoard || statistics.hits2 >= kShipCellsPerBoard;
}

std::string outcomeLine(const Statistics& statistics, const TeamNames& names)
{
    const Leader leader = leaderOf(statistics);
    if (names.any()) {
        // Level means equal hits, so a draw at the end needs both sides to have reached
        // kShipCellsPerBoard.
        if (leader == Leader::Level)
            return matchOver(statistics) ? "Ничья!" : "Пока поровну";
        const std::string name = names.shownName(leader == Leader::Player1 ? Player::One : Player::Two);
        return (matchOver(statistics) ? "Победа: " : "Впереди: ") + name;
    }
    // Both indexed by Leader.
    static constexpr const char* kWinnerLines[] = {"Победил игрок 1!", "Победил игрок 2!", "Ничья!"};
    // The order must follow the enumerators of Leader: Player1 is 0, Player2 is 1, Level is 2.
    static constexpr const char* kLeaderLines[] = {"Впереди игрок 1", "Впереди игрок 2", "Пока поровну"};
    // Both arrays have the same type, length included, so a line added to only one of them stops
    // this from compiling.
    const auto& lines = matchOver(statistics) ? kWinnerLines : kLeaderLines;
    return lines[static_cast<int>(leader)];
}

std::string outcomeReason(const Statistics& statistics, const TeamNames& names)
{
    // Past this point points are equal, so a leader found below leads by hits alone.
    if (statistics.points1 != statistics.points2)
        return {};
    const Leader leader = leaderOf(statistics);
    // A name is never declined: it stands after a colon.
    if (names.any() && leader != Leader::Level)
        return "Очков поровну — больше попаданий: " + names.shownName(leader == Leader::Player1 ? Player::One : Player::Two);
    // Named teams get here only when Level, which leaves the reason empty.
    switch (leader) {
    case Leader::Player1:
        return "Очков поровну — больше попаданий у игрока 1";
    case Leader::Player2:
        return "Очков поровну — больше попаданий у игрока 2";
    case Leader::Level:
        break;
    }
    return {};
}

} // namespace tarvella
