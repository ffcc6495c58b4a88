// Unsaved work is never lost without a question: the five commands that would
// drop it, each answer to «Сохранить изменения?», and the caption's mark.
#include "CaseName.h"
#include "EditorTestWindow.h"
#include "TableFixtures.h"

#include "BankFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

using editor::SaveChangesAnswer;
using editortest::EditorWindowTest;
using editortest::Screen;

// Runs the commands that could lose unsaved work and checks when they ask, what each answer leads
// to and what is left on disk and on screen. The UnsavedWork fixture writes a bank file, opens it
// through the menu and keeps its bytes, so later steps can tell whether the file was touched.
// FiveCommands pairs each command with each answer, and run() reduces the outcome to whether the
// command went ahead. Scripted answers must be queued in confirmations and dialogs before a
// command starts. The remaining tests cover the caption's mark, imported tables and replacing a
// file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string local(const QString& path)
{
    return path.toStdString();
}

// The five commands that would drop unsaved work.
enum class CommandKind { Exit, CtrlAltX, CloseBox, Open, ClearAll };

// Starts each test with bank.sb open and nothing unsaved: question 1 is filled, its right variant
// is 1, and the caption has no star.
class UnsavedWork : public EditorWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        qb::QuestionBank bank;
        bank[1] = {"Сохранённый вопрос", "а", "б", "в", 1};
        qb::writeBankFile(local(bankPath()), bank);
        // Read before the window opens the file, so fileUnchanged() compares with what the fixture
        // wrote.
        savedBytes_ = readAll(bankPath());
        dialogs.openAnswers.push_back(bankPath());
        menuItem("mnuOpen")->trigger();
        ASSERT_TRUE(errors.shown.empty());
        ASSERT_EQ(frmMain.windowTitle(), "bank.sb - " + title());
    }

    QString bankPath() const { return folder_.filePath(QStringLiteral("bank.sb")); }
    QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    // A file that cannot be opened reads as no bytes, so a bank file that has vanished counts as
    // changed.
    bool fileUnchanged() const { return readAll(bankPath()) == savedBytes_; }

    // Runs a command that may end the program; whether it did.
    bool endsTheProgram(const std::function<void()>& command)
    {
        // The command runs from a timer because a request to quit has no effect until exec() has
        // started its event loop. The second timer ends the loop if the command did not, so the
        // test cannot hang.
        QTimer::singleShot(0, &frmMain, [command] {
            command();
            // Still running: the command did not end the program.
            QTimer::singleShot(0, [] { QCoreApplication::exit(5); });
        });
        // A normal quit gives 0, while the fallback timer gives 5, so the code tells the two
        // endings apart.
        return QApplication::exec() == 0;
    }

    // The close box: a close event from the window manager.
    bool closeBoxCloses()
    {
        QCloseEvent fromWindowManager;
        // An event made in the program is not spontaneous by default. The flag makes this one look
        // as if it came from outside, and notify() is called directly because sendEvent() would
        // reset the flag.
        QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
        QApplication::instance()->notify(&frmMain, &fromWindowManager);
        return fromWindowManager.isAccepted();
    }

    // Runs the command; whether it went ahead.
    bool run(CommandKind kind)
    {
        // Going ahead shows differently for each kind: the program ends, the close event stays
        // accepted, the open dialog appears, or the bank and screen are empty.
        switch (kind) {
        case CommandKind::Exit:
            return endsTheProgram([this] { menuItem("mnuExit")->trigger(); });
        case CommandKind::CtrlAltX:
            // A shortcut reaches only the active window.
            QApplication::setActiveWindow(&frmMain);
            // ASSERT macros need a function that returns void, so the failure is added by hand and
            // the run goes on.
            if (!QTest::qWaitForWindowActive(&frmMain))
                ADD_FAILURE() << "the window never became active";
            return endsTheProgram(
                [this] { QTest::keyClick(&frmMain, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier); });
        case CommandKind::CloseBox:
            return closeBoxCloses();
        case CommandKind::Open: {
            // The open dialog is answered with a cancel, so the loaded bank stays as it is. If the
            // command stops before the dialog, this answer stays in the queue, which is how the
            // two cases are told apart.
            dialogs.openAnswers.push_back(std::nullopt);
            menuItem("mnuOpen")->trigger();
            const bool dialogShown = dialogs.openAnswers.empty();
            // Removes an answer that was not used, so a later dialog cannot pick it up.
            dialogs.openAnswers.clear();
            return dialogShown;
        }
        case CommandKind::ClearAll:
            clearAll();
            return frmMain.store().QuestionBank == qb::QuestionBank{} && screen() == Screen{"1", "", "", "", "", 0};
        }
        return false;
    }

    QTemporaryDir folder_;
    QByteArray savedBytes_;
};

