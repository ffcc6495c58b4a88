// What every freshly set-up match holds, whatever its fleets.
#pragma once

#include "MatchState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvella::testing {

// The counters and flags every set-up leaves, whatever the fleets.
inline void expectFreshMatch(const MatchState& state)
{
    EXPECT_EQ(state.NextShipNumber, 41);
    EXPECT_EQ(state.ShipCellsLeft1, 20);
    EXPECT_EQ(state.ShipCellsLeft2, 20);
    EXPECT_EQ(state.GameOn, 1);
    EXPECT_EQ(state.AnswerPending, 0);
    EXPECT_EQ(state.Points1, 0);
    EXPECT_EQ(state.Points2, 0);
    EXPECT_TRUE(std::all_of(state.CellFree.begin() + 1, state.CellFree.end(), [](auto f) { return f == 1; }));
}

} // namespace tarvella::testing
