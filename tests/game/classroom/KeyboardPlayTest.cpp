// A match played from the keyboard ends where the same match by mouse ends.
#include "AnswerNotice.h"
#include "BoardMarker.h"
#include "CellFrameMark.h"
#include "GameFixture.h"
#include "KeyboardPlay.h"
#include "Unit1.h"
#include "WaitChecks.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tarvella::testing {
namespace {

// Plays the game by key events and checks that it ends up where mouse clicks would take it. The
// row table is tested alone first; the other tests share a fixture that turns a cell number into
// keystrokes and a snapshot that lists the state of the match and what the windows show. The whole
// match is played twice, by mouse and then by keys, and the snapshots are compared after each
// step. The remaining tests cover refused keys, typed names, Esc, the end of a match and the
// question line.
TEST(RowKeysTest, CyrillicLettersAndTheSameKeysInTheLatinLayoutNameTheRows)
{
    struct Case {
        int key;
        const char* text;
        int row;
    };
    // Row 0 means the key names no row. The "Ж" case has key code 0, so the text alone must be
    // enough; the comma and "<" are one key without and with Shift, and both give row 2.
    const Case cases[] = {
        {0x0410, "а", 1},  {0x0411, "б", 2},         {0x0418, "и", 9},       {0x041A, "к", 10},
        {0, "Ж", 7},       {Qt::Key_F, "f", 1},      {Qt::Key_Comma, ",", 2}, {Qt::Key_Less, "<", 2},
        {Qt::Key_D, "d", 3}, {Qt::Key_Semicolon, ";", 7}, {Qt::Key_B, "b", 9}, {Qt::Key_R, "r", 10},
        // Not row letters: "Й" (skipped by the board), Latin A, a digit.
        {0x0419, "й", 0},  {Qt::Key_A, "a", 0},      {Qt::Key_1, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rowOfKey(c.key, QString::fromUtf8(c.text)), c.row);
    }
}

// The order matters: the whole-match test casts a running count modulo 3 to this type.
enum class Way { Cyrillic, Latin, Cursor };

class KeyboardPlayTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    // Sends the key where a real one would arrive, to the focused widget. With no focus, or with
    // the focus in another window such as the statistics, it goes to the game window, so a test
    // that wants the other window must send the event itself.
    void key(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != form.get())
            target = form.get();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(code), text, modifiers);
    }

    // Column 10 is typed as two keys, 1 and then 0.
    void typeColumn(int column)
    {
        for (QChar digit : QString::number(column))
            key(Qt::Key_0 + digit.digitValue(), digit);
    }

    // Names the cell (on whichever board is to move) and shoots it.
    void shootByKeys(int cell, Way way)
    {
        // Cells run row by row, 1 to 100 on the left board and 101 to 200 on the right. Cell 53
        // gives 52 / 10 + 1 = row 6 and 52 % 10 + 1 = column 3; cell 153 gives the same place on
        // the other board.
        const int row = ((cell - 1) % 100) / 10 + 1;
        const int column = (cell - 1) % 10 + 1;
        // The keys that carry А Б В Г Д Е Ж З И К on a Russian keyboard, in row order, as they
        // report themselves in the Latin layout.
        static const int latin[] = {Qt::Key_F, Qt::Key_Comma, Qt::Key_D, Qt::Key_U, Qt::Key_L,
                                    Qt::Key_T, Qt::Key_Semicolon, Qt::Key_P, Qt::Key_B, Qt::Key_R};
        static const char* const latinText[] = {"f", ",", "d", "u", "l", "t", ";", "p", "b", "r"};
        switch (way) {
        case Way::Cyrillic: {
            const QString letter = rowLetter(row);
            // For a Cyrillic letter the key code is the code point of its capital, 0x0410 for А,
            // while the text is the small letter, as typed without Shift.
            key(letter.at(0).unicode(), letter.toLower());
            typeColumn(column);
            key(Qt::Key_Return, QStringLiteral("\r"));
            break;
        }
        case Way::Latin:
            key(latin[row - 1], QString::fromLatin1(latinText[row - 1]));
            typeColumn(column);
            // The keypad's Enter is used here and the main Return in the Cyrillic way, so both are
            // covered.
            key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
            break;
        case Way::Cursor: {
            // Cell 0 means that no cursor is showing. The first arrow then only shows it, so the
            // steps are counted from the place read after that.
            if (!keyboardPlay(*form)->cursorCell())
                key(Qt::Key_Down); // shows the cursor where it was
            const int at = keyboardPlay(*form)->cursorCell();
            // A failed ASSERT leaves this helper but not the test that called it.
            ASSERT_NE(at, 0);
            const int atRow = ((at - 1) % 100) / 10 + 1;
            const int atColumn = (at - 1) % 10 + 1;
            // Of the two loops for a direction at most one runs: from row 2 to row 6 it is four
            // times Down and no Up.
            for (int r = atRow; r < row; ++r)
                key(Qt::Key_Down);
            for (int r = atRow; r > row; --r)
                key(Qt::Key_Up);
            for (int c = atColumn; c < column; ++c)
                key(Qt::Key_Right);
            for (int c = atColumn; c > column; --c)
                key(Qt::Key_Left);
            // Compares the place on the board without the board itself, since the cursor follows
            // the move: cells 53 and 153 both leave 53.
            ASSERT_EQ(keyboardPlay(*form)->cursorCell() % 100, cell % 100);
            key(Qt::Key_Space, QStringLiteral(" "));
            break;
        }
        }
    }

    void answerByKeys(int variant, bool keypad)
    {
        key(Qt::Key_0 + variant, QString::number(variant), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        key(Qt::Key_Return, QStringLiteral("\r"));
    }

    // Everything the rules keep and the class sees.
    QStringList snapshot() const
    {
        // A reference to the live state, so the values must be turned into text here; the returned
        // strings stay as they were when the match goes on.
        const MatchState& s = form->matchState();
        QStringList out;
        out << QStringLiteral("state %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(s.Points1).arg(s.Points2).arg(s.ShipCellsLeft1).arg(s.ShipCellsLeft2)
                   .arg(s.GameOn).arg(s.AnswerPending).arg(s.CurrentQuestion).arg(s.CurrentCell);
        // Cells count from 1, and the state's array is indexed by the same number, with no shift.
        for (int cell = 1; cell <= 200; ++cell)
            out << QStringLiteral("%1 %2 %3").arg(cell).arg(s.CellFree[std::size_t(cell)])
                       .arg(picture(cell).name());
        // isHidden asks for the label's own setting, so the result does not depend on whether the
        // window around it is on the screen.
        for (QLabel* label : {lblHod1(*form), lblHod2(*form), lblPoints1(*form), lblPoints2(*form)})
            out << label->text() + (label->isHidden() ? " hidden" : " shown");
        out << EditQ(*form)->text();
        for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)})
            out << QStringLiteral("%1 %2 %3").arg(variant->text()).arg(variant->isEnabled()).arg(variant->isChecked());
        out << QStringLiteral("boards %1 %2 again %3").arg(Frame11(*form)->GroupBox1->isEnabled())
                   .arg(Frame12(*form)->GroupBox1->isEnabled()).arg(btnAgain(*form)->isHidden());
        out << QStringLiteral("statistics %1 %2 %3 %4 %5 fading %6")
                   .arg(statistics->isHidden()).arg(lblRa(*statistics)->text(), lblRb(*statistics)->text(),
                                                     lblBallsa(*statistics)->text(), lblBallsb(*statistics)->text())
                   .arg(TimerStatistics(*statistics)->isActive());
        out << QStringLiteral("notice %1 %2").arg(answerNotice(*form)->isHidden()).arg(answerNotice(*form)->text());
        return out;
    }
};

