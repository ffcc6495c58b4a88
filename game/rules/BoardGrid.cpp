// Checks a board cell's row and column and finds its place in the grid.
#include "MatchState.h"

#include <stdexcept>

namespace tarvella {

std::size_t BoardGrid::index(int row, int column)
{
    if (row < 1 || row > kBoardRows || column < 1 || column > kBoardColumns)
        throw std::out_of_range("board cell off the board");
    return static_cast<std::size_t>((row - 1) * kBoardColumns + (column - 1));
}

} // namespace tarvella
