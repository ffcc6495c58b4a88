// Start-up, "Открыть" and "Выход".
#include "BankFile.h"
#include "GameFixture.h"
#include "SoundPlayer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <optional>

namespace tarvella::testing {
namespace {

// Drives the real game window through start-up, the bank dialog, a new match and exit, with fresh
// media written to a working folder first. StartUpTest leaves building the window to each test, so
// files can be spoiled beforehand, while OpenCommandTest builds it in SetUp on the default bank.
// The hook dialogs.openDialog plays the user: the window hands it the QFileDialog and takes the
// returned number as the dialog's result, so the hook has to be set before Button3 is clicked.
// Error boxes are collected in errors.boxes and read from there.
class StartUpTest : public GameWindowTest {};

TEST_F(StartUpTest, OpensTheStartUpSoundSetsUpAMatchAndLoadsTheDefaultBank)
{
    writeGameMedia(folder.path());
    startGame();
    EXPECT_TRUE(errors.boxes.empty());
    const MatchState& state = form->matchState();
    EXPECT_EQ(state.GameOn, 1);
    EXPECT_EQ(state.NextShipNumber, 41);
    // The last of the 40 questions: a load that stopped early would show here. Index and question
    // number agree, so the bank counts from 1.
    EXPECT_EQ(state.QuestionBank[40].QuestionText, questionText("Вопрос", 40));
    EXPECT_EQ(soundPlayer(*form).fileName(), "waves.mp3");
    EXPECT_TRUE(soundPlayer(*form).isOpen());
    // Opened by its header, silent: no audio output for a sound never played.
    EXPECT_FALSE(SoundPlayer::outputIsOpen());
}

// Each pass puts a different bad waves.mp3 in the folder and builds the window directly. The
// constructor has to throw a MediaError that carries both the English details and the Russian
// reason.
TEST_F(StartUpTest, StartUpSoundThatDoesNotOpenFailsTheWindowBeforeFormCreate)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes; // none: no file at all
        const char* reason;
        const char* russian;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "No such file or directory", "нет такого файла или папки"},
        {"empty", QByteArray(), "Unrecognized audio format", "это не звук WAV или MP3"},
        {"text", QByteArray("Шум прибоя, четыре секунды.\n"), "Unrecognized audio format", "это не звук WAV или MP3"},
    };
    writeGameMedia(folder.path());
    // Without the bank too: FormCreate would report it, but must not run.
    QFile::remove(folder.file(QStringLiteral("Default.sb")));
    const QString sound = folder.file(QStringLiteral("waves.mp3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sound from writeGameMedia, or from the pass before, has to go first: the "missing"
        // case writes nothing in its place.
        QFile::remove(sound);
        if (c.bytes)
            writeBytes(sound, *c.bytes);
        // Only MediaError is caught, so an exception of another type leaves the test body and
        // fails the test.
        try {
            TForm1 window(dialogs, errors, std::make_unique<FixedFleet>());
            ADD_FAILURE() << "the window was built without its start-up sound";
        } catch (const MediaError& error) {
            EXPECT_EQ(error.details(),
                      "Cannot open sound file \"" + folder.fullPath(QStringLiteral("waves.mp3")) + "\". " + c.reason);
            // Wrapped in std::string because EXPECT_EQ on two char pointers would compare
            // addresses, not words.
            EXPECT_EQ(std::string(error.what()), c.russian);
        }
    }
    // The failure travels by the exception alone. An entry here would also mean that the missing
    // Default.sb had been reported, that is, that FormCreate had run.
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(StartUpTest, ErrorBoxTitleIsTheProgramFileNameUpToTheFirstDot)
{
    // section('.', 0, 0) takes what stands before the first dot: "a.b.c" gives "a".
    EXPECT_EQ(applicationTitle(), QCoreApplication::applicationName().section('.', 0, 0));
    EXPECT_EQ(withFullStop("Файл не найден"), QStringLiteral("Файл не найден."));
    // Only the end of the whole text counts: the dot before the line break does not stop a second
    // one from being added after «вторая».
    EXPECT_EQ(withFullStop("первая строка.\nвторая"), QStringLiteral("первая строка.\nвторая."));
    EXPECT_EQ(withFullStop("Уже с точкой."), QStringLiteral("Уже с точкой."));
    EXPECT_EQ(withFullStop(""), QString());
}

// Every test here begins with a running match on the default bank and then sets its own dialog
// hook, through answerDialogWith or directly.
class OpenCommandTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    // Answers the dialog with a file, or cancels it with an empty name.
    void answerDialogWith(const QString& file)
    {
        // The file name is captured by value because the hook runs later, when the window opens
        // the dialog and this call has long returned.
        dialogs.openDialog = [this, file](QFileDialog& dialog) {
            ++dialogsShown;
            // Noted before the cancel check, so that a cancelled dialog can be inspected as well.
            filters = dialog.nameFilters();
            suffix = dialog.defaultSuffix();
            if (file.isEmpty())
                return int(QDialog::Rejected);
            dialog.selectFile(file);
            return int(QDialog::Accepted);
        };
    }

    int dialogsShown = 0;
    QStringList filters;
    QString suffix;
};

