// Texts a save would not write as typed: listed before writing, and marked in
// their field while typing.
#include "EditorTestWindow.h"

#include "BankFile.h"
#include "TextFieldWarning.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using editortest::EditorWindowTest;
using editortest::Screen;

// Checks how the window deals with texts that a save would change and with unfinished questions.
// Each fixture types a bank through the window, leaving the last question on screen and not yet
// stored, so saving has to take it in as well. The tests queue the answer to the warning, trigger
// the save, and look at the recorded list, the screen and the written file. Going back must happen
// before a file name is asked for. The last test watches one field change its colour and tip as
// its text changes.
class TextProblemsBeforeSaving : public EditorWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Every question whole, so only these texts are listed.
        for (int n = qb::kQuestionCount; n >= 1; --n) {
            // Counts down and so ends on question 1. Each move stores the question typed before
            // it, and the right variant runs through 1, 2 and 3.
            goTo(n);
            type(QStringLiteral("Вопрос %1").arg(n), "да", "нет", "не знаю", n % 3 + 1);
        }
        goTo(3);
        // Five characters over the limit of 70, all of them in the encoding, so only the length is
        // reported.
        type(QString(75, QChar(u'д')), "а", "б", "в", 1);
        goTo(5);
        type("Сколько это?", "1", "½ литра", "2", 2);
        goTo(7); // the last one stays on screen, not yet stored
        type("Седьмой", "а", "б", "в", 3);
    }

    QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder_;
};

TEST_F(TextProblemsBeforeSaving, AreListedAndGoingBackWritesNothing)
{
    // The answer "no" to saving anyway, which sends the teacher back to the text.
    confirmations.saveAnywayAnswers.push_back(false);
    menuItem("mnuSave")->trigger();

    EXPECT_EQ(confirmations.problemHeadings, std::vector<QString>{editor::kChangedTextsHeading});
    EXPECT_EQ(confirmations.problemLists,
              std::vector<QString>{"Вопрос 3, текст вопроса: 75 знаков, в файл попадут только первые 70.\n"
                                   "Вопрос 5, вариант 2: символов «½» нет в кодировке Windows-1251, в файле они "
                                   "станут «?» (замените: «½» → «1/2»)."});
    // Questions 3 and 5 both have a problem; the first of them is the one to go back to.
    EXPECT_EQ(confirmations.goBackNumbers, std::vector<int>{3});
    // The list comes before the file dialog, so whoever goes back has not had to choose a name.
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
    // Back on the first such question, its text in the field to mend; the
    // question that was on screen is kept as a move keeps it.
    EXPECT_EQ(screen(), (Screen{"3", QString(75, QChar(u'д')), "а", "б", "в", 1}));
    EXPECT_EQ(frmMain.focusWidget(), control<QLineEdit>("EditQuestion"));
    // Question 7 was only on screen when the save began; without being stored it would be lost by
    // the jump to question 3.
    EXPECT_EQ(frmMain.store().QuestionBank[7], (qb::Question{"Седьмой", "а", "б", "в", 3}));
    EXPECT_EQ(frmMain.windowTitle(), "*" + title());
}

TEST_F(TextProblemsBeforeSaving, SavingAnywayCutsAndWritesQuestionMarksAsBefore)
{
    confirmations.saveAnywayAnswers.push_back(true);
    dialogs.saveAnswers.push_back(path("bank.sb"));
    menuItem("mnuSave")->trigger();

    // Read back from the disk, so these are the texts as the file holds them, not as the window
    // does.
    const qb::QuestionBank saved = qb::readBankFile(path("bank.sb").toStdString());
    EXPECT_EQ(QString::fromStdString(saved[3].QuestionText), QString(70, QChar(u'д')));
    // The one character missing from the encoding becomes one "?", and the rest of the text stays.
    EXPECT_EQ(saved[5].Variant2, "? литра");
    EXPECT_EQ(saved[7].QuestionText, "Седьмой");
    EXPECT_EQ(frmMain.windowTitle(), "bank.sb - " + title());
}

// Empty texts and questions without a right variant join the list, grouped;
// going back leads to the first question with anything to mend.
class UnfinishedBankBeforeSaving : public EditorWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Questions 3 and 6 to 40 are never typed, which makes them the empty ones in the list.
        goTo(2);
        type("Второй", "а", "", "в"); // no right variant, variant 2 empty
        goTo(4);
        type("Четвёртый", "а", "б", "в", 2);
        goTo(5);
        type(QString(72, QChar(u'ж')), "а", "б", "в", 3);
        goTo(1); // on screen, not yet stored
        type("", "а", "б", "в", 1);
    }

    QTemporaryDir folder_;
};

