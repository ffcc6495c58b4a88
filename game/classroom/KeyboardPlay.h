// A whole match from the keyboard: cells named or picked with a cursor, the
// variants by number, "Стрелять" by Enter, the command buttons by Alt+letter.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class CellFrameMark;
class QKeyEvent;
class QLabel;
class QAbstractButton;
class TForm1;
struct Form1Controls;

namespace tarvella {

// The board row (1..10) a key names: the Cyrillic row letters А..К, or the
// keys that carry them on a Russian keyboard when the Latin layout is on.
// 0 for any other key.
int rowOfKey(int key, const QString& text);
// The row letter of row 1..10.
QString rowLetter(int row);

} // namespace tarvella

// Every key ends in the same handler a mouse click on that control runs
// (a cell button's, a variant's, "Стрелять"'s), so the rules treat a key
// exactly as a click. Keys act only on the board to move; nothing the mouse
// does depends on them.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    KeyboardPlay(TForm1* form, const Form1Controls& controls);

    // The cell name typed so far ("Б", "Б1", "Б10"), empty when none.
    QString typedName() const;
    // The cell under the cursor on the board to move; 0 while it is hidden.
    int cursorCell() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        int row = 1;
        int column = 1;
    };

    bool keyPress(QKeyEvent* event);
    bool isGameKey(const QKeyEvent* event) const;
    static bool repeats(int key);
    QAbstractButton* buttonFor(int key, const QString& text) const;
    void pressButton(int key, const QString& text);
    void escape();
    void enter();
    void space();
    void digit(int value);
    void moveCursor(int key);
    void shoot(int board, Place place);
    void clearTyping();
    int boardToMove() const;
    void noBoardToMove();
    // The board the cursor acts on; 0 when none may be shot or this press only shows the cursor.
    int cursorBoard();
    int typedColumn() const;
    void showMarks();
    QRect cellArea(int board, Place place) const;

    TForm1* form_;
    const Form1Controls& controls_;
    int typedRow_ = 0;
    QString typedDigits_;
    std::array<Place, 2> cursor_{};
    bool cursorShown_ = false;
    QLabel* typedBox_;
    CellFrameMark* cursorMark_;
    CellFrameMark* typedMark_;
};
