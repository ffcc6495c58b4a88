// The main window's controls under their design names, shared by the classes that act on them.
#pragma once

#include "BoardShape.h"

#include <array>

class AnswerNotice;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFrame1;
class VariantButton;

// Whether the window's design has a place for each variant of a question:
// RB1, RB2 and RB3 in their thirds of the row.
constexpr bool variantsFit(const tarvella::BoardShape& shape)
{
    return shape.variants == 3;
}
static_assert(variantsFit(tarvella::kShape), "the window's design places three answer variants");

// The window builds them; the rules' view, the keyboard and the screen reader
// names act on them. Players, boards and variants count from 1.
struct Form1Controls {
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblHod1 = nullptr;
    QLabel* lblHod2 = nullptr;
    QLabel* lblGameOver = nullptr; // in the move labels' place once a match is over
    QLabel* lblPoints1 = nullptr;
    QLabel* lblPoints2 = nullptr;
    TFrame1* Frame11 = nullptr;
    TFrame1* Frame12 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* EditQ = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    VariantButton* RB1 = nullptr;
    VariantButton* RB2 = nullptr;
    VariantButton* RB3 = nullptr;
    QPushButton* btnBomb = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* btnAgain = nullptr;
    QPushButton* btnUndo = nullptr;       // "Отменить": the teacher's correction
    QLabel* lblAnswerClock = nullptr;     // the answer's seconds, in "Вопрос"'s place
    QPushButton* Button3 = nullptr;
    QPushButton* btnTeams = nullptr; // "Команды"
    AnswerNotice* answerNotice = nullptr; // by the variants and "Стрелять"
    AnswerNotice* boardNotice = nullptr;  // over a board

    QLabel* moveLabel(int player) const { return player == 1 ? lblHod1 : lblHod2; }
    QLabel* pointsLabel(int player) const { return player == 1 ? lblPoints1 : lblPoints2; }
    TFrame1* board(int number) const { return number == 1 ? Frame11 : Frame12; }
    std::array<VariantButton*, qb::kVariantCount> variants() const { return {RB1, RB2, RB3}; }
    VariantButton* variant(int number) const { return variants().at(static_cast<std::size_t>(number - 1)); }
    // The button of cell 1..200; nullptr for any other number.
    QToolButton* cellButton(int cell) const;
    // The variant checked on screen, 0 when none is.
    int checkedVariant() const;
};
