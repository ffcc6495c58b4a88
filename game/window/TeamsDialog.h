// The «Команды» dialog: the two teams' names and the time for an answer.
#pragma once

#include "LessonSettings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace tarvella {

// Shows the lesson's choices and gives back what the teacher chose. While a
// match is under way the names show but cannot be changed, and the dialog
// says so; the answer time can change at any time.
class TeamsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultAnswerSeconds = 30;

    // fontPixels: the letters for the game's screen.
    TeamsDialog(QWidget* parent, const LessonSettings& now, bool namesLocked, int fontPixels);

    // The choices on screen, cleaned; with the names locked, the names it was given.
    LessonSettings chosen() const;

    QLineEdit* nameEdit(int side) const { return names_.at(static_cast<std::size_t>(side - 1)); }
    QCheckBox* answerTimeBox() const { return answerTime_; }
    QSpinBox* answerSecondsBox() const { return answerSeconds_; }
    QLabel* lockedNote() const { return lockedNote_; }
    // The options under the names, one a row; more may be added at its end.
    QVBoxLayout* options() const { return options_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LessonSettings given_;
    bool keyPressedHere_ = false;
    bool namesLocked_;
    std::array<QLineEdit*, 2> names_{};
    QLabel* lockedNote_ = nullptr;
    QCheckBox* answerTime_ = nullptr;
    QSpinBox* answerSeconds_ = nullptr;
    QVBoxLayout* options_ = nullptr;
};

} // namespace tarvella
