// The game windows started for tests, their controls by name, and the fixture media.
#pragma once

#include "AnswerNotice.h"
#include "CellMedia.h"
#include "Classroom.h"
#include "CurrentFolder.h"
#include "ErrorReportBox.h"
#include "FixedFleet.h"
#include "Clock.h"
#include "Form1View.h"
#include "GameDialogs.h"
#include "QuestionBank.h"
#include "RandomSource.h"
#include "ShownMatch.h"
#include "TarvellaGame.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VariantButton.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class KeyboardPlay;
class QToolButton;

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Screen sizes read as 1920x1080 in test names and messages.
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

// Places read as left, top, width x height.
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.left() << ", " << rect.top() << ", " << rect.width() << 'x' << rect.height();
}

namespace tarvella {
class SoundPlayer;
}

namespace tarvella::testing {

// The main window's controls, found by their object names as a screen
// reader or an automation tool would find them.
template <typename Control = QWidget>
Control* control(const QWidget& form, const char* name)
{
    if (auto* found = form.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        return found;
    throw std::logic_error(std::string("the main window has no control ") + name);
}
inline QLabel* Label1(const QWidget& form) { return control<QLabel>(form, "Label1"); }
inline QLabel* Label2(const QWidget& form) { return control<QLabel>(form, "Label2"); }
inline QLabel* lblHod1(const QWidget& form) { return control<QLabel>(form, "lblHod1"); }
inline QLabel* lblHod2(const QWidget& form) { return control<QLabel>(form, "lblHod2"); }
inline QLabel* lblPoints1(const QWidget& form) { return control<QLabel>(form, "lblPoints1"); }
inline QLabel* lblPoints2(const QWidget& form) { return control<QLabel>(form, "lblPoints2"); }
inline TFrame1* Frame11(const QWidget& form) { return control<TFrame1>(form, "Frame11"); }
inline TFrame1* Frame12(const QWidget& form) { return control<TFrame1>(form, "Frame12"); }
inline QPushButton* Button1(const QWidget& form) { return control<QPushButton>(form, "Button1"); }
inline QLineEdit* EditQ(const QWidget& form) { return control<QLineEdit>(form, "EditQ"); }
inline QGroupBox* RadioGroup1(const QWidget& form) { return control<QGroupBox>(form, "RadioGroup1"); }
inline VariantButton* RB1(const QWidget& form) { return control<VariantButton>(form, "RB1"); }
inline VariantButton* RB2(const QWidget& form) { return control<VariantButton>(form, "RB2"); }
inline VariantButton* RB3(const QWidget& form) { return control<VariantButton>(form, "RB3"); }
inline QPushButton* btnBomb(const QWidget& form) { return control<QPushButton>(form, "btnBomb"); }
inline QPushButton* Button2(const QWidget& form) { return control<QPushButton>(form, "Button2"); }
inline QPushButton* btnAgain(const QWidget& form) { return control<QPushButton>(form, "btnAgain"); }
inline QPushButton* Button3(const QWidget& form) { return control<QPushButton>(form, "Button3"); }
inline AnswerNotice* answerNotice(const QWidget& form) { return control<AnswerNotice>(form, "AnswerNotice"); }
inline AnswerNotice* boardNotice(const QWidget& form) { return control<AnswerNotice>(form, "BoardNotice"); }
// The statistics window's, likewise (Label1 and Label2 above find its own).
inline StatisticsPicture* Image1(const QWidget& form) { return control<StatisticsPicture>(form, "Image1"); }
inline QLabel* lblRa(const QWidget& form) { return control<QLabel>(form, "lblRa"); }
inline QLabel* lblRb(const QWidget& form) { return control<QLabel>(form, "lblRb"); }
inline QLabel* lblBallsa(const QWidget& form) { return control<QLabel>(form, "lblBallsa"); }
inline QLabel* lblBallsb(const QWidget& form) { return control<QLabel>(form, "lblBallsb"); }
inline QLabel* Label3(const QWidget& form) { return control<QLabel>(form, "Label3"); }
inline QLabel* Label4(const QWidget& form) { return control<QLabel>(form, "Label4"); }
inline QLabel* lblOutcome(const QWidget& form) { return control<QLabel>(form, "lblOutcome"); }
inline QLabel* lblOutcomeReason(const QWidget& form) { return control<QLabel>(form, "lblOutcomeReason"); }
inline QLabel* lblCloseHint(const QWidget& form) { return control<QLabel>(form, "lblCloseHint"); }
inline QTimer* TimerStatistics(const QWidget& form) { return control<QTimer>(form, "TimerStatistics"); }
KeyboardPlay* keyboardPlay(const QWidget& form);
SoundPlayer& soundPlayer(const QWidget& form);
// The width of a variant's caption as drawn: its longest line, rounded up.
int drawnCaptionWidth(const VariantButton& button);
// The variants' frame inside its line, where variants standing one per row
// must stay, in the window's coordinates.
QRect insideFrameLine(const QGroupBox& frame);
// What the screen shows of whose move it is and of the choice being made.
bool moveLabelShown(const QWidget& form, int player);
bool boardEnabled(const QWidget& form, int board);
int checkedVariant(const QWidget& form); // 0 when none is checked

// Each fixture picture is one plain colour, so a cell shows which file it got.
inline const QColor kFreeColour{200, 200, 200};
inline const QColor kWaterColour{0, 0, 255};
inline const QColor kShipColour{255, 0, 0};
inline const QColor kAnsweredColour{0, 255, 0};

void writeBmp(const QString& path, const QColor& colour, QSize size = {37, 37});
// A silent 16-bit mono WAV, one second long unless told.
void writeWav(const QString& path, int milliseconds = 1000);
void writeBytes(const QString& path, const QByteArray& bytes);

// 40 questions "<tag> n" with variants "<tag> n/1".."<tag> n/3"; the right
// variant of question n is rightVariant(n).
qb::QuestionBank makeBank(const std::string& tag);
int rightVariant(int question);
std::string questionText(const std::string& tag, int question);

// Every picture, sound and the start-up bank the game reads, in folder.
// SDL_mixer tells formats by their content, so "waves.mp3" holds WAV data.
void writeGameMedia(const QString& folder);

// The fixed fleet (tests/support) at every set-up: the placement's draws
// replayed from the start after each reseed.
class FixedFleet : public RandomSource {
public:
    FixedFleet();
    void reseed() override { next_ = 0; }
    int draw(int n) override;

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

using testfleet::cellAt;
using testfleet::fixedShipCells;

inline constexpr int kWaterCell = cellAt(1, 6, 3);
inline constexpr int kRightWaterCell = cellAt(2, 6, 3);

// Error boxes caught instead of shown.
using ErrorBoxRecord = ErrorBoxContent;

class ErrorBoxRecorder final : public ErrorBox {
public:
    int show(QWidget* parent, const ErrorBoxContent& box) override;

    std::vector<ErrorBoxRecord> boxes;
    QStringList texts() const;
    // The buttons pressed in the boxes that offer a choice, in turn, by
    // their captions; a box with none left is closed without a choice.
    QStringList replies;
};

// The open dialog and the "Снова" question answered by the test.
class ScriptedDialogs final : public GameDialogs {
public:
    // Answers the open dialog; a test that opens one sets it. Unset, the
    // dialog counts as a failure of the test and is cancelled.
    std::function<int(QFileDialog&)> openDialog;
    int runOpenDialog(QFileDialog& dialog) override;

    bool askNewMatch(QWidget& parent) override;
    int newMatchQuestions = 0; // times "Снова" asked before ending a match
    bool newMatchAnswer = true;
};

// A view of the test's own over a window's controls, as the rules see the
// window: a test shows a question, captions or scores without a match, or
// plays rules of its own on the window. Its pictures are its own, at the
// design's scale.
class WindowView {
public:
    WindowView(TForm1& form, ErrorBox& errors);
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // The window's view with its steps open to the test.
    class Steps : public Form1View {
    public:
        using Form1View::Form1View;
        using Form1View::choiceCleared;
        using Form1View::pointsChanged;
        using Form1View::questionCleared;
        using Form1View::questionShown;
        using Form1View::variantsOpen;
    };

    Steps& operator*() { return view_; }
    Steps* operator->() { return &view_; }

private:
    CellMedia media_;
    ShownMatch shown_;
    QPointer<TForm2> statistics_;
    Steps view_;
};

// A temporary folder that is the process's working folder while it lives.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // The folder and its files as the game's messages name them: with the
    // system's own separators.
    QString shownPath() const;
    std::string fullPath(const QString& name) const;

private:
    QTemporaryDir dir_;
    std::optional<testpaths::CurrentFolder> current_;
};

// The game's two windows started in a folder with the fixture media, on the
// fixed fleet, with error boxes recorded and the open dialog and "Снова"
// answered by the test.
class GameWindowTest : public ::testing::Test {
protected:
    // Builds the windows as the program does and shows the main window; the
    // rules' clock is the real one unless the test gives its own.
    void startGame(std::unique_ptr<Clock> clock = nullptr);
    // A view of the test's own over the window startGame built.
    WindowView::Steps& view() { return **view_; }

    QToolButton* button(int cell) const { return form->cellButton(cell); }
    void click(int cell);
    void clickWidget(QWidget* widget);
    // The plain colour on a cell button, or an invalid colour with no picture.
    QColor picture(int cell) const;
    void answer(int variant);

    WorkingFolder folder;
    ErrorBoxRecorder errors;
    // "Снова" mid-match is answered "Да" and counted.
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> statistics;

private:
    std::unique_ptr<WindowView> view_;
};

} // namespace tarvella::testing