struct Command {
    const char* name;
    CommandKind kind;
};

// What the teacher answers to «Сохранить изменения?». «Сохранить» writes the
// file the bank was opened from, without a dialog.
struct Answer {
    const char* name;
    SaveChangesAnswer answer;
    bool commandGoesOn;
    bool fileWritten;
    bool saveFails = false; // the file has become a folder meanwhile: the failed save is reported
};

// GoogleTest finds this overload by argument type and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Command& c, std::ostream* out)
{
    *out << c.name;
}

void PrintTo(const Answer& a, std::ostream* out)
{
    *out << a.name;
}

class FiveCommands : public UnsavedWork, public testing::WithParamInterface<std::tuple<Command, Answer>> {
protected:
    Command command() const { return std::get<0>(GetParam()); }
    Answer answer() const { return std::get<1>(GetParam()); }
};

TEST_P(FiveCommands, GoOnWithoutAQuestionWhenNothingChanged)
{
    // The answer half of the parameter plays no part here, so a command behaves the same in each
    // of its pairings.
    EXPECT_TRUE(run(command().kind));
    EXPECT_EQ(confirmations.saveChangesAsked, 0);
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_TRUE(fileUnchanged());
}

TEST_P(FiveCommands, AskFirstWhenWorkIsUnsaved)
{
    goTo(2);
    type("Новый вопрос", "г", "д", "е", 3); // typed, not yet stored by a move
    const Screen typed = screen();
    ASSERT_EQ(frmMain.windowTitle(), "*bank.sb - " + title());

    confirmations.saveChangesAnswers.push_back(answer().answer);
    if (answer().saveFails) {
        ASSERT_TRUE(QFile::remove(bankPath()));
        ASSERT_TRUE(QDir().mkdir(bankPath()));
    }

    EXPECT_EQ(run(command().kind), answer().commandGoesOn);
    EXPECT_EQ(confirmations.saveChangesAsked, 1);
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_EQ(errors.shown.size(), answer().saveFails ? 1u : 0u);
    if (answer().fileWritten) {
        EXPECT_EQ(qb::readBankFile(local(bankPath()))[2], (qb::Question{"Новый вопрос", "г", "д", "е", 3}));
    } else if (answer().saveFails) {
        EXPECT_TRUE(QFileInfo(bankPath()).isDir());
    } else {
        EXPECT_TRUE(fileUnchanged());
    }
    if (!answer().commandGoesOn) {
        // Nothing of the work is gone.
        EXPECT_EQ(screen(), typed);
        EXPECT_TRUE(frmMain.hasUnsavedChanges());
        EXPECT_TRUE(frmMain.windowTitle().startsWith('*'));
    }
}

// A bank of no file yet: «Сохранить» asks its name, and a cancelled dialog
// stops the command.
class NewBankCommands : public UnsavedWork, public testing::WithParamInterface<Command> {};

TEST_P(NewBankCommands, SaveAsksTheNameAndACancelStopsTheCommand)
{
    clearAll(); // nothing unsaved: no question, and the bank has no file now
    ASSERT_EQ(confirmations.saveChangesAsked, 0);
    type("Новый вопрос", "г", "д", "е", 3);

    confirmations.saveChangesAnswers.push_back(SaveChangesAnswer::Save);
    dialogs.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(run(GetParam().kind));
    EXPECT_EQ(dialogs.saveDialogs, 1);
    EXPECT_TRUE(frmMain.hasUnsavedChanges());

    confirmations.saveChangesAnswers.push_back(SaveChangesAnswer::Save);
    dialogs.saveAnswers.push_back(path("new.sb"));
    EXPECT_TRUE(run(GetParam().kind));
    EXPECT_EQ(dialogs.saveDialogs, 2);
    EXPECT_EQ(qb::readBankFile(local(path("new.sb")))[1], (qb::Question{"Новый вопрос", "г", "д", "е", 3}));
    EXPECT_TRUE(fileUnchanged());
}

const Command kCommands[] = {
    {"Exit", CommandKind::Exit},         {"CtrlAltX", CommandKind::CtrlAltX}, {"CloseBox", CommandKind::CloseBox},
    {"Open", CommandKind::Open},         {"ClearAll", CommandKind::ClearAll},
};