// The value is a cell for Shoot and a variant for Answer; the other two kinds carry 0, which
// nobody reads.
struct Step {
    enum Kind { Shoot, Answer, CloseStatistics, Again } kind;
    int value;
};

// A whole match on the fixed fleet: rights, wrongs, misses, both boards, the
// end with its statistics, a new match, and a shot while a question waits.
std::vector<Step> wholeMatch()
{
    const std::vector<int> left = fixedShipCells(1);
    const std::vector<int> right = fixedShipCells(2);
    const auto wrong = [](int question) { return rightVariant(question) % 3 + 1; };
    // The steps must respect whose move it is. A right answer keeps the move, while a miss or a
    // wrong answer passes it: the miss on the left water cell gives player 2 the shot at right[4],
    // whose wrong answer hands the move back for left[1].
    std::vector<Step> steps = {
        {Step::Shoot, left[0]},       {Step::Answer, rightVariant(1)}, {Step::Shoot, kWaterCell},
        {Step::Shoot, right[4]},      {Step::Answer, wrong(25)},       {Step::Shoot, left[1]},
        {Step::Answer, wrong(2)},     {Step::Shoot, kRightWaterCell},
    };
    // Starts at 2 because left[0] and left[1] are already spent. Cell i of the left fleet asks
    // question i + 1, and right answers keep the move with player 1 until the fleet is finished
    // and the match ends.
    for (std::size_t i = 2; i < left.size(); ++i) {
        steps.push_back({Step::Shoot, left[i]});
        steps.push_back({Step::Answer, rightVariant(int(i) + 1)});
    }
    steps.push_back({Step::CloseStatistics, 0});
    steps.push_back({Step::Again, 0});
    steps.push_back({Step::Shoot, left[5]});
    steps.push_back({Step::Shoot, left[6]}); // refused: question 6 waits
    steps.push_back({Step::Answer, rightVariant(6)});
    return steps;
}

