// The names a screen reader reads for the game's cells and question line.
#include "AccessibleNames.h"

#include "CellNumbers.h"
#include "Form1Controls.h"
#include "TarvellaGame.h"

#include <QLineEdit>
#include <QToolButton>

namespace tarvella {

// Gives the cells and the question line the names a screen reader speaks. The constructor names
// everything once and then follows signals: a changed look renames one cell, changed team names
// rename every cell, and edited text renames the question line. Each name is built afresh from the
// form's current state, so no copy of it is kept here.
QString cellAccessibleName(int cell, CellLook look, const TeamNames& names)
{
    const BoardCell where = BoardCell::ofNumber(cell);
    QString state = QStringLiteral("не обстреляна");
    if (look == CellLook::Water)
        state = QStringLiteral("вода");
    else if (look == CellLook::Hit)
        state = QStringLiteral("попадание");
    else if (look == CellLook::Answered)
        state = QStringLiteral("отвечено");
    const QString place = QString::fromStdString(where.name());
    // The three-argument arg() fills all places in one pass, so a team name that itself contains
    // "%2" stays as typed; chained calls would fill it.
    if (names.any())
        return QStringLiteral("Поле: %1, %2, %3")
            .arg(QString::fromStdString(names.shownName(playerOf(where.board))), place, state);
    return QStringLiteral("Поле игрока %1, %2, %3").arg(where.board).arg(place).arg(state);
}

} // namespace tarvella

using namespace tarvella;

AccessibleNames::AccessibleNames(TForm1* form, const Form1Controls& controls)
    : QObject(form)
    , form_(*form)
    , controls_(controls)
{
    for (int cell = 1; cell <= kCellCount; ++cell)
        nameCell(cell);
    connect(&form_.shown(), &ShownMatch::lookChanged, this, &AccessibleNames::nameCell);
    connect(form, &TForm1::teamNamesChanged, this, [this] {
        for (int cell = 1; cell <= kCellCount; ++cell)
            nameCell(cell);
    });
    connect(controls_.EditQ, &QLineEdit::textChanged, this, &AccessibleNames::nameQuestionLine);
    nameQuestionLine();
}

void AccessibleNames::nameCell(int cell)
{
    // The look is read from the match here, so the same slot serves the signal and the full
    // renaming.
    controls_.cellButton(cell)->setAccessibleName(cellAccessibleName(cell, form_.shown().look(cell), form_.teamNames()));
}

void AccessibleNames::nameQuestionLine()
{
    const QString text = controls_.EditQ->text();
    controls_.EditQ->setAccessibleName(text.isEmpty() ? QStringLiteral("Вопрос")
                                                   : QStringLiteral("Вопрос: ") + text);
}
