// Moving between questions, what a move stores, the counters and the two clears.
#include "EditorTestWindow.h"

#include <QTemporaryDir>

namespace {

using editortest::EditorWindowTest;
using editortest::Screen;

using Navigation = EditorWindowTest;

// The Screen values read in order: number label, question text, three variants, checked circle. A
// 0 in the last place means no circle is checked.
TEST_F(Navigation, StartsOnAnEmptyFirstQuestion)
{
    EXPECT_EQ(screen(), (Screen{"1", "", "", "", "", 0}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "0/0", "0/0"}));
    EXPECT_EQ(frmMain.windowTitle(), title());
    EXPECT_EQ(frmMain.store().QuestionBank, qb::QuestionBank{});
}

// A circle left checked would become the next question's right answer.
TEST_F(Navigation, AQuestionWithoutRightVariantShowsNoCircleAndAMoveStoresNone)
{
    // Question 1 gets variant 2 without any text. The move stores it, so the second counter reads
    // "1/0": one such answer among questions 1 to 20, none among 21 to 40.
    check(2);
    clickRight();
    EXPECT_EQ(screen(), (Screen{"2", "", "", "", "", 0}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "1/0", "0/0"}));

    // Question 2 is left without a circle and had no number before, so its stored RightVariant
    // stays 0 and the counters don't move.
    clickRight();
    EXPECT_EQ(frmMain.store().QuestionBank[2].RightVariant, 0);
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "1/0", "0/0"}));
    EXPECT_EQ(screen(), (Screen{"3", "", "", "", "", 0}));

    goTo(1);
    EXPECT_EQ(screen(), (Screen{"1", "", "", "", "", 2}));
}

TEST_F(Navigation, AMoveStoresTheScreenAndShowsTheNeighbour)
{
    // The trailing 2 also checks the second circle. Left out, as in the next test, no circle is
    // checked.
    type("Столица Франции?", "Лион", "Париж", "Марсель", 2);
    clickRight();
    EXPECT_EQ(screen(), (Screen{"2", "", "", "", "", 0}));
    type("Сколько ног у паука?", "шесть", "восемь", "десять", 2);
    clickLeft();
    EXPECT_EQ(screen(), (Screen{"1", "Столица Франции?", "Лион", "Париж", "Марсель", 2}));
    clickRight();
    EXPECT_EQ(screen(), (Screen{"2", "Сколько ног у паука?", "шесть", "восемь", "десять", 2}));

    // Question 1 has been stored twice by now, the second time from fields filled out of the
    // store, so this also shows that the round trip changes nothing.
    const qb::Question& first = frmMain.store().QuestionBank[1];
    EXPECT_EQ(first, (qb::Question{"Столица Франции?", "Лион", "Париж", "Марсель", 2}));
}

TEST_F(Navigation, StaysWithinOneToFortyAndStoresTheScreenAtEitherEnd)
{
    type("Первый", "а", "б", "в");
    // There is no question 0 to go to, but the click still stores the screen before staying where
    // it is.
    clickLeft();
    EXPECT_EQ(screen(), (Screen{"1", "Первый", "а", "б", "в", 0}));
    EXPECT_EQ(frmMain.store().QuestionBank[1].QuestionText, "Первый");

    // From question 1, 39 clicks reach question 40; the other 6 must leave the number there.
    for (int i = 0; i < 45; ++i)
        clickRight();
    EXPECT_EQ(frmMain.store().CurrentNumber, 40);
    EXPECT_EQ(control<QLabel>("lblNumber")->text(), "40");

    type("Последний", "г", "д", "е", 3);
    clickRight();
    EXPECT_EQ(screen(), (Screen{"40", "Последний", "г", "д", "е", 3}));
    EXPECT_EQ(frmMain.store().QuestionBank[40], (qb::Question{"Последний", "г", "д", "е", 3}));
    // Question 40 belongs to the second half, so its variant 3 shows after the slash of the third
    // counter.
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "0/0", "0/1"}));
}

TEST_F(Navigation, NumberLabelGrowsWithItsText)
{
    auto* number = control<QLabel>("lblNumber");
    goTo(40);
    // The width is measured in the label's own font, so the check holds whatever font the platform
    // supplies. The label may widen but its top left corner must stay put.
    EXPECT_GE(number->width(), number->fontMetrics().horizontalAdvance("40"));
    EXPECT_EQ(number->pos(), QPoint(152, 8));
}

