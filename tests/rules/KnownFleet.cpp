// The known fleet and the placement draws that put it on the boards.
#include "KnownFleet.h"

namespace tarvella::testing {

std::vector<Draw> drawsFor(const ShipAt& ship)
{
    // Drawn values count from 0, hence the - 1. A ship of k cells has 11 - k possible starts along
    // its length: a 4-ship has 7, the last covering 7..10. One cell has no direction, so that draw
    // is left out.
    const int k = ship.size;
    if (k == 1)
        return {{10, ship.row - 1}, {10, ship.column - 1}};
    if (ship.vertical)
        return {{2, 1}, {11 - k, ship.row - 1}, {10, ship.column - 1}};
    return {{2, 0}, {10, ship.row - 1}, {11 - k, ship.column - 1}};
}

std::vector<Draw> drawsFor(const std::vector<ShipAt>& ships)
{
    std::vector<Draw> draws;
    for (const ShipAt& ship : ships) {
        const auto more = drawsFor(ship);
        draws.insert(draws.end(), more.begin(), more.end());
    }
    return draws;
}

const std::vector<ShipAt>& knownFleet()
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<ShipAt> fleet{
        {4, false, 1, 1}, {3, false, 1, 6}, {3, true, 3, 1},  {2, false, 3, 3}, {2, false, 3, 6},
        {2, true, 3, 9},  {1, false, 7, 1}, {1, false, 7, 3}, {1, false, 7, 5}, {1, false, 10, 10},
    };
    return fleet;
}

std::vector<Draw> knownMatchDraws()
{
    // The left board's draws come first, then the same again for the right.
    auto draws = drawsFor(knownFleet());
    const auto second = drawsFor(knownFleet());
    draws.insert(draws.end(), second.begin(), second.end());
    return draws;
}

std::vector<int> knownShipCells(int board)
{
    // Follows ship numbers, not cell order: the upright 3-ship at row 3, column 1 adds 21, 31, 41.
    std::vector<int> cells;
    for (const ShipAt& ship : knownFleet())
        for (int i = 0; i < ship.size; ++i)
            cells.push_back(ship.vertical ? cellAt(board, ship.row + i, ship.column)
                                          : cellAt(board, ship.row, ship.column + i));
    return cells;
}

} // namespace tarvella::testing
