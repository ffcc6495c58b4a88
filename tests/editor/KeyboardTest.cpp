// Writing a bank from the keyboard alone: moves, Enter from field to field, the marks, Tab into the variants, the menus in either layout.
#include "EditorTestWindow.h"
#include "WaitChecks.h"

#include "QuestionLine.h"
#include "VariantButton.h"

#include <QDialog>
#include <QMenu>

#include <variant>

namespace {

using editortest::EditorWindowTest;

class Keyboard : public EditorWindowTest {
protected:
    Keyboard()
    {
        QApplication::setActiveWindow(&frmMain);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frmMain));
        control("EditQuestion")->setFocus();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusedName() { return focused() != nullptr ? focused()->objectName() : QString(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
    }
    // Key by key; QTest names only ASCII keys by themselves, the rest go with their text.
    void typeText(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Step = std::variant<QString, Key>; // a text typed where the cursor is, or a key

const Key kEnter{Qt::Key_Return};
const Key kTab{Qt::Key_Tab};
const Key kSpace{Qt::Key_Space};
const Key kPageDown{Qt::Key_PageDown};
const Key kPageUp{Qt::Key_PageUp};
const Key kAltRight{Qt::Key_Right, Qt::AltModifier};
const Key kAltLeft{Qt::Key_Left, Qt::AltModifier};
const Key kUndo{Qt::Key_Z, Qt::ControlModifier};
Key mark(int variant)
{
    return {Qt::Key(Qt::Key_0 + variant), Qt::ControlModifier};
}

struct KeyPath {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<int, qb::Question>> stored; // questions the store must hold after the path
    int currentNumber;
    const char* focus; // the control with the cursor at the end
    int discards = 0;  // «Сохранить изменения?» answered «Не сохранять» this often
};

TEST_F(Keyboard, PathsWithoutTheMouseReachTheStore)
{
    const qb::Question spider{"Сколько ног у паука?", "шесть", "восемь", "десять", 2};
    const KeyPath paths[] = {
        {"a whole question, Enter after each text, Ctrl+2, Enter to the next",
         {QString("Сколько ног у паука?"), kEnter, QString("шесть"), kEnter, QString("восемь"), kEnter,
          QString("десять"), mark(2), kEnter},
         {{1, spider}, {2, {}}},
         2,
         "EditQuestion"},
        {"PgDn, Alt+Right, Alt+Left, PgUp: each move stores and leaves the cursor in the question",
         {QString("Первый"), kPageDown, QString("Второй"), kAltRight, kAltLeft, kPageUp},
         {{1, {"Первый", "", "", "", 0}}, {2, {"Второй", "", "", "", 0}}},
         1,
         "EditQuestion"},
        {"a mark from any field, changed before the move",
         {QString("Вопрос"), mark(3), kEnter, QString("а"), mark(1), kPageDown},
         {{1, {"Вопрос", "а", "", "", 1}}},
         2,
         "EditQuestion"},
        {"PgUp on question 1 stores it and stays",
         {QString("Один"), mark(2), kPageUp},
         {{1, {"Один", "", "", "", 2}}},
         1,
         "EditQuestion"},
        {"Tab to «Очистить текущий вопрос» and Space clear the question; its number stays",
         {QString("Вопрос"), mark(2), kPageDown, kPageUp, kTab, kTab, kTab, kTab, kTab, kSpace},
         {{1, {"", "", "", "", 2}}},
         1,
         "Button2"},
        {"Ctrl+Z after «Очистить текущий вопрос» brings its texts back, the cursor in the question",
         {QString("Вопрос"), mark(2), kPageDown, kPageUp, kTab, kTab, kTab, kTab, kTab, kSpace, kUndo},
         {{1, {"Вопрос", "", "", "", 2}}},
         1,
         "EditQuestion"},
        {"two clears undone step by step, typing that was on screen included",
         {QString("Один"), kPageDown, QString("Два"), kTab, kTab, kTab, kTab, kTab, kSpace, kTab, kSpace, kUndo, kUndo,
          kPageDown},
         {{1, {"Один", "", "", "", 0}}, {2, {"Два", "", "", "", 0}}},
         3,
         "EditQuestion",
         1},
        {"Ctrl+Z with nothing to undo changes nothing",
         {QString("Вопрос"), kPageDown, kUndo, kUndo},
         {{1, {"Вопрос", "", "", "", 0}}},
         2,
         "EditQuestion"},
    };
    for (const KeyPath& path : paths) {
        SCOPED_TRACE(path.name);
        // A window of its own for each path: nothing to undo, nothing unsaved.
        TfrmMain window{dialogs, errors, urls};
        window.setConfirmations(confirmations);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.findChild<QWidget*>(QStringLiteral("EditQuestion"))->setFocus();
        for (int i = 0; i < path.discards; ++i)
            confirmations.saveChangesAnswers.push_back(editor::SaveChangesAnswer::Discard);
        for (const Step& step : path.steps) {
            if (const auto* text = std::get_if<QString>(&step))
                typeText(*text);
            else
                press(std::get<Key>(step).key, std::get<Key>(step).modifiers);
        }
        for (const auto& [number, question] : path.stored)
            EXPECT_EQ(window.store().QuestionBank[number], question) << "question " << number;
        EXPECT_EQ(window.store().CurrentNumber, path.currentNumber);
        EXPECT_EQ(focusedName(), QString::fromLatin1(path.focus));
        EXPECT_TRUE(errors.shown.empty());
        EXPECT_TRUE(confirmations.saveChangesAnswers.empty());
        confirmations.saveChangesAnswers.clear();
    }
}

// «Новый банк» asks about unsaved work as «Выход» does, and Ctrl+Z brings the work back.
TEST_F(Keyboard, NewBankAsksAboutUnsavedWorkAndCanBeUndone)
{
    typeText("Черновик");
    confirmations.saveChangesAnswers.push_back(editor::SaveChangesAnswer::Cancel);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(confirmations.saveChangesAsked, 1);
    EXPECT_EQ(control<QLineEdit>("EditQuestion")->text(), "Черновик");

    confirmations.saveChangesAnswers.push_back(editor::SaveChangesAnswer::Discard);
    press(Qt::Key_PageDown);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(confirmations.saveChangesAsked, 2);
    EXPECT_EQ(frmMain.store().QuestionBank, qb::QuestionBank{});
    EXPECT_EQ(frmMain.windowTitle(), title());
    EXPECT_EQ(focusedName(), "EditQuestion");

    // A fresh bank has nothing to lose: no question.
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(confirmations.saveChangesAsked, 2);

    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(frmMain.store().QuestionBank[1].QuestionText, "Черновик");
    EXPECT_EQ(frmMain.store().CurrentNumber, 2);
    EXPECT_EQ(frmMain.windowTitle(), "*" + title());
    EXPECT_FALSE(menuItem("mnuUndo")->isEnabled());
}

// After question 1 was marked on «Вариант 3» by the keyboard, Tab on
// question 2 came to that button, and Space marked it for question 2.
TEST_F(Keyboard, TabReachesTheMarkedVariantOrTheFirstAndMarksNone)
{
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "rb1");
    EXPECT_EQ(checkedVariant(), 0);
    // The arrows move the mark with the cursor, whether one was marked or not.
    press(Qt::Key_Down);
    EXPECT_EQ(checkedVariant(), 2);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(focusedName(), "rb3");
    ASSERT_EQ(checkedVariant(), 3);
    press(Qt::Key_Up);
    EXPECT_EQ(checkedVariant(), 2);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    ASSERT_EQ(checkedVariant(), 3);

    press(Qt::Key_PageDown);
    ASSERT_EQ(frmMain.store().CurrentNumber, 2);
    ASSERT_EQ(focusedName(), "EditQuestion");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "rb1");
    EXPECT_EQ(checkedVariant(), 0);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Editv1");
    press(Qt::Key_PageDown);
    EXPECT_EQ(frmMain.store().QuestionBank[2].RightVariant, 0);

    // Back on question 1 Tab lands on its mark; Shift+Tab from variant 1 too.
    press(Qt::Key_PageUp);
    press(Qt::Key_PageUp);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "rb3");
    control("Editv1")->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "rb3");
    EXPECT_EQ(checkedVariant(), 3);
}

