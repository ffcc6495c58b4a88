// A whole match from the keyboard: cells named or picked with a cursor, the
// variants by number, "Стрелять" by Enter, the command buttons by Alt+letter.
#include "KeyboardPlay.h"

#include "AnswerNotice.h"
#include "CellFrameMark.h"
#include "CellNumbers.h"
#include "GameLook.h"
#include "TarvellaGame.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VariantButton.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace tarvella {

namespace {

// Where a letter lies on a Russian keyboard, as that key reads in the Latin
// layout, and with Shift where that differs from the letter.
struct LetterKey {
    char16_t letter;
    int latinKey;
    // 0 where Shift leaves the key code alone: Qt reports Key_F with or without Shift, but
    // Key_Comma turns into Key_Less.
    int shiftedKey;
};

constexpr LetterKey kRussianKeys[] = {
    {u'А', Qt::Key_F, 0},         {u'Б', Qt::Key_Comma, Qt::Key_Less}, {u'В', Qt::Key_D, 0},
    {u'Г', Qt::Key_U, 0},         {u'Д', Qt::Key_L, 0},                {u'Е', Qt::Key_T, 0},
    {u'Ж', Qt::Key_Semicolon, Qt::Key_Colon}, {u'З', Qt::Key_P, 0},   {u'И', Qt::Key_B, 0},
    {u'Й', Qt::Key_Q, 0},         {u'К', Qt::Key_R, 0},                {u'Л', Qt::Key_K, 0},
    {u'М', Qt::Key_V, 0},         {u'Н', Qt::Key_Y, 0},                {u'О', Qt::Key_J, 0},
    {u'П', Qt::Key_G, 0},         {u'Р', Qt::Key_H, 0},                {u'С', Qt::Key_C, 0},
    {u'Т', Qt::Key_N, 0},         {u'У', Qt::Key_E, 0},                {u'Ф', Qt::Key_A, 0},
};

// Expects the upper-case letter; a letter outside the table gives null, and callers must check for
// it.
const LetterKey* keyOfLetter(QChar letter)
{
    for (const LetterKey& key : kRussianKeys)
        if (key.letter == letter.unicode())
            return &key;
    return nullptr;
}

} // namespace

// Finds the row by key code, by typed text or by the key's place in the Latin layout, so play
// works in either layout. For "Б" that means the letter itself, a comma, or "<" with Shift.
// Returns 0 when the key names no row.
int rowOfKey(int key, const QString& text)
{
    const QString upper = text.toUpper();
    for (int row = 1; row <= kBoardRows; ++row) {
        const QString letter = rowLetter(row);
        if (key == letter.at(0).unicode() || upper == letter)
            return row;
        const LetterKey* keys = keyOfLetter(letter.at(0));
        // Qt can report key 0 for a key it does not know, so an entry's 0 must not be compared.
        if (keys && (key == keys->latinKey || (keys->shiftedKey && key == keys->shiftedKey)))
            return row;
    }
    return 0;
}

// Rows count from 1; outside the board the result is empty, so a caller that takes the first
// character must pass a valid row.
QString rowLetter(int row)
{
    if (row < 1 || row > kBoardRows)
        return {};
    const std::string_view letter = kRowLetters[std::size_t(row - 1)];
    return QString::fromUtf8(letter.data(), qsizetype(letter.size()));
}

} // namespace tarvella

using namespace tarvella;

namespace {

// Above each board, right of its move and points labels.
constexpr QRect kTypedBoxDesign[] = {{240, 38, 208, 56}, {696, 38, 208, 56}};
constexpr int kTypedBoxFontPixels = 44;
const QColor kCursorColour{255, 220, 0};
const QColor kTypedColour{255, 0, 255};

} // namespace

