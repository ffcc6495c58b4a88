// The whole bank at a glance: the 40 questions in one table, faults marked.
#pragma once

#include "QuestionBank.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;

namespace editor {

// Cells of empty, over-long or unencodable texts and of a missing right variant.
inline const QColor kMarkColour{255, 214, 214};
// The line under question 20, the last of player 1's.
inline constexpr int kLastRowOfPlayer1 = 19;
inline constexpr int kHalvesLineWidth = 2;
inline const QColor kHalvesLineColour{40, 40, 40};

// What the table's last column says of a question, in its words: empty
// texts, texts a save would change, a missing right variant. Empty when
// there is nothing to fix.
QStringList questionRemarks(const qb::Question& question);

// The same with what the rest of the bank shows of it: a question asked twice.
QStringList questionRemarks(const qb::QuestionBank& bank, int number);

// A window of its own beside the editor. It shows the store as the moves
// committed it; activating a row asks the editor for that question.
class BankOverview final : public QWidget {
    Q_OBJECT

public:
    explicit BankOverview(QWidget* parent);

    void showBank(const qb::QuestionBank& bank, int currentNumber);

signals:
    void questionActivated(int number);

private:
    void fitToScreen(QWidget* parent);

    QTableWidget* tblBank = nullptr;
    QLabel* lblSpread = nullptr; // the spread of right answers, when it is easy to guess
};

} // namespace editor
