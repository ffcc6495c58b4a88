// The names a screen reader reads for the game's cells and question line.
#pragma once

#include "CellLook.h"
#include "TeamNames.h"

#include <QObject>
#include <QString>

class TForm1;
struct Form1Controls;

namespace tarvella {

// "Поле игрока 1, Б7, вода": the board, the row letter and column, and what
// the cell shows the class (never what it hides); with named teams
// "Поле: Синие, Б7, вода".
QString cellAccessibleName(int cell, CellLook look, const TeamNames& names = {});

} // namespace tarvella

// Keeps those names up to date as the cells and the question line change.
class AccessibleNames : public QObject {
    Q_OBJECT
public:
    AccessibleNames(TForm1* form, const Form1Controls& controls);

private:
    void nameCell(int cell);
    void nameQuestionLine();

    const TForm1& form_;
    const Form1Controls& controls_;
};
