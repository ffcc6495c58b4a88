#pragma once

#include "ErrorBox.h"
#include "QuestionBank.h"
#include "RandomSource.h"
#include "TarvellaGame.h"
#include "Unit2.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QToolButton;

namespace tarvella::testing {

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

// A fleet that is the same at every set-up: the placement's draws replayed
// from the start after each reseed.
//   row 1: 4-ship at columns 1..4 (questions 1..4), 3-ship at 7..9 (5..7)
//   column 1, rows 3..5: 3-ship (8..10)
//   row 3: 2-ships at columns 4..5 (11, 12) and 8..9 (13, 14)
//   column 6, rows 6..7: 2-ship (15, 16)
//   one-cell ships at (8,1) 17, (8,3) 18, (10,6) 19, (10,10) 20
// The right board repeats it with questions 21..40.
class FixedFleet : public RandomSource {
public:
    FixedFleet();
    void reseed() override { next_ = 0; }
    int draw(int n) override;

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

constexpr int cellAt(int board, int row, int column)
{
    return (board - 1) * 100 + (row - 1) * 10 + column;
}
// The fixed fleet's ship cells of a board in question order.
std::vector<int> fixedShipCells(int board);
inline constexpr int kWaterCell = cellAt(1, 6, 3);
inline constexpr int kRightWaterCell = cellAt(2, 6, 3);

// Error boxes caught instead of shown.
struct ErrorBoxRecord {
    QString title;
    QString text;
};

class ErrorBoxRecorder {
public:
    ErrorBoxRecorder();
    ~ErrorBoxRecorder();
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    std::vector<ErrorBoxRecord> boxes;
    QStringList texts() const;

private:
    ErrorBoxHandler previous_;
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
    std::string fullPath(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The game's two windows started in a folder with the fixture media, on the
// fixed fleet, with error boxes recorded.
class GameWindowTest : public ::testing::Test {
protected:
    // Builds the windows as the program does and shows the main window.
    void startGame();

    QToolButton* button(int cell) const { return form->cellButton(cell); }
    void click(int cell);
    void clickWidget(QWidget* widget);
    // The plain colour on a cell button, or an invalid colour with no picture.
    QColor picture(int cell) const;
    void answer(int variant);

    WorkingFolder folder;
    ErrorBoxRecorder errors;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> statistics;
};

} // namespace tarvella::testing
