// Finding a cell's button and the checked variant among the main window's controls.
#include "Form1Controls.h"

#include "CellNumbers.h"
#include "Unit1.h"
#include "VariantButton.h"

QToolButton* Form1Controls::cellButton(int cell) const
{
    if (!tarvella::isCellNumber(cell))
        return nullptr;
    const tarvella::BoardCell where = tarvella::BoardCell::ofNumber(cell);
    return board(where.board)->SpeedButton(where.button());
}

int Form1Controls::checkedVariant() const
{
    for (int number = qb::kVariantCount; number >= 1; --number)
        if (variant(number)->isChecked())
            return number;
    return 0;
}
