// The editor's windows for tests, with dialogs and the desktop faked.
#pragma once

// The editor's two windows built as main() builds them, with the file
// dialogs, the questions, the error box and the desktop's URL handler
// replaced by fakes.

#include "Confirmations.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "QuestionEditor.h"
#include "Unit1.h"
#include "UrlOpener.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace editortest {

// Answers the dialogs from queues the test fills; an unexpected dialog is a failure.
class FakeFileDialogs final : public editor::FileDialogs {
public:
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> pdfAnswers;
    std::vector<QString> openFolders;
    std::vector<std::pair<QString, QString>> pdfOffers; // folder and file name each PDF dialog offered
    int saveDialogs = 0;

    std::optional<QString> openFileName(QWidget*, const QString& initialFolder) override
    {
        openFolders.push_back(initialFolder);
        return next(openAnswers, "open");
    }
    std::optional<QString> saveFileName(QWidget*) override
    {
        ++saveDialogs;
        return next(saveAnswers, "save");
    }
    std::optional<QString> pdfFileName(QWidget*, const QString& folder, const QString& fileName) override
    {
        pdfOffers.emplace_back(folder, fileName);
        return next(pdfAnswers, "PDF");
    }

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers, const char* which)
    {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << which << " dialog";
            return std::nullopt;
        }
        // Taken apart rather than copied whole: GCC 12 sees the optional's
        // copy as reading uninitialised memory.
        const bool given = answers.front().has_value();
        const QString answer = given ? *answers.front() : QString();
        answers.pop_front();
        return given ? std::optional<QString>(answer) : std::nullopt;
    }
};

// Answers the editor's questions from queues the test fills, and records what
// was asked; an unexpected question is a failure. Most tests save a bank of a
// question or two: a list before saving that names only unfinished
// questions, or what to check, is answered «Сохранить так» unless the test
// queued an answer.
class FakeConfirmations final : public editor::Confirmations {
public:
    std::deque<editor::SaveChangesAnswer> saveChangesAnswers;
    std::deque<bool> replaceAnswers;
    std::deque<bool> saveAnywayAnswers;
    std::deque<bool> replaceCharactersAnswers;
    std::vector<QString> replaceCharactersLists;
    std::deque<bool> overwriteChangedAnswers;
    std::vector<QString> changesAsked; // what the question said changed
    int saveChangesAsked = 0;
    std::vector<QString> replaceAsked;  // the paths
    std::vector<QString> problemHeadings; // the headings of the lists shown before saving
    std::vector<QString> problemLists;    // the lists themselves
    std::vector<int> goBackNumbers;