// The label and both marks are children of the form, which places them in its coordinates and
// deletes them with it.
KeyboardPlay::KeyboardPlay(TForm1* form, const Form1Controls& controls)
    : QObject(form)
    , form_(form)
    , controls_(controls)
    , typedBox_(new QLabel(form))
    , cursorMark_(new CellFrameMark(form, kCursorColour))
    , typedMark_(new CellFrameMark(form, kTypedColour))
{
    cursorMark_->setObjectName(QStringLiteral("KeyboardCursor"));
    typedMark_->setObjectName(QStringLiteral("TypedCellMark"));
    typedBox_->setObjectName(QStringLiteral("TypedCellName"));
    look::setNoticeLook(typedBox_);
    // A filter on the application sees a key before the focused widget does, so a focused button
    // or text line cannot use up Space, Enter or a letter first.
    qApp->installEventFilter(this);
    // The move has passed: a name typed for the other board is void.
    connect(&form->shown(), &ShownMatch::moverChanged, this, [this] {
        clearTyping();
        showMarks();
    });
}

QString KeyboardPlay::typedName() const
{
    return typedRow_ ? rowLetter(typedRow_) + typedDigits_ : QString();
}

// 0 while the cursor has not been brought into view or nobody is to move.
int KeyboardPlay::cursorCell() const
{
    const int board = boardToMove();
    if (!cursorShown_ || !board)
        return 0;
    const Place& place = cursor_[std::size_t(board - 1)];
    return BoardCell{board, place.row, place.column}.number();
}

// The mover's number serves as the board number, 1 or 2; 0 means no mover, and callers must test
// for it before indexing with board - 1.
int KeyboardPlay::boardToMove() const
{
    const std::optional<Player> mover = form_->shown().mover();
    return mover ? number(*mover) : 0;
}

// No digits convert to 0, so a name with only its row letter has column 0.
int KeyboardPlay::typedColumn() const
{
    const int column = typedDigits_.toInt();
    return column >= 1 && column <= kBoardColumns ? column : 0;
}

// Returning true ends the event here; false lets Qt deliver it as usual.
bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Qt sends a key to the native window object first and then to a widget. Only the second
        // is taken, or one press would count twice.
        if (!widget)
            return false;
        const QWidget* window = widget->window();
        // The statistics are a top-level window of their own, so their keys are admitted
        // separately; other windows, such as dialogs, keep theirs.
        if (window != form_ && (!form_->statisticsWindow() || window != form_->statisticsWindow()))
            return false;
        return keyPress(static_cast<QKeyEvent*>(event));
    }
    case QEvent::Resize:
        // The filter runs before the form handles its own resize, so the marks are placed later
        // from the event queue, when the cells have moved.
        if (watched == form_)
            QMetaObject::invokeMethod(this, &KeyboardPlay::showMarks, Qt::QueuedConnection);
        return false;
    default:
        return false;
    }
}

// Escape comes first because isGameKey does not list it. Keys that are not the game's return false
// and reach the focused widget.
bool KeyboardPlay::keyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // A held Escape would clear the typed name and go straight on to the statistics window;
        // its repeats are swallowed.
        if (!event->isAutoRepeat())
            escape();
        return true;
    }
    if (!isGameKey(event))
        return false;
    // As a click anywhere in the game ends the answer notice, so does a key.
    controls_.answerNotice->hide();
    // Repeats of other keys are still consumed, so a held Enter neither shoots again nor reaches a
    // focused button.
    if (event->isAutoRepeat() && !repeats(key))
        return true;
    // Keypad digits and shifted letters count as the plain ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::AltModifier) {
        pressButton(key, event->text());
        return true;
    }
    switch (key) {
    case Qt::Key_Backspace:
        // Erases from the end: "Б10" becomes "Б1", then "Б", then nothing.
        if (!typedDigits_.isEmpty())
            typedDigits_.chop(1);
        else
            typedRow_ = 0;
        showMarks();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return true;
    case Qt::Key_Space:
        space();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveCursor(key);
        return true;
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        digit(key - Qt::Key_0);
        return true;
    }
    // Only row letters get this far, as isGameKey has turned away the rest. A new letter starts
    // the name over: "Б1" followed by "В" leaves "В".
    typedRow_ = rowOfKey(key, event->text());
    typedDigits_.clear();
    showMarks();
    return true;
}

bool KeyboardPlay::repeats(int key)
{
    // Held down, only the cursor and the erasing go on.
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
        || key == Qt::Key_Backspace;
}