// Types the start of a name into the dialog so that the completion popup opens, ends the dialog by
// key, and then checks from outside that the popup is no longer on screen.
TEST_F(OpenCommandTest, NoNameCompletionListOutlivesTheDialog)
{
    // Two files that begin with "qu", so the typed letters have something to complete to.
    qb::writeBankFile(folder.file(QStringLiteral("quiz.sb")).toStdString(), makeBank("Другой"));
    qb::writeBankFile(folder.file(QStringLiteral("quiz-2.sb")).toStdString(), makeBank("Другой"));
    // A name typed, its completions listed, then Enter or Esc in the dialog.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Esc");
        // A QPointer turns null when its widget is deleted, so the checks after the dialog cannot
        // touch a dead popup.
        QPointer<QWidget> list;
        dialogs.openDialog = [&](QFileDialog& dialog) {
            dialog.setDirectory(folder.path());
            // The hook shows the dialog itself, as keys and the popup need a visible, active
            // window with focus.
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            // The name Qt's own widget dialog gives its line edit; a native system dialog would
            // have no such child.
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // EXPECT with an early return instead of ASSERT: the ASSERT macros return void, which
            // a lambda returning int cannot do. The casts to int match dialog.result() below,
            // since all returns must deduce to one type.
            EXPECT_NE(name, nullptr);
            if (!name)
                return int(QDialog::Rejected);
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, QStringLiteral("qu"));
            auto* completer = name->completer();
            EXPECT_NE(completer, nullptr);
            if (!completer)
                return int(QDialog::Rejected);
            // The popup is opened from the event loop, so the test keeps processing events until
            // it is visible.
            EXPECT_TRUE(QTest::qWaitFor([&] { return completer->popup()->isVisible(); }));
            list = completer->popup();
            // Once for the list, once for the dialog where the list takes the first.
            QTest::keyClick(QApplication::focusWidget(), key);
            if (dialog.isVisible())
                QTest::keyClick(QApplication::focusWidget(), key);
            dialog.hide();
            return dialog.result();
        };
        clickWidget(Button3(*form));
        // Null if the hook left early or the popup was deleted; either way there would be nothing
        // left to check for visibility.
        ASSERT_FALSE(list.isNull());
        EXPECT_FALSE(list->isVisible());
    }
}

TEST_F(OpenCommandTest, CancelledDialogStillShowsAgainAndKeepsTheBank)
{
    // {} is an empty name, which answerDialogWith turns into Rejected.
    answerDialogWith({});
    clickWidget(Button3(*form));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Вопросы (*.sb)")});
    EXPECT_EQ(suffix, QStringLiteral("sb"));
    EXPECT_FALSE(btnAgain(*form)->isHidden());
    EXPECT_TRUE(errors.boxes.empty());
    EXPECT_EQ(form->matchState().QuestionBank[1].QuestionText, questionText("Вопрос", 1));
}