const Answer kAnswers[] = {
    {"Save", SaveChangesAnswer::Save, true, true},
    {"SaveButTheSaveFails", SaveChangesAnswer::Save, false, false, true},
    {"DontSave", SaveChangesAnswer::Discard, true, false},
    {"Cancel", SaveChangesAnswer::Cancel, false, false},
};

INSTANTIATE_TEST_SUITE_P(EachCommandAndAnswer, FiveCommands,
                         testing::Combine(testing::ValuesIn(kCommands), testing::ValuesIn(kAnswers)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(EachCommand, NewBankCommands, testing::ValuesIn(kCommands),
                         testcases::ByName());

TEST_F(UnsavedWork, TheCaptionMarksWorkThatDiffersFromTheFile)
{
    auto* field = control<QLineEdit>("Editv2");
    field->setText("бб");
    EXPECT_EQ(frmMain.windowTitle(), "*bank.sb - " + title());
    field->setText("б"); // typed back as it was
    EXPECT_EQ(frmMain.windowTitle(), "bank.sb - " + title());

    check(3); // a right-variant change
    EXPECT_EQ(frmMain.windowTitle(), "*bank.sb - " + title());
    check(1);
    EXPECT_EQ(frmMain.windowTitle(), "bank.sb - " + title());

    clearCurrent();
    EXPECT_EQ(frmMain.windowTitle(), "*bank.sb - " + title());
    // Back into the file it came from, without a dialog or a question.
    menuItem("mnuSave")->trigger();
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_EQ(frmMain.windowTitle(), "bank.sb - " + title());
    EXPECT_FALSE(frmMain.hasUnsavedChanges());
    EXPECT_EQ(qb::readBankFile(local(bankPath()))[1], (qb::Question{"", "", "", "", 1}));
}

TEST_F(UnsavedWork, AnImportedTableIsUnsavedWork)
{
    dialogs.openAnswers.push_back(QString::fromStdString(tablefixtures::path(tablefixtures::goodTables().front())));
    menuItem("mnuOpen")->trigger();
    ASSERT_TRUE(errors.shown.empty());
    EXPECT_TRUE(frmMain.windowTitle().startsWith('*'));

    confirmations.saveChangesAnswers.push_back(SaveChangesAnswer::Cancel);
    clearAll();
    EXPECT_EQ(confirmations.saveChangesAsked, 1);
    EXPECT_EQ(frmMain.store().QuestionBank, tablefixtures::expectedBank());

    // A table is no bank file: «Сохранить» asks where to write the bank.
    dialogs.saveAnswers.push_back(path("from-table.sb"));
    menuItem("mnuSave")->trigger();
    EXPECT_EQ(dialogs.saveDialogs, 1);
    EXPECT_EQ(qb::readBankFile(local(path("from-table.sb"))), tablefixtures::expectedBank());
}

TEST_F(UnsavedWork, SavingOverAnExistingFileAsksAndNoLeavesItAsItWas)
{
    type("Другой текст", "а", "б", "в", 1);
    dialogs.saveAnswers = {bankPath(), std::nullopt}; // "No" brings the dialog back; then cancelled
    confirmations.replaceAnswers.push_back(false);
    menuItem("mnuSaveAs")->trigger();

    EXPECT_EQ(confirmations.replaceAsked, std::vector<QString>{bankPath()});
    EXPECT_EQ(dialogs.saveDialogs, 2);
    EXPECT_TRUE(fileUnchanged());
    EXPECT_EQ(frmMain.windowTitle(), "*bank.sb - " + title());
    EXPECT_TRUE(errors.shown.empty());

    // A new name is not asked about.
    dialogs.saveAnswers.push_back(path("new.sb"));
    menuItem("mnuSaveAs")->trigger();
    EXPECT_EQ(confirmations.replaceAsked.size(), 1u);
    EXPECT_EQ(frmMain.windowTitle(), "new.sb - " + title());

    // From now on «Сохранить» writes the new file and leaves the old one.
    type("Третий текст", "а", "б", "в", 2);
    menuItem("mnuSave")->trigger();
    EXPECT_EQ(dialogs.saveDialogs, 3);
    EXPECT_EQ(qb::readBankFile(local(path("new.sb")))[1], (qb::Question{"Третий текст", "а", "б", "в", 2}));
    EXPECT_TRUE(fileUnchanged());
}

} // namespace
