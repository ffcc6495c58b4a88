// The game's state: the two boards, points, free cells and the question bank.
#pragma once

#include "Player.h"
#include "QuestionBank.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvella {

inline constexpr int kBoardSize = 10;
inline constexpr int kCellCount = 200;
inline constexpr int kShipCellsPerBoard = 20;

// The side a question counts for: 1..20 hide on the left board, player 1's,
// 21..40 on the right board, player 2's.
constexpr Player sideOfQuestion(int question) { return question <= kShipCellsPerBoard ? Player::One : Player::Two; }

// One board: 0 open water, -1 halo, n >= 1 a ship cell holding question n.
class BoardGrid {
public:
    std::int32_t& at(int row, int column) { return cells_.at(index(row, column)); }
    std::int32_t at(int row, int column) const { return cells_.at(index(row, column)); }
    bool operator==(const BoardGrid&) const = default;

private:
    static std::size_t index(int row, int column);
    std::array<std::int32_t, kBoardSize * kBoardSize> cells_{};
};

// Where a match stands: the fleets, the spent cells, what is left to hit, the
// points, the question last hit and whose move it is. The match state holds
// it, and a kept match carries it from one run to the next.
struct MatchProgress {
    BoardGrid Board1;
    BoardGrid Board2;
    std::uint8_t ShipCellsLeft1 = 0;
    std::uint8_t ShipCellsLeft2 = 0;
    std::uint8_t GameOn = 0;
    std::array<std::uint8_t, kCellCount + 1> CellFree{}; // index 1..200
    std::uint8_t AnswerPending = 0;
    std::uint8_t Points1 = 0;
    std::uint8_t Points2 = 0;
    std::uint8_t CurrentQuestion = 0;
    std::uint8_t CurrentCell = 0;
    // The question the question line and the variants show, 0 once cleared.
    std::uint8_t QuestionShown = 0;
    // Whose move it is while the match runs; once it is over nobody's (the
    // last to move is kept). The window starts with player 1's, PassTurn
    // hands it to the other player, a new match gives it to player 1.
    Player Mover = Player::One;

    // The player who may shoot now; none before the first set-up and once
    // the match is over.
    std::optional<Player> toMove() const { return GameOn != 0 ? std::optional<Player>(Mover) : std::nullopt; }

    bool operator==(const MatchProgress&) const = default;
};

// The whole game's state; one instance lives for the run and keeps its values
// between matches. Everything starts at zero but whose move it is.
struct MatchState : MatchProgress {
    std::int32_t NextShipNumber = 0;
    qb::GameQuestionBank QuestionBank;
    // 1 once a bank was read whole; until then no shot is taken.
    std::uint8_t BankLoaded = 0;
};

} // namespace tarvella
