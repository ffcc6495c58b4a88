// The game's failures in its error box: their title, their text with its full stop, and their choices.
#pragma once

#include "ErrorBox.h"
#include "MediaError.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tarvella {

// The program's title in error boxes: its file name up to the first dot.
QString applicationTitle();

// A text with a full stop added unless it ends in one; empty stays empty.
QString withFullStop(const std::string& text);

// Shows one failure to the user: a box titled applicationTitle() with OK.
void showErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report);

// The same box with the choices as its buttons, Enter pressing the one at
// defaultChoice. Returns the index of the button pressed, -1 when the box
// was closed without one.
int askInErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report, const QStringList& choices,
                  int defaultChoice = 0);

} // namespace tarvella