TEST_F(UnfinishedBankBeforeSaving, AreListedByGroupsBeforeTheTextsASaveWouldChange)
{
    confirmations.saveAnywayAnswers.push_back(false);
    menuItem("mnuSave")->trigger();

    EXPECT_EQ(confirmations.problemHeadings, std::vector<QString>{editor::kUnfinishedBankHeading});
    // The groups come first, then a blank line and the changed texts under their own heading.
    // Question 2 appears in two groups; question 1 counts as lacking its text, not as empty,
    // because its variants are filled.
    EXPECT_EQ(confirmations.problemLists,
              std::vector<QString>{"пустые вопросы: 3, 6–40\n"
                                   "нет текста вопроса: 1\n"
                                   "пустой вариант 2: 2\n"
                                   "не отмечен верный вариант: 2\n"
                                   "\n"
                                   + QString::fromUtf8(editor::kChangedTextsHeading)
                                   + "\nВопрос 5, текст вопроса: 72 знаков, в файл попадут только первые 70."});
    // The changed text is in question 5, but the first question with anything to mend is 1, which
    // has no text.
    EXPECT_EQ(confirmations.goBackNumbers, std::vector<int>{1});
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_EQ(frmMain.focusWidget(), control<QLineEdit>("EditQuestion"));
}

TEST_F(UnfinishedBankBeforeSaving, GoingBackPutsTheCursorWhereTheFirstGapIs)
{
    // Each case mends a little more, so the first gap moves: with question 1 whole it is the empty
    // variant 2 of question 2, and with that filled it is the right variant, still unmarked.
    const struct {
        const char* what;
        std::function<void()> mend; // on question 1, with the fixture's bank
        int number;
        const char* place;
    } cases[] = {
        {"question 1's text typed", [this] { control<QLineEdit>("EditQuestion")->setText("Первый"); }, 2, "Editv2"},
        {"question 2 is the first whole one",
         [this] {
             control<QLineEdit>("EditQuestion")->setText("Первый");
             goTo(2);
             type("Второй", "а", "б", "в", 0);
         },
         2, "rb1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        goTo(1);
        // Puts back the gap in question 1 that the case before had mended, so each case starts
        // from the same first question.
        type("", "а", "б", "в", 1);
        c.mend();
        confirmations.saveAnywayAnswers.push_back(false);
        menuItem("mnuSave")->trigger();
        // Asserted because taking the last element of an empty list is undefined.
        ASSERT_FALSE(confirmations.goBackNumbers.empty());
        EXPECT_EQ(confirmations.goBackNumbers.back(), c.number);
        EXPECT_EQ(screen().number, QString::number(c.number));
        EXPECT_EQ(frmMain.focusWidget(), control<QWidget>(c.place));
    }
    EXPECT_EQ(dialogs.saveDialogs, 0);
}

TEST_F(UnfinishedBankBeforeSaving, SavingSoWritesTheUnfinishedWork)
{
    confirmations.saveAnywayAnswers.push_back(true);
    dialogs.saveAnswers.push_back(folder_.filePath("draft.sb"));
    menuItem("mnuSave")->trigger();

    const qb::QuestionBank saved = qb::readBankFile(folder_.filePath("draft.sb").toStdString());
    EXPECT_EQ(saved[1], (qb::Question{"", "а", "б", "в", 1}));
    // The unmarked right variant is kept as 0, and the empty variant stays empty.
    EXPECT_EQ(saved[2], (qb::Question{"Второй", "а", "", "в", 0}));
    // A question never typed comes back equal to a new one.
    EXPECT_EQ(saved[40], qb::Question{});
    EXPECT_EQ(frmMain.windowTitle(), "draft.sb - " + title());
}

using TextFieldWarnings = EditorWindowTest;

TEST_F(TextFieldWarnings, ShowWhileTypingWhatASaveWouldDoToTheText)
{
    auto* field = control<QLineEdit>("Editv1");
    // Taken before the first change, as the look that a text without problems must bring back.
    const QColor usualColour = field->palette().color(QPalette::Base);
    const QString usualTip = field->toolTip();
    // If the two colours were the same, the checks below could not tell a marked field from a
    // plain one.
    ASSERT_NE(usualColour, editor::warningColour());

    // Cases with a problem and without take turns, so the mark has to go away again as well as
    // appear. "ә" has no replacement to suggest, so its tip ends without one.
    const struct {
        QString text;
        QString tipAdds; // empty: the field as usual
    } cases[] = {
        {QString(70, QChar(u'ж')), {}},
        {QString(71, QChar(u'ж')), "71 знаков, в файл попадут только первые 70."},
        {"Ёлка №1", {}},
        {"½ и ²", "символов «½²» нет в кодировке Windows-1251, в файле они станут «?» (замените: «½» → «1/2», «²» → "
                  "«^2»)."},
        {"ә", "символов «ә» нет в кодировке Windows-1251, в файле они станут «?»."},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        field->setText(c.text);
        if (c.tipAdds.isEmpty()) {
            EXPECT_EQ(field->palette().color(QPalette::Base), usualColour);
            EXPECT_EQ(field->toolTip(), usualTip);
        } else {
            EXPECT_EQ(field->palette().color(QPalette::Base), editor::warningColour());
            // The warning is added below the usual tip and does not replace it.
            EXPECT_EQ(field->toolTip(), usualTip + "\n" + c.tipAdds);
        }
    }

    // A long text shown by a move is marked too.
    field->setText(QString(80, QChar(u'ж')));
    // The next question's variant is empty, so the mark must go; moving back brings the 80
    // characters and the mark again, with no typing.
    clickRight();
    EXPECT_EQ(field->palette().color(QPalette::Base), usualColour);
    clickLeft();
    EXPECT_EQ(field->palette().color(QPalette::Base), editor::warningColour());
}

} // namespace
