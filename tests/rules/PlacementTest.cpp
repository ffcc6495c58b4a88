// Placement under scripted draws: which draws a try asks for, what a ship
// writes around itself, and that a failed try leaves no trace.
#include "CaseName.h"
#include "FleetDraws.h"
#include "FleetPlacement.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <utility>

namespace tarvella::testing {
namespace {

using Cell = std::pair<int, int>;

// A grid holding `ship` numbered from `first` and -1 on exactly `halo`.
BoardGrid gridWith(const ShipAt& ship, int first, const std::set<Cell>& halo)
{
    // The halo is written first and the ship second, so a cell listed in both by mistake would
    // hold the ship's number.
    BoardGrid grid;
    for (const auto& [r, c] : halo)
        grid.at(r, c) = -1;
    for (int i = 0; i < ship.size; ++i) {
        if (ship.vertical)
            grid.at(ship.row + i, ship.column) = first + i;
        else
            grid.at(ship.row, ship.column + i) = first + i;
    }
    return grid;
}

// Runs the procedure for one size, which repeats its tries until one fits. Any size other than 4,
// 3 or 2 ends in the one-cell procedure.
void place(BoardGrid& grid, std::int32_t& counter, ScriptedRandom& random, int size)
{
    switch (size) {
    case 4: PlaceShip4(grid, counter, random); break;
    case 3: PlaceShip3(grid, counter, random); break;
    case 2: PlaceShip2(grid, counter, random); break;
    default: PlaceShip1(grid, counter, random); break;
    }
}

// The entries of `choices` are the ranges of the expected draws, in order. {2, 10, 7} means one of
// 2 orientations, one of 10 rows and one of 7 columns, because a horizontal ship of 4 starting at
// column 7 ends at column 10.
struct DrawOrderCase {
    int size;
    int orientation; // -1: a one-cell ship draws none
    std::vector<int> choices;
};

void PrintTo(const DrawOrderCase& c, std::ostream* out)
{
    *out << "size " << c.size << ", orientation " << c.orientation;
}

class DrawOrder : public ::testing::TestWithParam<DrawOrderCase> {};

TEST_P(DrawOrder, OrientationThenRowThenColumnFromTheirRanges)
{
    const auto& c = GetParam();
    ScriptedRandom random;
    std::vector<Draw> script;
    std::vector<std::string> expected;
    // Draws count from 0 and positions from 1. {4, 1, {2, 7, 10}} becomes the values 1, 6, 9: a
    // vertical ship from (7,10) down to (10,10), where its last number, 4, is expected. With
    // orientation -1 the first draw is already the row, so it too takes the end of its range.
    for (std::size_t i = 0; i < c.choices.size(); ++i) {
        // Orientation as given; start at the far end of each range, which must still fit.
        const int value = (i == 0 && c.orientation >= 0) ? c.orientation : c.choices[i] - 1;
        script.push_back({c.choices[i], value});
        expected.push_back("draw(" + std::to_string(c.choices[i]) + ")");
    }
    random.script(script);
    BoardGrid grid;
    std::int32_t counter = 1;
    place(grid, counter, random, c.size);
    EXPECT_EQ(random.events, expected);
    EXPECT_EQ(counter, 1 + c.size);
    EXPECT_EQ(grid.at(10, 10), c.size) << "the ship's last cell lies in the bottom right corner";
}

// The range along the ship is 11 - size, which gives 7, 8 and 9 for sizes 4, 3 and 2; the range
// across it stays 10. Turning the ship therefore swaps the last two draws.
INSTANTIATE_TEST_SUITE_P(EverySize, DrawOrder,
                         ::testing::Values(DrawOrderCase{4, 0, {2, 10, 7}}, DrawOrderCase{4, 1, {2, 7, 10}},
                                           DrawOrderCase{3, 0, {2, 10, 8}}, DrawOrderCase{3, 1, {2, 8, 10}},
                                           DrawOrderCase{2, 0, {2, 10, 9}}, DrawOrderCase{2, 1, {2, 9, 10}},
                                           DrawOrderCase{1, -1, {10, 10}}));

// `halo` must list all cells on the board that touch the ship, corners included. Neighbours beyond
// the edge are left out, since the grid throws for them.
struct HaloCase {
    const char* name;
    ShipAt ship;
    std::set<Cell> halo;
};

void PrintTo(const HaloCase& c, std::ostream* out) { *out << c.name; }

class ShipHalo : public ::testing::TestWithParam<HaloCase> {};

TEST_P(ShipHalo, NumbersFromLeftOrTopAndMinusOneOnEveryTouchingCellOnly)
{
    const auto& c = GetParam();
    ScriptedRandom random;
    random.script(drawsFor(c.ship));
    BoardGrid grid;
    // Starting at 7 instead of 1 shows that the numbers come from the counter and not from the
    // position within the ship.
    std::int32_t counter = 7;
    place(grid, counter, random, c.ship.size);
    // Comparing whole grids also proves that the cells outside ship and halo are still 0.
    EXPECT_EQ(grid, gridWith(c.ship, 7, c.halo));
    EXPECT_EQ(counter, 7 + c.ship.size);
    EXPECT_TRUE(random.finished());
}

// A halo is the rectangle one cell larger on each side, cut at the board's edge, less the ship.
// VerticalInColumnTwo covers rows 4 to 6 of column 2, so its rectangle is rows 3 to 7 by columns 1
// to 3: 15 - 3 = 12 cells.
INSTANTIATE_TEST_SUITE_P(
    CornersAndEdges, ShipHalo,
    ::testing::Values(
        HaloCase{"OneCellTopLeftCorner", {1, false, 1, 1}, {{1, 2}, {2, 1}, {2, 2}}},
        HaloCase{"OneCellBottomRightCorner", {1, false, 10, 10}, {{9, 9}, {9, 10}, {10, 9}}},
        HaloCase{"VerticalInColumnTwo",
                 {3, true, 4, 2},
                 {{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 3}, {5, 1}, {5, 3}, {6, 1}, {6, 3}, {7, 1}, {7, 2}, {7, 3}}},
        HaloCase{"HorizontalOnBottomRow", {4, false, 10, 7}, {{9, 6}, {9, 7}, {9, 8}, {9, 9}, {9, 10}, {10, 6}}},
        HaloCase{"VerticalFromTopRow", {2, true, 1, 5}, {{1, 4}, {1, 6}, {2, 4}, {2, 6}, {3, 4}, {3, 5}, {3, 6}}},
        HaloCase{"VerticalDownLeftEdge", {4, true, 7, 1}, {{6, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}}},
        HaloCase{"HorizontalInTheOpen",
                 {2, false, 5, 5},
                 {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {5, 4}, {5, 7}, {6, 4}, {6, 5}, {6, 6}, {6, 7}}}),
    testcases::ByName());

// A one-cell ship at (5,5) numbered 1 with its halo; the tries below meet it.
BoardGrid boardWithOneShip()
{
    BoardGrid grid;
    // The ship takes number 1 and this counter is dropped, so callers go on with a counter of 2.
    std::int32_t counter = 1;
    ScriptedRandom random;
    random.script(drawsFor(ShipAt{1, false, 5, 5}));
    PlaceShip1(grid, counter, random);
    return grid;
}

// The refused ships must have the same size as `placed`, because a single call with the size of
// `placed` makes all the tries.
struct FailedTryCase {
    const char* name;
    std::vector<ShipAt> refused; // tries that must fail, in order
    ShipAt placed;               // the try that succeeds
};

void PrintTo(const FailedTryCase& c, std::ostream* out) { *out << c.name; }

class FailedTry : public ::testing::TestWithParam<FailedTryCase> {};

TEST_P(FailedTry, ChangesNeitherGridNorCounter)
{
    const auto& c = GetParam();

    // The reference grid gets the same ship with no refused tries before it, so a number, a halo
    // cell or a counter step left by a failed try shows up as a difference.
    BoardGrid expected = boardWithOneShip();
    std::int32_t expectedCounter = 2;
    ScriptedRandom direct;
    direct.script(drawsFor(c.placed));
    place(expected, expectedCounter, direct, c.placed.size);

    BoardGrid grid = boardWithOneShip();
    std::int32_t counter = 2;
    ScriptedRandom random;
    // The refused draws have to come first and the good ones after them, as one call consumes
    // both. Draws left over at the end would mean that a try was accepted too early.
    random.script(drawsFor(c.refused));
    random.script(drawsFor(c.placed));
    place(grid, counter, random, c.placed.size);

    EXPECT_TRUE(random.finished()) << "every refused try must be followed by a fresh try";
    EXPECT_EQ(grid, expected);
    EXPECT_EQ(counter, expectedCounter);
}

// The ship at (5,5) blocks rows 4 to 6 by columns 4 to 6. In SeveralFailuresInARow the first try
// covers (4,4) and (4,5), the second starts on (5,6), and the third is clear at (6,3) but meets
// the halo at (6,4).
INSTANTIATE_TEST_SUITE_P(
    Collisions, FailedTry,
    ::testing::Values(
        // The first cells are open water; only the last one meets the halo.
        FailedTryCase{"LastCellOnHalo", {{4, false, 5, 1}}, {4, false, 1, 1}},
        FailedTryCase{"RunsIntoTheShipFromAbove", {{4, true, 2, 5}}, {4, true, 7, 10}},
        FailedTryCase{"StartsOnTheShip", {{3, false, 5, 5}}, {3, false, 9, 1}},
        FailedTryCase{"SeveralFailuresInARow", {{2, false, 4, 4}, {2, true, 5, 6}, {2, false, 6, 3}}, {2, true, 1, 1}},
        FailedTryCase{"OneCellOnHaloCorner", {{1, false, 4, 4}}, {1, false, 10, 10}},
        FailedTryCase{"OneCellOnTheShip", {{1, false, 5, 5}, {1, false, 6, 6}}, {1, false, 1, 10}}),
    testcases::ByName());

TEST(ClearBoard, ZeroesEveryCell)
{
    BoardGrid grid;
    // The values run from -45 at (1,1) to 54 at (10,10), so negative and positive cells both have
    // to be cleared; only (5,6) is 0 beforehand.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            grid.at(r, c) = r * 10 + c - 56;
    ClearBoard(grid);
    EXPECT_EQ(grid, BoardGrid{});
}

TEST(BoardGrid, RefusesPositionsOffTheBoard)
{
    BoardGrid grid;
    // Row and column must be checked separately: in a flat array stored row by row, (2,0) and
    // (1,11) would give the offsets 9 and 10, which are valid but belong to a neighbouring row.
    for (const auto& [r, c] : std::vector<Cell>{{0, 1}, {1, 0}, {11, 1}, {1, 11}, {2, 0}, {0, 10}})
        EXPECT_THROW(grid.at(r, c), std::out_of_range) << r << "," << c;
    EXPECT_NO_THROW(grid.at(10, 10));
}

} // namespace
} // namespace tarvella::testing