// The hook only notes the address of the dialog it is given, so three clicks show whether the
// window keeps one dialog or makes a new one each time.
TEST_F(OpenCommandTest, OneDialogServesEveryOpenAndStaysAboveTheStatisticsWindow)
{
    std::vector<QFileDialog*> shown;
    dialogs.openDialog = [&shown](QFileDialog& dialog) {
        shown.push_back(&dialog);
        return int(QDialog::Rejected);
    };
    for (int i = 0; i < 3; ++i)
        clickWidget(Button3(*form));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[2], shown[0]);
    EXPECT_EQ(shown[0]->objectName(), QStringLiteral("OpenDialog"));
    // findChildren searches the whole tree below the form, so a second dialog left behind as its
    // child would be counted.
    EXPECT_EQ(form->findChildren<QFileDialog*>().size(), 1);
    EXPECT_TRUE(shown[0]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(OpenCommandTest, TheDialogOffersTheWorkingFolderAndDocumentsAndFitsTheScreen)
{
    // A desktop whose documents folder is one of its own (the XDG way; a
    // Windows profile has its own Documents).
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("Документы"));
    // On XDG desktops QStandardPaths looks up the documents folder in user-dirs.dirs under
    // XDG_CONFIG_HOME, so this file together with the variable set below moves it into the
    // temporary home.
    writeBytes(home.filePath(QStringLiteral("config/user-dirs.dirs")),
               QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(home.filePath(QStringLiteral("Документы"))).toUtf8());
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Has to be set before writableLocation is asked on the next line, and stays set while the
    // dialogs below are opened; the end of the test puts the old value back.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    const QString longName = QStringLiteral("Вопросы для 10 класса — история, вариант 2.sb");
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(::testing::PrintToString(screen));
        // The tested size and its scale are put on the form by hand, so both sizes are tried
        // without changing the monitor's resolution.
        form->resize(screen);
        form->applyScale(DesignScale::forScreen(screen));
        QList<QUrl> places;
        QSize size;
        int nameColumn = 0;
        int nameWidth = 0;
        dialogs.openDialog = [&](QFileDialog& dialog) {
            places = dialog.sidebarUrls();
            size = dialog.size();
            // If the view is not found, both widths stay 0, and the last check of the pass fails
            // because 0 is not greater than 0 + 24.
            if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
                nameColumn = view->header()->sectionSize(0);
                nameWidth = view->fontMetrics().horizontalAdvance(longName);
            }
            return int(QDialog::Rejected);
        };
        clickWidget(Button3(*form));
        EXPECT_TRUE(places.contains(QUrl::fromLocalFile(QDir(folder.path()).absolutePath())));
        // Where the documents folder does not exist, there is no place to expect in the sidebar.
        if (QFileInfo(documents).isDir()) {
            EXPECT_TRUE(places.contains(QUrl::fromLocalFile(QDir(documents).absolutePath())));
        }
        // The dialog has to take at least two thirds of the screen each way: 682 by 512 at
        // 1024x768, 1280 by 720 at 1920x1080.
        EXPECT_GE(size.width(), screen.width() * 2 / 3);
        EXPECT_GE(size.height(), screen.height() * 2 / 3);
        EXPECT_LE(size.width(), screen.width());
        EXPECT_LE(size.height(), screen.height());
        // A long bank name shows whole, with room for the file's icon.
        EXPECT_GT(nameColumn, nameWidth + 24);
    }
    qputenv("XDG_CONFIG_HOME", previous);
}

TEST_F(OpenCommandTest, AgainMidMatchAsksFirstAndNoKeepsTheMatch)
{
    // The cancelled dialog is only a means here: it brings btnAgain on screen without changing the
    // bank.
    answerDialogWith({});
    clickWidget(Button3(*form));
    ASSERT_FALSE(btnAgain(*form)->isHidden());
    // Not yet shot at: nothing to lose, nothing asked.
    clickWidget(btnAgain(*form));
    EXPECT_EQ(dialogs.newMatchQuestions, 0);

    // The dialog is gone through again so that btnAgain is there for the clicks below.
    clickWidget(Button3(*form));
    // The fleet is fixed, so this cell surely holds a ship and the click opens a question.
    const int hit = fixedShipCells(1)[0];
    click(hit);
    dialogs.newMatchAnswer = false;
    clickWidget(btnAgain(*form));
    // The counter runs through the whole test: 0 for the untouched match, then 1 for «Нет» and 2
    // for «Да».
    EXPECT_EQ(dialogs.newMatchQuestions, 1);
    EXPECT_EQ(picture(hit), kShipColour) << "«Нет» keeps the match";
    EXPECT_EQ(form->matchState().AnswerPending, 1);
    EXPECT_FALSE(btnAgain(*form)->isHidden());

    dialogs.newMatchAnswer = true;
    clickWidget(btnAgain(*form));
    EXPECT_EQ(dialogs.newMatchQuestions, 2);
    EXPECT_EQ(picture(hit), kFreeColour) << "«Да» starts a new match";
    EXPECT_EQ(form->matchState().AnswerPending, 0);
}

