// The game's state: the two boards, points, free cells and the question bank.
#pragma once

#include "QuestionBank.h"

#include <array>
#include <cstdint>

namespace tarvella {

inline constexpr int kBoardSize = 10;
inline constexpr int kCellCount = 200;
inline constexpr int kShipCellsPerBoard = 20;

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

// The whole game's state; one instance lives for the run and keeps its values
// between matches. Everything starts at zero but whose move it is.
struct MatchState {
    BoardGrid Board1;
    BoardGrid Board2;
    std::int32_t NextShipNumber = 0;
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
    // Whose move it is, index 1..2: which move label shows and which board may
    // be shot at. The window starts with player 1's; PassTurn inverts each of
    // the four, a new match gives the move to player 1.
    std::array<bool, 3> MoveLabelShown{false, true, false};
    std::array<bool, 3> BoardEnabled{false, true, false};
    qb::GameQuestionBank QuestionBank;
    // 1 once a bank was read whole; until then no shot is taken.
    std::uint8_t BankLoaded = 0;
};

} // namespace tarvella
