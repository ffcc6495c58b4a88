// The one fleet the tests play on, the same on both boards, and a cell's number by its place.
#pragma once

#include <array>
#include <vector>

namespace testfleet {

// One ship: its size, and its first cell's row and column from 1.
struct ShipAt {
    int size;
    bool vertical;
    int row;
    int column;
};

// In the placement order 4, 3, 3, 2, 2, 2, 1, 1, 1, 1:
//   row 1: 4-ship at columns 1..4 (questions 1..4), 3-ship at 7..9 (5..7)
//   column 1, rows 3..5: 3-ship (8..10)
//   row 3: 2-ships at columns 4..5 (11, 12) and 8..9 (13, 14)
//   column 6, rows 6..7: 2-ship (15, 16)
//   one-cell ships at (8,1) 17, (8,3) 18, (10,6) 19, (10,10) 20
// The right board repeats it with questions 21..40.
inline constexpr std::array<ShipAt, 10> kFixedFleet{{
    {4, false, 1, 1}, {3, false, 1, 7}, {3, true, 3, 1},  {2, false, 3, 4}, {2, false, 3, 8},
    {2, true, 6, 6},  {1, false, 8, 1}, {1, false, 8, 3}, {1, false, 10, 6}, {1, false, 10, 10},
}};

// Cell number of a board place (board 1 left, 2 right; rows and columns from 1).
constexpr int cellAt(int board, int row, int column)
{
    return (board - 1) * 100 + (row - 1) * 10 + column;
}

// The fixed fleet's ship cells of a board, in question order.
inline std::vector<int> fixedShipCells(int board)
{
    std::vector<int> cells;
    for (const ShipAt& ship : kFixedFleet)
        for (int i = 0; i < ship.size; ++i)
            cells.push_back(ship.vertical ? cellAt(board, ship.row + i, ship.column)
                                          : cellAt(board, ship.row, ship.column + i));
    return cells;
}

} // namespace testfleet