// Both runs record a snapshot after each step rather than only at the end, so a difference is
// reported at the step that caused it.
TEST_F(KeyboardPlayTest, AWholeMatchByKeysEndsAsTheSameMatchByMouse)
{
    const std::vector<Step> steps = wholeMatch();
    std::vector<QStringList> byMouse;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Shoot: click(step.value); break;
        case Step::Answer: answer(step.value); break;
        case Step::CloseStatistics: clickWidget(Image1(*statistics)); break;
        case Step::Again: clickWidget(btnAgain(*form)); break;
        }
        byMouse.push_back(snapshot());
    }
    // The point comes from question 6, answered in the new match. Another number means the steps
    // were refused or out of turn, and comparing the two runs would prove little.
    ASSERT_EQ(form->matchState().Points1, 1) << "the match did not go as planned";

    // The second run needs a fresh game, or its first snapshot would already differ.
    startGame();
    int shots = 0;
    int answers = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        switch (step.kind) {
        case Step::Shoot:
            // Shots take turns through the three ways: shot 0 in Cyrillic, 1 in Latin, 2 by the
            // cursor, 3 in Cyrillic again. Answers alternate between the main digits and the
            // keypad.
            shootByKeys(step.value, Way(shots++ % 3));
            break;
        case Step::Answer:
            answerByKeys(step.value, answers++ % 2 == 1);
            break;
        case Step::CloseStatistics:
            key(Qt::Key_Escape);
            break;
        case Step::Again:
            key(0x041D, QStringLiteral("н"), Qt::AltModifier);
            break;
        }
        // Stops at the first difference, because the steps after it would differ as well.
        ASSERT_EQ(snapshot(), byMouse[i]);
    }
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();
}

