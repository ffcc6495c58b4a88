// The fixed fleet as the placement's draws that script it.
#pragma once

#include "FixedFleet.h"
#include "ScriptedRandom.h"

#include <vector>

namespace tarvella::testing {

using testfleet::cellAt;
using testfleet::fixedShipCells;
using testfleet::ShipAt;

// The draws of one successful try that puts `ship` on the board.
std::vector<Draw> drawsFor(const ShipAt& ship);
std::vector<Draw> drawsFor(const std::vector<ShipAt>& ships);

// Draws for SetUpMatch: the fixed fleet on both boards.
std::vector<Draw> fixedMatchDraws();

// A few water cells of the fixed fleet.
inline constexpr int kHaloCell = cellAt(1, 1, 5);       // -1 beside the top 4-ship
inline constexpr int kOpenWaterCell = cellAt(1, 6, 8);  // 0, touches nothing
inline constexpr int kRightHaloCell = cellAt(2, 2, 2);  // -1 below the right 4-ship

} // namespace tarvella::testing
