// The names a screen reader reads for the game's cells and question line.
#include "AccessibleNames.h"

#include "CellNumbers.h"
#include "Form1Controls.h"
#include "TarvellaGame.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

namespace tarvella {

QString cellAccessibleName(int cell, const QString& pictureFile)
{
    const BoardCell where = BoardCell::ofNumber(cell);
    QString state = QStringLiteral("не обстреляна");
    if (pictureFile == QStringLiteral("море.bmp"))
        state = QStringLiteral("вода");
    else if (pictureFile == QStringLiteral("ship.bmp"))
        state = QStringLiteral("попадание");
    else if (pictureFile == QStringLiteral("w.bmp"))
        state = QStringLiteral("отвечено");
    return QStringLiteral("Поле игрока %1, %2, %3").arg(where.board).arg(QString::fromStdString(where.name())).arg(state);
}

} // namespace tarvella

using namespace tarvella;

AccessibleNames::AccessibleNames(TForm1* form, const Form1Controls& controls)
    : QObject(form)
    , controls_(controls)
{
    for (int cell = 1; cell <= 2 * kCellsPerBoard; ++cell) {
        controls_.cellButton(cell)->installEventFilter(this);
        cells_.insert(controls_.cellButton(cell), cell);
        nameCell(cell);
    }
    connect(controls_.EditQ, &QLineEdit::textChanged, this, &AccessibleNames::nameQuestionLine);
    nameQuestionLine();
}

bool AccessibleNames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kCellPictureProperty) {
        if (const int cell = cells_.value(watched))
            nameCell(cell);
    }
    return QObject::eventFilter(watched, event);
}

void AccessibleNames::nameCell(int cell)
{
    QToolButton* button = controls_.cellButton(cell);
    button->setAccessibleName(cellAccessibleName(cell, button->property(kCellPictureProperty).toString()));
}

void AccessibleNames::nameQuestionLine()
{
    const QString text = controls_.EditQ->text();
    controls_.EditQ->setAccessibleName(text.isEmpty() ? QStringLiteral("Вопрос")
                                                   : QStringLiteral("Вопрос: ") + text);
}