TEST_F(KeyboardPlayTest, KeysThatNameNothingOrTheWaitingBoardChangeNothing)
{
    const QStringList start = snapshot();
    // No question waits: the variant keys and Enter do nothing.
    for (int code : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
        key(code, QString::number(code - Qt::Key_0));
    key(Qt::Key_Return, QStringLiteral("\r"));
    // An unfinished or impossible name shoots nothing.
    key(0x0411, QStringLiteral("б"));
    // No column begins with 0, so the digit is dropped and the name stays at its letter; Enter
    // then has no complete cell to shoot.
    key(Qt::Key_0, QStringLiteral("0"));
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(keyboardPlay(*form)->typedName(), QStringLiteral("Б"));
    key(Qt::Key_1, QStringLiteral("1"));
    // A second 1 would make column 11, so it is dropped. The 0 after it is taken, because 10 is a
    // column.
    key(Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(keyboardPlay(*form)->typedName(), QStringLiteral("Б1"));
    key(Qt::Key_0, QStringLiteral("0"));
    EXPECT_EQ(keyboardPlay(*form)->typedName(), QStringLiteral("Б10"));
    EXPECT_TRUE(form->findChild<CellFrameMark*>(QStringLiteral("TypedCellMark"))->isVisible());
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("TypedCellName"))->text(), QStringLiteral("Б10"));
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(keyboardPlay(*form)->typedName(), QStringLiteral("Б"));
    key(Qt::Key_Escape);
    EXPECT_EQ(keyboardPlay(*form)->typedName(), QString());
    EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("TypedCellName"))->isVisible());
    EXPECT_EQ(snapshot(), start);
    // "Снова" by its key even while it is hidden: a match not shot at starts
    // anew without a question, its cells showing the sea.
    key(Qt::Key_Y, QStringLiteral("y"), Qt::AltModifier);
    EXPECT_EQ(dialogs.newMatchQuestions, 0);
    // The match state was untouched, but the new match changes the cells' pictures, and those are
    // part of the snapshot.
    EXPECT_NE(snapshot(), start);

    // A name typed for the left board is void once the move has passed.
    key(0x0410, QStringLiteral("а"));
    key(Qt::Key_1, QStringLiteral("1"));
    // The miss passes the move to player 2, which must drop the typed А1; otherwise Enter would
    // shoot at the same place on the right board.
    click(kWaterCell);
    EXPECT_EQ(keyboardPlay(*form)->typedName(), QString());
    const QStringList afterMiss = snapshot();
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(snapshot(), afterMiss);

    // The cursor is on the board to move, never on the waiting one.
    key(Qt::Key_Right);
    EXPECT_EQ(keyboardPlay(*form)->cursorCell(), cellAt(2, 1, 1));
    const QRect cursor = form->findChild<CellFrameMark*>(QStringLiteral("KeyboardCursor"))->geometry();
    // The cursor mark is placed in the window's coordinates, so the button's corner is mapped to
    // the window before the two are compared.
    EXPECT_EQ(cursor.topLeft(), button(cellAt(2, 1, 1))->mapTo(form.get(), QPoint(0, 0)));

    // A question waits: the keys past 3 check nothing.
    click(fixedShipCells(2)[0]);
    ASSERT_EQ(form->matchState().AnswerPending, 1);
    const QStringList asked = snapshot();
    for (int code : {Qt::Key_4, Qt::Key_9, Qt::Key_0})
        key(code, QString::number(code - Qt::Key_0));
    EXPECT_EQ(snapshot(), asked);
    key(Qt::Key_2, QStringLiteral("2"), Qt::KeypadModifier);
    EXPECT_TRUE(RB2(*form)->isChecked());
}

// Only a move that passes voids a typed name: a new match that leaves the
// move with player 1 keeps it, as it keeps the frame on the left board.
TEST_F(KeyboardPlayTest, ANewMatchThatLeavesTheMoveWhereItWasKeepsTheTypedName)
{
    // The file dialog is answered as cancelled, so the test goes on without waiting for a person.
    dialogs.openDialog = [](QFileDialog&) { return int(QDialog::Rejected); };
    clickWidget(Button3(*form)); // leaves "Снова" to press
    ASSERT_TRUE(btnAgain(*form)->isVisible());
    key(0x0411, QStringLiteral("б"));
    key(Qt::Key_7, QStringLiteral("7"));
    key(Qt::Key_Y, QStringLiteral("y"), Qt::AltModifier); // "Снова"
    ASSERT_TRUE(btnAgain(*form)->isHidden());
    EXPECT_EQ(keyboardPlay(*form)->typedName(), QStringLiteral("Б7"));
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("TypedCellName"))->isVisible());
    EXPECT_EQ(form->findChild<BoardMarker*>()->markedBoard(), Frame11(*form)->GroupBox1);
}