TEST_F(Keyboard, EachVariantShowsTheKeyThatMarksIt)
{
    for (int variant = 1; variant <= 3; ++variant) {
        const QByteArray number = QByteArray::number(variant);
        auto* key = control<QLabel>(("lblKey" + number).constData());
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(QKeySequence::fromString(key->text(), QKeySequence::NativeText),
                  QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + variant)));
        EXPECT_TRUE(key->isVisible());
        // Beside its own variant: within the radio button's row.
        const QRect radio = control(("rb" + number).constData())->geometry();
        EXPECT_LE(std::abs(key->geometry().top() - radio.bottom()), 20);
    }
}

// With the Latin layout active the key of «Ф» gives Alt+A: it opens «Файл»
// and types nothing, and the key of «О» there chooses «Открыть».
TEST_F(Keyboard, MenuLettersWorkInTheLatinLayoutToo)
{
    QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_A, QStringLiteral("a"), Qt::AltModifier);
    auto* file = control<QMenu>("mnuFile");
    ASSERT_SOON(file->isVisible());
    EXPECT_EQ(control<QLineEdit>("EditQuestion")->text(), "");
    dialogs.openAnswers.push_back(std::nullopt);
    QTest::sendKeyEvent(QTest::Click, file, Qt::Key_J, QStringLiteral("j"), Qt::NoModifier);
    EXPECT_SOON(dialogs.openFolders.size() == 1);
    EXPECT_FALSE(file->isVisible());

    // «Справка» is on the key of C, «Вид» on D.
    QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
    auto* help = control<QMenu>("mnuHelp");
    EXPECT_SOON(help->isVisible());
    help->close();
    EXPECT_SOON(!help->isVisible());
    QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_D, QStringLiteral("d"), Qt::AltModifier);
    auto* view = control<QMenu>("mnuView");
    EXPECT_SOON(view->isVisible());
    view->close();
}

