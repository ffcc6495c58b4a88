// A cell of the two boards: its board, row and column, its number 1..200 and its name («Б7»).
#pragma once

#include "BoardShape.h"

#include <string>

namespace tarvella {

constexpr bool isCellNumber(int cell) { return cell >= 1 && cell <= kCellCount; }

// Button K of the left board is cell K, button K of the right board is cell
// 100 + K; buttons run row by row, left to right.
struct BoardCell {
    int board = 1;  // 1 left (Board1), 2 right (Board2)
    int row = 1;    // 1..rows from the top
    int column = 1; // 1..columns from the left

    // The cell a number 1..200 stands for.
    static constexpr BoardCell ofNumber(int cell)
    {
        const int board = cell > kCellsPerBoard ? 2 : 1;
        return ofButton(board, cell - (board - 1) * kCellsPerBoard);
    }
    // Button 1..100 of a board.
    static constexpr BoardCell ofButton(int board, int button)
    {
        return {board, (button - 1) / kBoardColumns + 1, (button - 1) % kBoardColumns + 1};
    }

    constexpr int button() const { return (row - 1) * kBoardColumns + column; }
    constexpr int number() const { return (board - 1) * kCellsPerBoard + button(); }
    // The row's letter and the column's number, as the boards label them: «Б7».
    std::string name() const { return std::string(kRowLetters.at(std::size_t(row - 1))) + std::to_string(column); }

    bool operator==(const BoardCell&) const = default;
};

} // namespace tarvella