// Two misses, one on each board, bring the move back to player 1, so the spent left cell is shot
// at again in its own turn, once by key and once by mouse.
TEST_F(KeyboardPlayTest, ASpentCellByKeyIsASpentCellByMouse)
{
    click(kWaterCell);
    click(kRightWaterCell);
    shootByKeys(kWaterCell, Way::Latin);
    const QStringList byKey = snapshot();

    startGame();
    click(kWaterCell);
    click(kRightWaterCell);
    click(kWaterCell);
    EXPECT_EQ(byKey, snapshot());
}

TEST_F(KeyboardPlayTest, EscClosesTheAnswerNoticeAndTheStatisticsWindow)
{
    click(fixedShipCells(1)[0]);
    answerByKeys(rightVariant(1), false);
    ASSERT_TRUE(answerNotice(*form)->isVisible());
    key(Qt::Key_F2); // not a game key: the notice stays
    EXPECT_TRUE(answerNotice(*form)->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(answerNotice(*form)->isVisible());

    key(0x0421, QStringLiteral("с"), Qt::AltModifier); // "Счёт"
    ASSERT_TRUE(statistics->isVisible());
    // The fade is made fast so that the wait below is short.
    statistics->setFadeIntervalMs(1);
    // Sent straight to the statistics window, since key() would turn it to the game window. Esc
    // starts the fade timer, and the window is hidden some moments later, hence the wait.
    QTest::sendKeyEvent(QTest::Click, statistics.get(), Qt::Key_Escape, QString(), Qt::NoModifier);
    EXPECT_TRUE(TimerStatistics(*statistics)->isActive());
    EXPECT_SOON(statistics->isHidden());
}

TEST_F(KeyboardPlayTest, OnceTheMatchIsOverAShotByKeySaysSo)
{
    const std::vector<int> left = fixedShipCells(1);
    for (std::size_t i = 0; i < left.size(); ++i) {
        click(left[i]);
        answer(rightVariant(int(i) + 1));
    }
    ASSERT_EQ(form->matchState().GameOn, 0);
    // A copy, not a reference, so it still holds the cells as they were before the keys below.
    const auto cells = form->matchState().CellFree;
    // Both ways to shoot are tried: the name А1 with Enter, and Space at the cursor. The notice is
    // hidden before each, so the second has to raise it again.
    for (const auto& keys : {std::vector<int>{0x0410, Qt::Key_1, Qt::Key_Return}, std::vector<int>{Qt::Key_Space}}) {
        boardNotice(*form)->hide();
        for (const int code : keys)
            key(code, code == 0x0410 ? QStringLiteral("а") : code == Qt::Key_1 ? QStringLiteral("1") : QString());
        ASSERT_TRUE(boardNotice(*form)->isVisible());
        EXPECT_EQ(boardNotice(*form)->text(), QStringLiteral("Игра окончена — нажмите «Снова»"));
        EXPECT_EQ(form->matchState().CellFree, cells);
        EXPECT_EQ(keyboardPlay(*form)->typedName(), QString());
    }
}

TEST_F(KeyboardPlayTest, TheQuestionLineTakesNoTypedKeyAndTheKeysOfPlayStillWork)
{
    // A widget gets the keyboard focus only in the active window; in an inactive one the focus
    // checks below would pass for nothing.
    form->activateWindow();
    click(fixedShipCells(1)[0]);
    const QString question = EditQ(*form)->text();
    ASSERT_FALSE(question.isEmpty());
    // Neither Tab nor a click puts the focus there.
    for (int i = 0; i < 12; ++i) {
        key(Qt::Key_Tab);
        ASSERT_FALSE(EditQ(*form)->hasFocus());
    }
    clickWidget(EditQ(*form));
    EXPECT_FALSE(EditQ(*form)->hasFocus());
    // Even typed straight at it, a key changes nothing there.
    QTest::keyClicks(EditQ(*form), QStringLiteral("1"));
    EXPECT_EQ(EditQ(*form)->text(), question);
    // The keys of play reach the game: a variant by its number, Enter shoots.
    key(Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(checkedVariant(*form), 2);
    key(Qt::Key_Return);
    EXPECT_FALSE(form->matchState().AnswerPending);
}

} // namespace
} // namespace tarvella::testing
