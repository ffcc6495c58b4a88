// Clears a board and places ships and fleets on it at random.
#pragma once

#include "MatchState.h"
#include "RandomSource.h"

#include <cstdint>

namespace tarvella {

// Every cell to 0, row by row.
void ClearBoard(BoardGrid& grid);

// Places one straight ship of `size` cells (1 to the fleet's longest): numbers from `counter`,
// growing from the left or top end, and a halo of -1 around it. Tries until
// a ship fits on cells that all hold 0; a failed try writes nothing.
// Draws per try: orientation draw(2) (not for size 1), then row, then column.
void PlaceShip(BoardGrid& grid, std::int32_t& counter, RandomSource& random, int size);

inline void PlaceShip4(BoardGrid& grid, std::int32_t& counter, RandomSource& random) { PlaceShip(grid, counter, random, 4); }
inline void PlaceShip3(BoardGrid& grid, std::int32_t& counter, RandomSource& random) { PlaceShip(grid, counter, random, 3); }
inline void PlaceShip2(BoardGrid& grid, std::int32_t& counter, RandomSource& random) { PlaceShip(grid, counter, random, 2); }
inline void PlaceShip1(BoardGrid& grid, std::int32_t& counter, RandomSource& random) { PlaceShip(grid, counter, random, 1); }

// The ships of one board in the fleet's fixed order (4, 3, 3, 2, 2, 2, 1, 1,
// 1, 1), so the same numbers always land on the same ships.
void PlaceFleet(BoardGrid& grid, std::int32_t& counter, RandomSource& random);

} // namespace tarvella
