// What the class sees of the match: its cells' pictures, the move and the question, with word of each change.
#include "ShownMatch.h"

namespace tarvella {

CellLook ShownMatch::look(int cell) const
{
    return isCellNumber(cell) ? looks_[static_cast<std::size_t>(cell)] : CellLook::None;
}

void ShownMatch::setLook(int cell, CellLook look)
{
    // Word only of a new look: each one renames the cell to the screen reader.
    if (!isCellNumber(cell) || looks_[static_cast<std::size_t>(cell)] == look)
        return;
    looks_[static_cast<std::size_t>(cell)] = look;
    emit lookChanged(cell);
}

void ShownMatch::setMover(std::optional<Player> mover)
{
    // Word only of a move that passes: a name typed for the board to move
    // stays good while that board moves on.
    if (mover == mover_)
        return;
    mover_ = mover;
    emit moverChanged();
}

const char* pictureFile(CellLook look)
{
    switch (look) {
    case CellLook::Free:
        return "free.bmp";
    case CellLook::Water:
        return "море.bmp";
    case CellLook::Hit:
        return "ship.bmp";
    case CellLook::Answered:
        return "w.bmp";
    case CellLook::None:
        break;
    }
    return "";
}

} // namespace tarvella
