// One 10 x 10 board frame: the group box, the cell buttons and their labels.
#pragma once

#include "CellNumbers.h"
#include "DesignScale.h"

#include <QPoint>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;

// Whether the frame's design can hold a board of this shape: its pictures,
// letters and numbers are laid out for 10 rows of 10 cells.
constexpr bool frameFits(const tarvella::BoardShape& shape)
{
    return shape.rows == 10 && shape.columns == 10;
}
static_assert(frameFits(tarvella::kShape), "the board frame's design lays out 10 rows of 10 cells");

// One 10 x 10 board: a group box with 100 cell buttons, the column numbers
// and the row letters. Used twice on the main window.
class TFrame1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtons = tarvella::kCellsPerBoard;
    static const QString kColumnNumbers;
    // The caption over the columns, spaced for the classic screen font.
    static QString columnNumbers(int columns);

    explicit TFrame1(QWidget* parent = nullptr);

    // Where the group box lies inside the frame in the design; the window
    // that holds the frame may move it from the class's own place.
    void setGroupBoxDesignPos(QPoint pos);
    // Lays out every child at the scale, the frame's own top-left lying at
    // frameAt in the design's window coordinates.
    void applyScale(const DesignScale& scale, QPoint frameAt);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    // 1-based: SpeedButton(1) .. SpeedButton(100), row by row from the top left.
    QToolButton* SpeedButton(int number) const { return buttons_.at(static_cast<std::size_t>(number - 1)); }

signals:
    // A click on cell button 1..100 of this board.
    void cellClicked(int number);
    // A click on the board while it takes no shot (its group box disabled).
    void refusedClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QToolButton*, kButtons> buttons_{};
    std::array<QLabel*, tarvella::kBoardRows> rowLetters_{};
    QPoint groupBoxAt_{8, 8};
    QPoint frameAt_{0, 0};
    DesignScale scale_;
};
