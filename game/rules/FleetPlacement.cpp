// Draws ship spots until one fits on open water, then writes the ship and its halo.
#include "FleetPlacement.h"

#include <stdexcept>

namespace tarvella {

namespace {

// Row and column are the ship's top left cell; at least one of height and width is 1.
struct ShipSpot {
    int row;
    int column;
    int height; // rows covered
    int width;  // columns covered
};

ShipSpot drawSpot(RandomSource& random, int size)
{
    const bool vertical = size > 1 && random.draw(2) == 1;
    // The start is limited so that the ship ends on the board: a vertical ship of 4 has 10 + 1 - 4
    // = 7 possible rows, and from row 7 it covers 7 to 10.
    const int rowChoices = vertical ? kBoardRows + 1 - size : kBoardRows;
    const int columnChoices = vertical ? kBoardColumns : kBoardColumns + 1 - size;
    const int row = 1 + random.draw(rowChoices);
    const int column = 1 + random.draw(columnChoices);
    return vertical ? ShipSpot{row, column, size, 1} : ShipSpot{row, column, 1, size};
}

// The halo's -1 fails this test just as a ship number does, so ships never touch, even at corners.
bool isOpenWater(const BoardGrid& grid, const ShipSpot& spot)
{
    for (int r = spot.row; r < spot.row + spot.height; ++r)
        for (int c = spot.column; c < spot.column + spot.width; ++c)
            if (grid.at(r, c) != 0)
                return false;
    return true;
}

bool isInside(const ShipSpot& spot, int row, int column)
{
    return row >= spot.row && row < spot.row + spot.height && column >= spot.column
        && column < spot.column + spot.width;
}

void writeShip(BoardGrid& grid, std::int32_t& counter, const ShipSpot& spot)
{
    // Left to right, top to bottom: the numbers grow from the left or top end.
    for (int r = spot.row; r < spot.row + spot.height; ++r)
        for (int c = spot.column; c < spot.column + spot.width; ++c)
            grid.at(r, c) = counter++;

    // Runs one cell past the ship on each side, hence the board check. No other ship's number is
    // overwritten, since a ship that close would have put its halo under this spot.
    for (int r = spot.row - 1; r <= spot.row + spot.height; ++r) {
        for (int c = spot.column - 1; c <= spot.column + spot.width; ++c) {
            const bool onBoard = r >= 1 && r <= kBoardRows && c >= 1 && c <= kBoardColumns;
            if (onBoard && !isInside(spot, r, c))
                grid.at(r, c) = -1;
        }
    }
}

} // namespace

void ClearBoard(BoardGrid& grid)
{
    for (int r = 1; r <= kBoardRows; ++r)
        for (int c = 1; c <= kBoardColumns; ++c)
            grid.at(r, c) = 0;
}

void PlaceShip(BoardGrid& grid, std::int32_t& counter, RandomSource& random, int size)
{
    if (size < 1 || size > kShape.longestShip)
        throw std::invalid_argument("ship size out of the fleet's range");
    // There is no limit on tries, so the board must still have room for the ship.
    for (;;) {
        const ShipSpot spot = drawSpot(random, size);
        if (isOpenWater(grid, spot)) {
            writeShip(grid, counter, spot);
            return;
        }
    }
}

void PlaceFleet(BoardGrid& grid, std::int32_t& counter, RandomSource& random)
{
    // The counter runs on from ship to ship: starting at 1, a fleet takes 1 to 20 and leaves 21
    // for the next board.
    for (int size : kFleet)
        PlaceShip(grid, counter, random, size);
}

} // namespace tarvella
