// The game's error boxes: their title, their text, their choices and a handler tests replace.
#pragma once

#include "MediaError.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tarvella {

// The program's title in error boxes: its file name up to the first dot.
QString applicationTitle();

// A text with a full stop added unless it ends in one; empty stays empty.
QString withFullStop(const std::string& text);

// One box as the user sees it: the Russian text, the failure's own words
// behind the box's details button, and the buttons to choose from.
struct ErrorBoxContent {
    QString title;
    QString text;
    QString details;
    QStringList choices; // empty: one OK button
    int defaultChoice = 0; // the one Enter presses
};

// Shows one failure to the user: a critical box titled applicationTitle().
void showErrorBox(QWidget* parent, const ErrorReport& report);

// The same box with the choices as its buttons, Enter pressing the one at
// defaultChoice. Returns the index of the button pressed, -1 when the box
// was closed without one.
int askInErrorBox(QWidget* parent, const ErrorReport& report, const QStringList& choices, int defaultChoice = 0);

// Where error boxes go. Tests put a recorder here instead of a modal box;
// the previous handler is returned so it can be put back.
using ErrorBoxHandler = std::function<int(QWidget* parent, const ErrorBoxContent& box)>;
ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler);

} // namespace tarvella
