// The placement draws that put the fixed fleet on the boards.
#include "FleetDraws.h"

namespace tarvella::testing {

// Spells out ships at known places as the draws, each a range and a zero-based result, that make a
// placement put them there, ship after ship and the same fleet twice for the two boards.
std::vector<Draw> drawsFor(const ShipAt& ship)
{
    const int k = ship.size;
    if (k == 1)
        return {{10, ship.row - 1}, {10, ship.column - 1}};
    // A ship of k cells has 11 - k starts along its own direction, 7 for k = 4, so its far end
    // stays on the board.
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

std::vector<Draw> fixedMatchDraws()
{
    const std::vector<ShipAt> fleet(testfleet::kFixedFleet.begin(), testfleet::kFixedFleet.end());
    auto draws = drawsFor(fleet);
    const auto second = drawsFor(fleet);
    draws.insert(draws.end(), second.begin(), second.end());
    return draws;
}

} // namespace tarvella::testing