TEST_F(Navigation, ALongTextComesBackWhole)
{
    // Wide Cyrillic letters come first and narrow Latin ones after, 100 in all, so a cut at either
    // end would show in the comparison.
    const QString longText = QString(50, QChar(u'Ж')) + QString(50, QChar(u'z'));
    ASSERT_EQ(longText.size(), 100);
    type(longText, longText, QString(120, QChar(u'ы')), "x");
    clickRight();
    clickLeft();
    EXPECT_EQ(screen(), (Screen{"1", longText, longText, QString(120, QChar(u'ы')), "x", 0}));
    // Shown from its first word, not scrolled to its last.
    for (const char* field : {"EditQuestion", "Editv1", "Editv2", "Editv3"})
        EXPECT_EQ(control<QLineEdit>(field)->cursorPosition(), 0) << field;

    // Pasted, far beyond a line edit's usual cap.
    const QString pasted(40000, QChar(u'ё'));
    // QLineEdit cuts text at 32767 characters unless its maxLength is raised, so 40000 would come
    // back shorter from a field left at the default.
    for (const char* field : {"EditQuestion", "Editv1", "Editv2", "Editv3"})
        control<QLineEdit>(field)->setText(pasted);
    clickRight();
    clickLeft();
    for (const char* field : {"EditQuestion", "Editv1", "Editv2", "Editv3"})
        EXPECT_EQ(control<QLineEdit>(field)->text().size(), pasted.size()) << field;
}

TEST_F(Navigation, ClearingTheCurrentQuestionKeepsItsStoredNumber)
{
    type("Старый первый", "1", "2", "3");
    goTo(3);
    type("Вопрос три", "а", "б", "в", 2);
    // Going left stores question 3 and shows question 2; going right passes question 2 with no
    // circle, which must leave its number at 0.
    clickLeft(); // stores question 3 with variant 2
    clickRight();
    ASSERT_EQ(frmMain.store().QuestionBank[2].RightVariant, 0);
    ASSERT_EQ(screen(), (Screen{"3", "Вопрос три", "а", "б", "в", 2}));

    clearCurrent();
    EXPECT_EQ(screen(), (Screen{"3", "", "", "", "", 0}));
    // The clear reaches the store at once, before any move: the texts are gone while variant 2
    // stays, and so the second counter still reads "1/0" although no circle is checked.
    EXPECT_EQ(frmMain.store().QuestionBank[3], (qb::Question{"", "", "", "", 2}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "1/0", "0/0"}));
    EXPECT_EQ(frmMain.store().QuestionBank[1].QuestionText, "Старый первый");

    // A move with no radio button checked keeps the number, and showing the
    // question again checks its button.
    clickRight();
    EXPECT_EQ(screen(), (Screen{"4", "", "", "", "", 0}));
    clickLeft();
    EXPECT_EQ(screen(), (Screen{"3", "", "", "", "", 2}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "1/0", "0/0"}));
}

TEST_F(Navigation, ClearingAllEmptiesEverythingAndRestoresTheCaption)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    type("Вопрос", "а", "б", "в", 3);
    // Going to 25 stores question 1, and the later click stores 25, so both halves of the bank
    // hold something to clear.
    goTo(25);
    type("Ещё вопрос", "г", "д", "е", 1);
    clickRight();
    // The answer has to be queued before the menu item is triggered, because the save dialog takes
    // its file name from this list.
    dialogs.saveAnswers.push_back(folder.filePath("bank.sb"));
    menuItem("mnuSave")->trigger();
    // Saving must have changed the caption first, or the check after the clear would pass without
    // proving anything.
    ASSERT_NE(frmMain.windowTitle(), title());

    // Question 26 is on the screen here, so the clear must also bring the editor back to question
    // 1.
    clearAll();
    EXPECT_EQ(frmMain.windowTitle(), title());
    EXPECT_EQ(screen(), (Screen{"1", "", "", "", "", 0}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "0/0", "0/0"}));
    EXPECT_EQ(frmMain.store().QuestionBank, qb::QuestionBank{});
    EXPECT_EQ(frmMain.store().CurrentNumber, 1);

    // With no check left on screen a move stores nothing but empty texts.
    clickRight();
    EXPECT_EQ(frmMain.store().QuestionBank, qb::QuestionBank{});
    EXPECT_TRUE(errors.shown.empty());
}

} // namespace
