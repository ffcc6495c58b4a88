#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;

// One 10 x 10 board: a group box with 100 cell buttons, the column numbers
// and the row letters. Used twice on the main window.
class TFrame1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtons = 100;
    static const QString kColumnNumbers;

    explicit TFrame1(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    // 1-based: SpeedButton(1) .. SpeedButton(100), row by row from the top left.
    QToolButton* SpeedButton(int number) const { return buttons_.at(static_cast<std::size_t>(number - 1)); }

signals:
    // A click on cell button 1..100 of this board.
    void cellClicked(int number);

private:
    std::array<QToolButton*, kButtons> buttons_{};
};
