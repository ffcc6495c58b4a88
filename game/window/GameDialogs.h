// The main window's modal questions besides its error boxes; tests answer them.
#pragma once

class QFileDialog;
class QWidget;

namespace tarvella {

// Where the main window runs its open dialog and asks before a match is lost.
class GameDialogs {
public:
    virtual ~GameDialogs() = default;
    // Runs the "OpenDialog", set up and sized by the window, and returns its
    // result code (QDialog::Accepted with the chosen file selected in it).
    virtual int runOpenDialog(QFileDialog& dialog) = 0;
    // Whether "Снова" may end the match under way.
    virtual bool askNewMatch(QWidget& parent) = 0;
};

// The dialog shown modally, and a question box with "Да" and "Нет".
class QtGameDialogs final : public GameDialogs {
public:
    int runOpenDialog(QFileDialog& dialog) override;
    bool askNewMatch(QWidget& parent) override;
};

// Hides the name completion list of a dialog that has closed: left on
// screen, it would float over the game and take its next click.
void closeNameCompletions(QFileDialog& dialog);

} // namespace tarvella
