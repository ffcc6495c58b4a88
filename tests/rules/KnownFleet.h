// A fleet known in advance, as the placement's draws to script it.
#pragma once

#include "ScriptedRandom.h"

#include <vector>

namespace tarvella::testing {

// One ship as the placement should draw it: start row and column from 1.
struct ShipAt {
    int size;
    bool vertical;
    int row;
    int column;
};

// The draws of one successful try that puts `ship` on the board.
std::vector<Draw> drawsFor(const ShipAt& ship);
std::vector<Draw> drawsFor(const std::vector<ShipAt>& ships);

// A fixed fleet, in the placement order 4, 3, 3, 2, 2, 2, 1, 1, 1, 1:
//   row 1:  4-ship at columns 1..4 (numbers 1..4), 3-ship at 6..8 (5..7)
//   column 1, rows 3..5: 3-ship (8..10)
//   row 3:  2-ships at columns 3..4 (11, 12) and 6..7 (13, 14)
//   column 9, rows 3..4: 2-ship (15, 16)
//   one-cell ships at (7,1) 17, (7,3) 18, (7,5) 19, (10,10) 20
// The right board gets the same layout with numbers 21..40.
const std::vector<ShipAt>& knownFleet();

// Draws for SetUpMatch: the known fleet on both boards.
std::vector<Draw> knownMatchDraws();

// Cell number of a board position (board 1 left, 2 right).
constexpr int cellAt(int board, int row, int column)
{
    return (board - 1) * 100 + (row - 1) * 10 + column;
}

// The known fleet's ship cells of a board, in number order, and a few water cells.
std::vector<int> knownShipCells(int board);
inline constexpr int kHaloCell = cellAt(1, 1, 5);       // -1 between the two top ships
inline constexpr int kOpenWaterCell = cellAt(1, 6, 8);  // 0, touches nothing
inline constexpr int kRightHaloCell = cellAt(2, 2, 2);  // -1 below the right 4-ship

} // namespace tarvella::testing
