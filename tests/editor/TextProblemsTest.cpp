// Texts a save would not write as typed: listed before writing, and marked in
// their field while typing.
#include "EditorTestWindow.h"

#include "BankFile.h"
#include "TextFieldWarning.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using editortest::EditorWindowTest;
using editortest::Screen;

class TextProblemsBeforeSaving : public EditorWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        goTo(3);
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
    confirmations.saveAnywayAnswers.push_back(false);
    menuItem("mnuSave")->trigger();

    EXPECT_EQ(confirmations.problemLists,
              std::vector<QString>{"Вопрос 3, текст вопроса: 75 знаков, в файл попадут только первые 70.\n"
                                   "Вопрос 5, вариант 2: символов «½» нет в кодировке Windows-1251, в файле они "
                                   "станут «?»."});
    EXPECT_EQ(confirmations.goBackNumbers, std::vector<int>{3});
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
    // Back on the first such question, its text in the field to mend; the
    // question that was on screen is kept as a move keeps it.
    EXPECT_EQ(screen(), (Screen{"3", QString(75, QChar(u'д')), "а", "б", "в", 1}));
    EXPECT_EQ(frmMain.focusWidget(), control<QLineEdit>("EditQuestion"));
    EXPECT_EQ(frmMain.store().QuestionBank[7], (qb::Question{"Седьмой", "а", "б", "в", 3}));
    EXPECT_EQ(frmMain.windowTitle(), "*" + title());
}

TEST_F(TextProblemsBeforeSaving, SavingAnywayCutsAndWritesQuestionMarksAsBefore)
{
    confirmations.saveAnywayAnswers.push_back(true);
    dialogs.saveAnswers.push_back(path("bank.sb"));
    menuItem("mnuSave")->trigger();

    const qb::QuestionBank saved = qb::readBankFile(path("bank.sb").toStdString());
    EXPECT_EQ(QString::fromStdString(saved[3].QuestionText), QString(70, QChar(u'д')));
    EXPECT_EQ(saved[5].Variant2, "? литра");
    EXPECT_EQ(saved[7].QuestionText, "Седьмой");
    EXPECT_EQ(frmMain.windowTitle(), "bank.sb - " + title());
}

using TextFieldWarnings = EditorWindowTest;

TEST_F(TextFieldWarnings, ShowWhileTypingWhatASaveWouldDoToTheText)
{
    auto* field = control<QLineEdit>("Editv1");
    const QColor usualColour = field->palette().color(QPalette::Base);
    const QString usualTip = field->toolTip();
    ASSERT_NE(usualColour, editor::warningColour());

    const struct {
        QString text;
        QString tipAdds; // empty: the field as usual
    } cases[] = {
        {QString(70, QChar(u'ж')), {}},
        {QString(71, QChar(u'ж')), "71 знаков, в файл попадут только первые 70."},
        {"Ёлка №1", {}},
        {"½ и ²", "символов «½²» нет в кодировке Windows-1251, в файле они станут «?»."},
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
            EXPECT_EQ(field->toolTip(), usualTip + "\n" + c.tipAdds);
        }
    }

    // A long text shown by a move is marked too.
    field->setText(QString(80, QChar(u'ж')));
    clickRight();
    EXPECT_EQ(field->palette().color(QPalette::Base), usualColour);
    clickLeft();
    EXPECT_EQ(field->palette().color(QPalette::Base), editor::warningColour());
}

} // namespace