// Decides without changing anything. It must accept the same keys that keyPress handles: a key
// added only there would never arrive.
bool KeyboardPlay::isGameKey(const QKeyEvent* event) const
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::AltModifier)
        return buttonFor(key, event->text()) != nullptr;
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return (key >= Qt::Key_0 && key <= Qt::Key_9) || rowOfKey(key, event->text()) != 0;
    }
}

// Matches as rowOfKey does, without shifted codes, since these letters all lie on Latin letter
// keys. Null means that Alt with this key is not the game's.
QAbstractButton* KeyboardPlay::buttonFor(int key, const QString& text) const
{
    struct Shortcut {
        char16_t letter;
        int latinKey;
        QAbstractButton* button;
    };
    const Shortcut shortcuts[] = {
        {u'В', Qt::Key_D, controls_.Button1},  // "Выход"
        {u'С', Qt::Key_C, controls_.Button2},  // "Счёт"
        {u'Н', Qt::Key_Y, controls_.btnAgain}, // "Снова"
        {u'О', Qt::Key_J, controls_.Button3},  // "Открыть"
        {u'Т', Qt::Key_N, controls_.btnBomb},  // "Стрелять"
        {u'К', Qt::Key_R, controls_.btnTeams}, // "Команды"
    };
    const QString upper = text.toUpper();
    // The text can be empty while Alt is held, so its size is tested before its first character is
    // read.
    for (const Shortcut& shortcut : shortcuts)
        if (key == shortcut.letter || key == shortcut.latinKey || (upper.size() == 1 && upper.at(0) == QChar(shortcut.letter)))
            return shortcut.button;
    return nullptr;
}

void KeyboardPlay::pressButton(int key, const QString& text)
{
    QAbstractButton* button = buttonFor(key, text);
    // A new match may be asked for at any time, "Снова" on screen or not.
    if (button == controls_.btnAgain) {
        // The handler is called directly because click() does nothing on a disabled button.
        form_->btnAgainClick();
        return;
    }
    // Another hidden or disabled button cannot be pressed.
    if (button && button->isVisibleTo(form_) && button->isEnabled())
        button->click();
}

// One press undoes one thing: the typed name, else the visible statistics window, else the answer
// notice.
void KeyboardPlay::escape()
{
    if (typedRow_) {
        clearTyping();
        showMarks();
        return;
    }
    // The statistics window first, as a click on its picture would close it.
    TForm2* statistics = form_->statisticsWindow();
    // The window stays visible while it fades, so further presses come here too; Image1Click
    // ignores them while its timer runs.
    if (statistics && statistics->isVisible())
        statistics->Image1Click();
    else
        controls_.answerNotice->hide();
}

// A typed name takes precedence and is shot at; without one, Enter fires the answer to a pending
// question.
void KeyboardPlay::enter()
{
    if (typedRow_) {
        const int column = typedColumn();
        const int board = boardToMove();
        if (!board) {
            clearTyping();
            showMarks();
            noBoardToMove();
            return;
        }
        // With only the row letter typed, Enter does nothing and the letter stays, waiting for its
        // digits.
        if (!column)
            return;
        // The place is copied before clearTyping resets the row it is made from.
        const Place place{typedRow_, column};
        clearTyping();
        // The cursor moves to the typed cell, so the arrows go on from there the next time this
        // board is played.
        cursor_[std::size_t(board - 1)] = place;
        shoot(board, place);
        showMarks();
        return;
    }
    // click() would work on a hidden button, so visibility is tested here.
    if (form_->matchState().AnswerPending && controls_.btnBomb->isVisibleTo(form_))
        controls_.btnBomb->click();
}

void KeyboardPlay::noBoardToMove()
{
    // As a click on a board would say, once the match is over or while its
    // last question waits; over the left board, the keys naming neither.
    form_->boardRefusedClick(1);
}

// Returns the board the cursor may act on, or 0 when the press is already used up, by the refusal
// or by showing the cursor. Callers must then stop, so a first Space never shoots at a cell nobody
// has seen marked.
int KeyboardPlay::cursorBoard()
{
    const int board = boardToMove();
    if (!board) {
        noBoardToMove();
        return 0;
    }
    // The first press only brings the cursor into view.
    if (!cursorShown_) {
        cursorShown_ = true;
        showMarks();
        return 0;
    }
    return board;
}

