// Unsaved work is never lost without a question: the five commands that would
// drop it, each answer to «Сохранить изменения?», and the caption's mark.
#include "EditorTestWindow.h"
#include "TableFixtures.h"

#include "BankFile.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

using editor::SaveChangesAnswer;
using editortest::EditorWindowTest;
using editortest::Screen;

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

class UnsavedWork : public EditorWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        qb::QuestionBank bank;
        bank[1] = {"Сохранённый вопрос", "а", "б", "в", 1};
        qb::writeBankFile(local(bankPath()), bank);
        savedBytes_ = readAll(bankPath());
        dialogs.openAnswers.push_back(bankPath());
        menuItem("mnuOpen")->trigger();
        ASSERT_TRUE(errors.shown.empty());
        ASSERT_EQ(frmMain.windowTitle(), "bank.sb - " + title());
    }

    QString bankPath() const { return folder_.filePath(QStringLiteral("bank.sb")); }
    QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    bool fileUnchanged() const { return readAll(bankPath()) == savedBytes_; }

    // Runs a command that may end the program; whether it did.
    bool endsTheProgram(const std::function<void()>& command)
    {
        QTimer::singleShot(0, &frmMain, [command] {
            command();
            // Still running: the command did not end the program.
            QTimer::singleShot(0, [] { QCoreApplication::exit(5); });
        });
        return QApplication::exec() == 0;
    }

    // The close box: a close event from the window manager.
    bool closeBoxCloses()
    {
        QCloseEvent fromWindowManager;
        QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
        QApplication::instance()->notify(&frmMain, &fromWindowManager);
        return fromWindowManager.isAccepted();
    }

    // Runs the command; whether it went ahead.
    bool run(CommandKind kind)
    {
        switch (kind) {
        case CommandKind::Exit:
            return endsTheProgram([this] { menuItem("mnuExit")->trigger(); });
        case CommandKind::CtrlAltX:
            // A shortcut reaches only the active window.
            QApplication::setActiveWindow(&frmMain);
            if (!QTest::qWaitForWindowActive(&frmMain))
                ADD_FAILURE() << "the window never became active";
            return endsTheProgram(
                [this] { QTest::keyClick(&frmMain, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier); });
        case CommandKind::CloseBox:
            return closeBoxCloses();
        case CommandKind::Open: {
            dialogs.openAnswers.push_back(std::nullopt);
            menuItem("mnuOpen")->trigger();
            const bool dialogShown = dialogs.openAnswers.empty();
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

// What the teacher answers to «Сохранить изменения?», and then in the save dialog.
struct Answer {
    const char* name;
    SaveChangesAnswer answer;
    const char* saveTo; // the file name chosen for "Сохранить", nullptr: the dialog is cancelled
    bool commandGoesOn;
    bool fileWritten;
    bool errorBox = false; // the failed save is reported
};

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
    if (answer().answer == SaveChangesAnswer::Save) {
        const QString target = path(answer().saveTo ? answer().saveTo : "bank.sb");
        dialogs.saveAnswers.push_back(answer().saveTo ? std::optional<QString>(target) : std::nullopt);
        if (answer().saveTo && QFile::exists(target))
            confirmations.replaceAnswers.push_back(true);
    }

    EXPECT_EQ(run(command().kind), answer().commandGoesOn);
    EXPECT_EQ(confirmations.saveChangesAsked, 1);
    EXPECT_TRUE(dialogs.saveAnswers.empty());
    EXPECT_EQ(errors.shown.size(), answer().errorBox ? 1u : 0u);
    if (answer().fileWritten) {
        EXPECT_EQ(qb::readBankFile(local(bankPath()))[2], (qb::Question{"Новый вопрос", "г", "д", "е", 3}));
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

const Command kCommands[] = {
    {"Exit", CommandKind::Exit},         {"CtrlAltX", CommandKind::CtrlAltX}, {"CloseBox", CommandKind::CloseBox},
    {"Open", CommandKind::Open},         {"ClearAll", CommandKind::ClearAll},
};

const Answer kAnswers[] = {
    {"Save", SaveChangesAnswer::Save, "bank.sb", true, true},
    {"SaveButTheDialogIsCancelled", SaveChangesAnswer::Save, nullptr, false, false},
    {"SaveButTheSaveFails", SaveChangesAnswer::Save, "none/bank.sb", false, false, true},
    {"DontSave", SaveChangesAnswer::Discard, nullptr, true, false},
    {"Cancel", SaveChangesAnswer::Cancel, nullptr, false, false},
};

INSTANTIATE_TEST_SUITE_P(EachCommandAndAnswer, FiveCommands,
                         testing::Combine(testing::ValuesIn(kCommands), testing::ValuesIn(kAnswers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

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
    confirmations.replaceAnswers.push_back(true);
    dialogs.saveAnswers.push_back(bankPath());
    menuItem("mnuSave")->trigger();
    EXPECT_EQ(frmMain.windowTitle(), "bank.sb - " + title());
    EXPECT_FALSE(frmMain.hasUnsavedChanges());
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
}

TEST_F(UnsavedWork, SavingOverAnExistingFileAsksAndNoLeavesItAsItWas)
{
    type("Другой текст", "а", "б", "в", 1);
    dialogs.saveAnswers = {bankPath(), std::nullopt}; // "No" brings the dialog back; then cancelled
    confirmations.replaceAnswers.push_back(false);
    menuItem("mnuSave")->trigger();

    EXPECT_EQ(confirmations.replaceAsked, std::vector<QString>{bankPath()});
    EXPECT_EQ(dialogs.saveDialogs, 2);
    EXPECT_TRUE(fileUnchanged());
    EXPECT_EQ(frmMain.windowTitle(), "*bank.sb - " + title());
    EXPECT_TRUE(errors.shown.empty());

    // A new name is not asked about.
    dialogs.saveAnswers.push_back(path("new.sb"));
    menuItem("mnuSave")->trigger();
    EXPECT_EQ(confirmations.replaceAsked.size(), 1u);
    EXPECT_EQ(frmMain.windowTitle(), "new.sb - " + title());
}

} // namespace