TEST_F(OpenCommandTest, TheBoxAsksInRussianAndNoIsTheDefault)
{
    // askNewMatch blocks in the box's own event loop, so the answer is queued beforehand; the
    // timer fires inside that loop, when the box is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Начать новую игру? Эта будет потеряна."));
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Да"));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("Нет"));
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        // Closes the box by its default button, which lets askNewMatch return false.
        box->defaultButton()->click();
    });
    // The class that shows real boxes, in place of the fixture's dialogs that answer by
    // themselves.
    QtGameDialogs real;
    EXPECT_FALSE(real.askNewMatch(*form));
}

// The bank is changed between two hits: question 1 comes from the old bank and question 2 from the
// new one, while the score and the board carry on.
TEST_F(OpenCommandTest, ChosenBankServesTheNextHitAndTheMatchGoesOn)
{
    const QString other = folder.file(QStringLiteral("другой.sb"));
    qb::writeBankFile(other.toStdString(), makeBank("Другой"));
    const std::vector<int> left = fixedShipCells(1);
    click(left[0]);
    answerDialogWith(other);
    clickWidget(Button3(*form));
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();
    EXPECT_FALSE(btnAgain(*form)->isHidden());
    // The question on screen stays and is answered; the next hit reads the new bank.
    EXPECT_EQ(EditQ(*form)->text(), QString::fromStdString(questionText("Вопрос", 1)));
    answer(rightVariant(1));
    click(left[1]);
    EXPECT_EQ(EditQ(*form)->text(), QString::fromStdString(questionText("Другой", 2)));
    // The fleet has 20 ship cells and two were hit, one before and one after the change of bank.
    EXPECT_EQ(form->matchState().ShipCellsLeft1, 18);
}

TEST_F(OpenCommandTest, UnreadableBankShowsItsErrorAndAgainStaysHidden)
{
    struct Case {
        const char* name;
        QByteArray bytes; // empty name: the file is not written
        const char* reason;
        const char* message;
    };
    // A question takes 288 bytes in the file, so short.sb with 288 * 3 = 864 bytes holds three
    // whole ones, the number the reason has to name.
    const Case cases[] = {
        {"missing.sb", {}, "файл не найден", "File not found."},
        {"short.sb", QByteArray(288 * 3, '\0'), "файл кончился раньше, чем ожидалось (целых вопросов в нём 3 из 40)",
         "Read beyond end of file."},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Emptied on each pass, so that the count of one below speaks of this file alone.
        errors.boxes.clear();
        const QString path = folder.file(QString::fromLatin1(bad.name));
        if (!bad.bytes.isEmpty())
            writeBytes(path, bad.bytes);
        answerDialogWith(path);
        clickWidget(Button3(*form));
        ASSERT_EQ(errors.boxes.size(), 1u);
        // The dialog's path, with the system's own separators; closed without a choice.
        EXPECT_TRUE(errors.boxes[0].text.startsWith(QStringLiteral("Не удалось загрузить банк вопросов «%1».\nПричина: %2.\n\n")
                                                        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(bad.reason))))
            << errors.boxes[0].text.toStdString();
        EXPECT_EQ(errors.boxes[0].details, QString::fromUtf8(bad.message));
        // Unlike a cancelled dialog, a failed load does not bring the button out.
        EXPECT_TRUE(btnAgain(*form)->isHidden());
        // The old question 1 is still there although short.sb had three whole records to read, so
        // a failed load does not leave a half-replaced bank.
        EXPECT_EQ(form->matchState().QuestionBank[1].QuestionText, questionText("Вопрос", 1));
    }
}

TEST_F(OpenCommandTest, ExitEndsTheEventLoopAtOnceEvenWithAQuestionOpen)
{
    click(fixedShipCells(1)[0]);
    // A zero timer fires only once exec() below is running, so the click lands inside the event
    // loop it is meant to end.
    QTimer::singleShot(0, form.get(), [this] { clickWidget(Button1(*form)); });
    // A guard in case the exit does nothing: the loop would otherwise run on.
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        // Code 2 tells the guard's ending apart from the game's own exit, which has to give 0.
        QCoreApplication::exit(2);
    });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

} // namespace
} // namespace tarvella::testing