void KeyboardPlay::space()
{
    const int board = cursorBoard();
    if (!board)
        return;
    shoot(board, cursor_[std::size_t(board - 1)]);
    showMarks();
}

// A digit extends the typed name if there is a row letter, and otherwise picks a variant of the
// pending question.
void KeyboardPlay::digit(int value)
{
    if (typedRow_) {
        // The digit is tried on a copy, and a bad one leaves the name alone: after "1", a "2"
        // would make 12 and is dropped, as is a leading "0".
        const QString digits = typedDigits_ + QString::number(value);
        const int column = digits.toInt();
        // "1" then "0" is the tenth column; nothing else follows a digit.
        if (!digits.startsWith(QLatin1Char('0')) && column >= 1 && column <= kBoardColumns) {
            typedDigits_ = digits;
            showMarks();
        }
        return;
    }
    // The check also guards the array below, which has three entries for the values 1 to 3.
    if (!form_->matchState().AnswerPending || !qb::isRightVariant(value))
        return;
    QRadioButton* variants[] = {controls_.RB1, controls_.RB2, controls_.RB3};
    variants[value - 1]->click();
}

// Stops at the board's edges without wrapping round. Each board keeps its own place, changed here
// through a reference.
void KeyboardPlay::moveCursor(int key)
{
    const int board = cursorBoard();
    if (!board)
        return;
    Place& place = cursor_[std::size_t(board - 1)];
    switch (key) {
    case Qt::Key_Left:
        place.column = std::max(1, place.column - 1);
        break;
    case Qt::Key_Right:
        place.column = std::min(kBoardColumns, place.column + 1);
        break;
    case Qt::Key_Up:
        place.row = std::max(1, place.row - 1);
        break;
    // Down, the only other key that keyPress passes on.
    default:
        place.row = std::min(kBoardRows, place.row + 1);
        break;
    }
    showMarks();
}

void KeyboardPlay::shoot(int board, Place place)
{
    // The button's own click: the same handler, and the same refusals, as the mouse.
    controls_.cellButton(BoardCell{board, place.row, place.column}.number())->click();
}

// Leaves the screen as it is; callers follow with showMarks.
void KeyboardPlay::clearTyping()
{
    typedRow_ = 0;
    typedDigits_.clear();
}

// The buttons lie inside the board frames, so their corner is mapped to the form, the parent of
// the marks.
QRect KeyboardPlay::cellArea(int board, Place place) const
{
    const QToolButton* button = controls_.cellButton(BoardCell{board, place.row, place.column}.number());
    return {button->mapTo(form_, QPoint(0, 0)), button->size()};
}

// Redraws everything from the current state and can be called at any time. Each change to the
// typed name, the cursor or the mover must be followed by it, or the marks show the old state.
void KeyboardPlay::showMarks()
{
    const int board = boardToMove();
    if (cursorShown_ && board)
        cursorMark_->frame(cellArea(board, cursor_[std::size_t(board - 1)]));
    else
        cursorMark_->hide();

    if (!typedRow_ || !board) {
        typedMark_->hide();
        typedBox_->hide();
        return;
    }
    // The row while only its letter is typed, then the cell.
    const int column = typedColumn();
    // The first and last cells united span the whole row. Framed after the cursor, this mark is
    // raised above it where both lie on one cell.
    typedMark_->frame(column ? cellArea(board, {typedRow_, column})
                             : cellArea(board, {typedRow_, 1}).united(cellArea(board, {typedRow_, kBoardColumns})));
    // The scale is read on each call, so font and box follow a resized window.
    const DesignScale& scale = form_->scale();
    typedBox_->setFont(look::sansFont(scale.fontPixels(kTypedBoxFontPixels), true));
    typedBox_->setGeometry(scale.rect(kTypedBoxDesign[board - 1]));
    typedBox_->setText(typedName());
    typedBox_->show();
    typedBox_->raise();
}