    editor::SaveChangesAnswer askSaveChanges(QWidget*) override
    {
        ++saveChangesAsked;
        return next(saveChangesAnswers, "save changes", editor::SaveChangesAnswer::Cancel);
    }
    bool askReplace(QWidget*, const QString& path) override
    {
        replaceAsked.push_back(path);
        return next(replaceAnswers, "replace", false);
    }
    bool askOverwriteChanged(QWidget*, const QString&, const QString& change) override
    {
        changesAsked.push_back(change);
        return next(overwriteChangedAnswers, "overwrite changed", false);
    }
    bool askSaveAnyway(QWidget*, const QString& heading, const QString& list, int firstNumber) override
    {
        problemHeadings.push_back(heading);
        problemLists.push_back(list);
        goBackNumbers.push_back(firstNumber);
        const bool onlyGapsOrChecks = (heading == QString::fromUtf8(editor::kUnfinishedBankHeading)
                                       || heading == QString::fromUtf8(editor::kChecksHeading))
                                      && !list.contains(QString::fromUtf8(editor::kChangedTextsHeading));
        if (saveAnywayAnswers.empty() && onlyGapsOrChecks)
            return true;
        return next(saveAnywayAnswers, "save anyway", false);
    }
    bool askReplaceCharacters(QWidget*, const QString& list) override
    {
        replaceCharactersLists.push_back(list);
        return next(replaceCharactersAnswers, "replace characters", false);
    }

private:
    // Shared by the three questions. Answers are used first in, first out, so a test queues them
    // in the order the window asks. Answers left in a queue are not reported, so a test that
    // expects a question checks the records too.
    template <typename Answer>
    static Answer next(std::deque<Answer>& answers, const char* which, Answer fallback)
    {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << which;
            return fallback;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct ShownError {
    QString caption;
    QString text;
    QString details;
    // The defaulted comparison lets a test compare whole lists with EXPECT_EQ, so an extra or a
    // missing error box fails as well.
    bool operator==(const ShownError&) const = default;
};

inline void PrintTo(const ShownError& error, std::ostream* out)
{
    *out << '"' << error.caption.toStdString() << "\": \"" << error.text.toStdString() << "\" [" << error.details.toStdString()
         << ']';
}

class RecordingErrorBox final : public tarvella::ErrorBox {
public:
    std::vector<ShownError> shown;
    int show(QWidget*, const tarvella::ErrorBoxContent& box) override
    {
        shown.push_back({box.title, box.text, box.details});
        return -1;
    }
};

class RecordingUrlOpener final : public editor::UrlOpener {
public:
    std::vector<QUrl> opened;
    bool refuse = false; // as a desktop without a handler for the page
    bool openUrl(const QUrl& url) override
    {
        opened.push_back(url);
        // The address is recorded even when it is refused, so a test can tell that the desktop was
        // asked first.
        return !refuse;
    }
};

// What the window shows of the question on screen, read back from its controls.
struct Screen {
    QString number;
    QString question;
    QString variant1;
    QString variant2;
    QString variant3;
    // 0 means that no radio button is checked, 1 to 3 is the number of the checked one.
    int checked = 0;
    bool operator==(const Screen&) const = default;
};

inline void PrintTo(const Screen& s, std::ostream* out)
{
    *out << "#" << s.number.toStdString() << " [" << s.question.toStdString() << "] ["
         << s.variant1.toStdString() << "] [" << s.variant2.toStdString() << "] [" << s.variant3.toStdString()
         << "] checked " << s.checked;
}

class EditorWindowTest : public testing::Test {
protected:
    // The window gets its About window and its questions through setters, after construction; both
    // are in place before a test triggers a command. The members at the end of the class are
    // already built when this body runs.
    EditorWindowTest()
    {
        frmMain.setAboutWindow(&frmAbout);
        frmMain.setConfirmations(confirmations);
        frmMain.show();
    }

    // Looks a child up by object name and type. A miss is recorded as a failure and gives null,
    // which the helpers below dereference unchecked, so the names they pass must exist.
    template <typename T = QWidget>
    T* control(const char* name)
    {
        T* found = frmMain.findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr)
            ADD_FAILURE() << "no control " << name;
        return found;
    }

    QAction* menuItem(const char* name) { return control<QAction>(name); }

    void clickRight() { QTest::mouseClick(control<QToolButton>("sbtnRight"), Qt::LeftButton); }
    void clickLeft() { QTest::mouseClick(control<QToolButton>("sbtnLeft"), Qt::LeftButton); }
    void clearCurrent() { QTest::mouseClick(control<QAbstractButton>("Button2"), Qt::LeftButton); }
    void clearAll() { QTest::mouseClick(control<QAbstractButton>("Button3"), Qt::LeftButton); }

    // Types a question into the fields; checked 1..3 checks that radio button.
    void type(const QString& question, const QString& v1, const QString& v2, const QString& v3, int checked = 0)
    {
        control<QLineEdit>("EditQuestion")->setText(question);
        control<QLineEdit>("Editv1")->setText(v1);
        control<QLineEdit>("Editv2")->setText(v2);
        control<QLineEdit>("Editv3")->setText(v3);
        // 0 leaves the radio buttons as they are; it does not uncheck one.
        if (checked != 0)
            check(checked);
    }

    void check(int variant)
    {
        // The temporary QByteArray lives until the end of the full expression, so the pointer from
        // constData() stays valid during the lookup. For variant 2 the name is "rb2".
        QTest::mouseClick(control<QRadioButton>(QByteArray("rb" + QByteArray::number(variant)).constData()),
                          Qt::LeftButton);
    }

    int checkedVariant()
    {
        int checked = 0;
        for (int v = 1; v <= 3; ++v) {
            if (control<QRadioButton>(QByteArray("rb" + QByteArray::number(v)).constData())->isChecked()) {
                // The loop looks at all three buttons instead of stopping at the first checked
                // one, so two checked at once are noticed: checked must still be 0 here.
                EXPECT_EQ(checked, 0) << "two radio buttons checked";
                checked = v;
            }
        }
        return checked;
    }

    // Reading the controls and not the store lets a test see where the two differ, as with text
    // typed but not yet committed.
    Screen screen()
    {
        return {control<QLabel>("lblNumber")->text(),   control<QLineEdit>("EditQuestion")->text(),
                control<QLineEdit>("Editv1")->text(),   control<QLineEdit>("Editv2")->text(),
                control<QLineEdit>("Editv3")->text(),   checkedVariant()};
    }

    std::array<QString, 3> counters()
    {
        return {control<QLabel>("lblS1")->text(), control<QLabel>("lblS2")->text(),
                control<QLabel>("lblS3")->text()};
    }

    void goTo(int number)
    {
        // Each step is a real click, with whatever the window does on leaving a question. The
        // store's number is read again after each one, so the target must be a question the
        // buttons can reach, or the loop would not end.
        while (frmMain.store().CurrentNumber < number)
            clickRight();
        while (frmMain.store().CurrentNumber > number)
            clickLeft();
    }

    static QString title() { return QStringLiteral("Редактор вопросов для игры \"Тарвелла\""); }

    // The order matters: members are built from top to bottom, so the fakes exist before the
    // windows they are passed to and are destroyed after them. frmAbout comes last because it is
    // given the address of frmMain.
    FakeFileDialogs dialogs;
    FakeConfirmations confirmations;
    RecordingErrorBox errors;
    RecordingUrlOpener urls;
    TfrmMain frmMain{dialogs, errors, urls};
    TfrmAbout frmAbout{urls, &frmMain};
};

} // namespace editortest
