// The game's error boxes: their title, their text, their choices, and where they are shown.
#pragma once

#include "MediaError.h"

#include <QString>
#include <QStringList>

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

// Where the game's error boxes are shown; tests record them instead.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Shows the box and returns the index of the choice pressed, -1 when it
    // was closed without one (and always for a box with none).
    virtual int show(QWidget* parent, const ErrorBoxContent& box) = 0;
};

// A critical message box kept above the statistics window.
class MessageErrorBox final : public ErrorBox {
public:
    int show(QWidget* parent, const ErrorBoxContent& box) override;
};

// Shows one failure to the user: a box titled applicationTitle() with OK.
void showErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report);

// The same box with the choices as its buttons, Enter pressing the one at
// defaultChoice. Returns the index of the button pressed, -1 when the box
// was closed without one.
int askInErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report, const QStringList& choices,
                  int defaultChoice = 0);

} // namespace tarvella