// F5 shows the question on screen, typed and not yet stored, in the game's
// own question line and variants: a long question shrinks or wraps there as
// the class will see it.
TEST_F(Keyboard, F5ShowsTheQuestionOnScreenAsTheClassWillSeeIt)
{
    goTo(23);
    const QString question = QString::fromStdString(
        "В каком году Пётр I основал город на Неве, ставший позднее столицей Российской империи?");
    type(question, "В 1703", "В 1712", "В 1682");
    press(Qt::Key_F5);
    auto* preview = frmMain.findChild<QDialog*>("dlgClassPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->windowTitle().contains("вопрос 23"));
    EXPECT_TRUE(preview->findChild<QLabel*>("lblWhere")->text().contains("на поле игрока 2"));
    auto* line = preview->findChild<QuestionLine*>("EditQ");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), question);
    const tarvella::FittedText fitted = line->fittedText();
    EXPECT_TRUE(fitted.fits);
    EXPECT_TRUE(fitted.pixelSize < 29 || fitted.lines.size() > 1) << "shown at the game's full size";
    const char* variants[] = {"В 1703", "В 1712", "В 1682"};
    for (int v = 1; v <= 3; ++v) {
        auto* button = preview->findChild<VariantButton*>(("RB" + QByteArray::number(v)).constData());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(variants[v - 1]));
    }
    EXPECT_EQ(frmMain.store().QuestionBank[23], qb::Question{}) << "a look stores nothing";
    preview->close();
}

} // namespace
