// The main window's open dialog run modally and its "Снова" question box.
#include "GameDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tarvella {

int QtGameDialogs::runOpenDialog(QFileDialog& dialog)
{
    return dialog.exec();
}

bool QtGameDialogs::askNewMatch(QWidget& parent)
{
    QMessageBox box(QMessageBox::Question, parent.windowTitle(), QStringLiteral("Начать новую игру? Эта будет потеряна."),
                    QMessageBox::Yes | QMessageBox::No, &parent);
    box.setObjectName(QStringLiteral("NewMatchQuestion"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    // One stray Enter must not wipe the match.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void closeNameCompletions(QFileDialog& dialog)
{
    // Each list is a window of its own, which the dialog's closing leaves be.
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (QAbstractItemView* list = completer->popup(); list->isVisible())
            list->hide();
}

} // namespace tarvella
