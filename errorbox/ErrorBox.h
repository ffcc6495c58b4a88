// The error box both programs show a failure in: its content, the interface tests record it through, and the real box.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tarvella {

// One box as the user sees it: the Russian text, the failure's own words
// behind the box's details button, and the buttons to choose from.
struct ErrorBoxContent {
    QString title;
    QString text;
    QString details;
    QStringList choices;   // empty: one OK button
    int defaultChoice = 0; // the one Enter presses
};

// Where a program's error boxes are shown; tests record them instead.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Shows the box and returns the index of the choice pressed, -1 when it
    // was closed without one (and always for a box with none).
    virtual int show(QWidget* parent, const ErrorBoxContent& box) = 0;
    // A failed command with OK: its caption, its text and, where there are
    // any, the library's or the system's own words behind the text.
    void showError(QWidget* parent, const QString& caption, const QString& text, const QString& details)
    {
        show(parent, {caption, text, details, {}, 0});
    }
};

// A critical message box above every other window of the program (the
// game's statistics window stays on top); a text of many lines leads with
// its first and scrolls the rest below it.
class MessageErrorBox final : public ErrorBox {
public:
    int show(QWidget* parent, const ErrorBoxContent& box) override;
};

} // namespace tarvella
