// Cell numbers 1..200 and the board, button, row and column they stand for.
#pragma once

#include "MatchState.h"

namespace tarvella {

// Where a cell number 1..200 lies: button K of the left board is cell K,
// button K of the right board is cell 100 + K; buttons run row by row.
struct CellAddress {
    int board;  // 1 left (Board1), 2 right (Board2)
    int button; // 1..100 within its board
    int row;    // 1..10 from the top
    int column; // 1..10 from the left
};

inline constexpr int kCellsPerBoard = kBoardSize * kBoardSize;

constexpr bool isCellNumber(int cell) { return cell >= 1 && cell <= kCellCount; }

constexpr CellAddress cellAddress(int cell)
{
    const int board = cell > kCellsPerBoard ? 2 : 1;
    const int button = cell - (board - 1) * kCellsPerBoard;
    return {board, button, (button - 1) / kBoardSize + 1, (button - 1) % kBoardSize + 1};
}

constexpr int cellNumber(int board, int button) { return (board - 1) * kCellsPerBoard + button; }

} // namespace tarvella
