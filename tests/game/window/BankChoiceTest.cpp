// A bank that did not load whole never plays: its box offers what to do, the
// boards wait for a bank, and the standard bank plays like any other.
#include "BankFile.h"
#include "FailureText.h"
#include "GameFixture.h"
#include "UnreadableFile.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <system_error>

namespace tarvella::testing {
namespace {

// Starts the game on missing or damaged question banks and checks both the box it shows and the
// state it is left in. A test prepares Default.sb, queues replies for the box and files for the
// open dialog, and only then builds the window, because loading and its box run during
// construction. Each box shown is recorded, so tests count boxes as well as read them. With no
// bank the box offers to quit; with one in play it offers to keep that bank instead. Whichever
// bank ends up in play is compared whole with the expected one.
const QString kOpenAnother = QString::fromUtf8(kOpenAnotherBank);
const QString kStandard = QString::fromUtf8(kTakeShippedBank);
const QString kKeep = QString::fromUtf8(kKeepBank);
const QString kQuit = QString::fromUtf8(kQuitGame);
// Stands in the question's place for as long as no bank is loaded.
const QString kBankMissingLine = QStringLiteral(
    "Банк вопросов не загружен — нажмите «Открыть», чтобы выбрать файл или взять стандартный банк");

// Read from the media directory named at build time, not from the test's folder, and converted to
// the form the match state holds, so the two can be compared directly.
qb::GameQuestionBank shippedBank()
{
    return qb::toGameBank(qb::readBankFile(TARVELLA_MEDIA_DIR "/Default.sb"));
}

// Every value has its branch in breakStartBank() and its row in the table of cases.
enum class Broken { Missing, Short, Empty, Table, Zip, LongText, LinkToNothing, Folder, Unreadable };

// The reason is the exact wording expected in the box between "Причина: " and the full stop; the
// name only labels the trace and the skip line.
struct BrokenCase {
    const char* name;
    Broken broken;
    const char* reason;
};

class BankChoice : public GameWindowTest {
protected:
    // Does not start the game, so that a test can still break the bank first.
    void SetUp() override { writeGameMedia(folder.path()); }

    QString startBank() const { return folder.file(QStringLiteral("Default.sb")); }

    // Breaks Default.sb; false where the system cannot break it that way.
    bool breakStartBank(Broken broken)
    {
        // Clears the name first: neither a folder nor a link can be made where a file already
        // stands. For a missing bank this is all there is to do.
        QFile::remove(startBank());
        switch (broken) {
        case Broken::Missing:
            return true;
        case Broken::Short:
            // 2021 bytes: seven records of 288 and five bytes over, so the box must count 7 whole
            // questions, not 8.
            writeBytes(startBank(), QByteArray(288 * 7 + 5, '\0'));
            return true;
        case Broken::Empty:
            writeBytes(startBank(), QByteArray());
            return true;
        case Broken::Table: // a converter's table saved under the bank's name
            // The line is 77 bytes, so 41 of them make 3157, far less than a bank's 11520. The
            // file is too short as well, yet the box must call it a table.
            writeBytes(startBank(), QByteArray("Вопрос\tВариант 1\tВариант 2\tВариант 3\tВерный\n").repeated(41));
            return true;
        case Broken::Zip: // a spreadsheet renamed
            writeBytes(startBank(), QByteArray("PK\x03\x04") + QByteArray(12000, '\0'));
            // 12004 bytes, more than a whole bank needs, so only the opening bytes can give the
            // archive away.
            return true;
        case Broken::LongText: {
            // Exactly 40 records of 288 bytes, so the length gives no reason to refuse the file.
            QByteArray bytes(11520, '\0');
            // Records in the file count from 0, so question 17 starts at 16 * 288 = 4608. Byte 71
            // of the record holds the length of variant 1, set here to one more than the 70
            // allowed.
            bytes[16 * 288 + 71] = 71; // question 17, variant 1
            writeBytes(startBank(), bytes);
            return true;
        }
        case Broken::LinkToNothing: {
            // A symbolic link, not the shortcut file QFile::link makes on Windows.
            std::error_code error;
            // The target is relative, so it is looked for beside the link, where no such file
            // exists. The error code keeps a system that refuses links from throwing.
            std::filesystem::create_symlink(std::filesystem::path(u8"Удалённый.sb"),
                                            std::filesystem::path(startBank().toStdU16String()), error);
            return !error;
        }
        case Broken::Folder:
            return QDir(folder.path()).mkdir(QStringLiteral("Default.sb"));
        case Broken::Unreadable:
            // A whole bank is written first, so the refused access is the only thing wrong with
            // it.
            qb::writeBankFile(startBank().toStdString(), makeBank("Вопрос"));
            unreadable = std::make_unique<testprocess::UnreadableFile>(startBank().toStdString());
            // Where the file can be read in spite of the guard, the case is reported as impossible
            // and skipped.
            return unreadable->refused();
        }
        return false;
    }

    // Clears away whatever the last case left, windows first, and leaves the folder with no
    // Default.sb at all; the next breakStartBank() makes a new one.
    void mendStartBank()
    {
        form.reset();
        statistics.reset();
        // The guard on the file goes before the file itself is removed.
        unreadable.reset();
        // One of these two calls fits what is there: rmdir for the folder case, remove for a file
        // or a link. The other simply fails.
        QDir(folder.path()).rmdir(QStringLiteral("Default.sb"));
        QFile::remove(startBank());
        // The tests count boxes from zero in every case, and an unused reply must not answer the
        // next box.
        errors.boxes.clear();
        errors.replies.clear();
    }

    // The open dialog answers with these files in turn, then is cancelled.
    void answerDialogsWith(QStringList files)
    {
        // The list is held by value and shortened by each dialog, so a used-up list means a
        // cancelled dialog and has to be set again for more files.
        dialogs.openDialog = [files](QFileDialog& dialog) mutable {
            if (files.isEmpty())
                return int(QDialog::Rejected);
            dialog.selectFile(files.takeFirst());
            return int(QDialog::Accepted);
        };
    }

    // A shot at the first ship cell of the left board took no effect.
    void expectNoShotTaken()
    {
        const int cell = fixedShipCells(1)[0];
        click(cell);
        const MatchState& state = form->matchState();
        // 1 means the cell can still be shot at; together with the 20 ship cells left it shows the
        // click changed nothing.
        EXPECT_EQ(state.CellFree[std::size_t(cell)], 1);
        EXPECT_EQ(state.ShipCellsLeft1, 20);
        EXPECT_FALSE(picture(cell).isValid());
        EXPECT_EQ(EditQ(*form)->text(), kBankMissingLine);
        EXPECT_EQ(boardNotice(*form)->text(), QStringLiteral("Сначала откройте банк вопросов"));
        EXPECT_FALSE(RB1(*form)->isEnabled());
    }

    // As a member of the derived fixture it is destroyed before the base and its folder.
    std::unique_ptr<testprocess::UnreadableFile> unreadable;
};

TEST_F(BankChoice, ABrokenStartBankOffersTheChoiceTakesNoShotAndTheStandardBankPlays)
{
    const BrokenCase cases[] = {
        {"missing", Broken::Missing, "файл не найден"},
        {"short", Broken::Short, "файл кончился раньше, чем ожидалось (целых вопросов в нём 7 из 40)"},
        {"empty", Broken::Empty, "файл кончился раньше, чем ожидалось (целых вопросов в нём 0 из 40)"},
        {"table", Broken::Table, "это таблица, а не банк вопросов: откройте её в редакторе вопросов (Файл → Открыть) и сохраните банком"},
        {"zip", Broken::Zip, "это архив ZIP (так устроены таблицы .xlsx и .ods), а не банк вопросов: если это таблица, откройте её в редакторе вопросов (Файл → Открыть) и сохраните банком"},
        {"long text", Broken::LongText, "у текста в вопросе 17 длина больше 70 — так банк не записывает ни одна программа «Тарвеллы»: файл повреждён или это не банк вопросов"},
        {"link to nothing", Broken::LinkToNothing, "это ссылка на файл, которого нет"},
        {"folder", Broken::Folder, "это папка, а не файл"},
        {"unreadable", Broken::Unreadable, "нет прав на чтение этого файла"},
    };
    const qb::GameQuestionBank standard = shippedBank();
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        mendStartBank();
        // Skipped by hand, because GTEST_SKIP would leave the whole test and drop the cases still
        // to come.
        if (!breakStartBank(c.broken)) {
            std::cout << "[ SKIPPED  ] " << c.name << ": this system cannot make such a file here\n";
            continue;
        }
        startGame(); // the box is closed without a choice
        ASSERT_EQ(errors.boxes.size(), 1u);
        EXPECT_EQ(errors.boxes[0].choices, (QStringList{kOpenAnother, kStandard, kQuit}));
        // Counts from 0, so the standard bank is the default choice.
        EXPECT_EQ(errors.boxes[0].defaultChoice, 1);
        // The text on both sides of the reason is matched too, so a longer or shorter reason
        // fails.
        EXPECT_TRUE(errors.boxes[0].text.contains(QStringLiteral("\nПричина: %1.\n\n").arg(QString::fromUtf8(c.reason))))
            << errors.boxes[0].text.toStdString();
        EXPECT_FALSE(errors.boxes[0].details.isEmpty());
        EXPECT_EQ(form->matchState().BankLoaded, 0);
        EXPECT_EQ(EditQ(*form)->text(), kBankMissingLine);
        expectNoShotTaken();

        // «Открыть», the dialog cancelled: the same ways out, and the standard bank taken.
        unreadable.reset();
        // An empty list cancels the very first dialog. With no bank to fall back on, the box must
        // come up again.
        answerDialogsWith({});
        errors.replies = {kStandard};
        clickWidget(Button3(*form));
        ASSERT_EQ(errors.boxes.size(), 2u);
        EXPECT_EQ(errors.boxes[1].choices, (QStringList{kOpenAnother, kStandard, kQuit}));
        EXPECT_TRUE(form->matchState().QuestionBank == standard);
        EXPECT_EQ(EditQ(*form)->text(), QString());
        EXPECT_FALSE(btnAgain(*form)->isHidden());

        const int cell = fixedShipCells(1)[0];
        click(cell);
        // Questions are indexed from 1 in the game's bank, and the first left ship cell carries
        // question 1.
        EXPECT_EQ(EditQ(*form)->text().toStdString(), standard[1].QuestionText);
        EXPECT_EQ(RB1(*form)->text().toStdString(), standard[1].Variant1);
        answer(standard[1].RightVariant);
        EXPECT_EQ(form->matchState().Points1, 1);
        EXPECT_EQ(picture(cell), kAnsweredColour);
        // Still the two boxes from before: playing on the standard bank raises no other.
        EXPECT_EQ(errors.boxes.size(), 2u);
    }
    // Takes away the last case's windows, guard and file before the fixture is torn down.
    mendStartBank();
}

TEST_F(BankChoice, AtStartUpAnotherBankIsOpenedUntilOneLoadsWhole)
{
    QFile::remove(startBank());
    const QString shortFile = folder.file(QStringLiteral("Короткий.sb"));
    const QString good = folder.file(QStringLiteral("Химия.sb"));
    // One whole record out of 40, so this file fails as well and brings up a second box.
    writeBytes(shortFile, QByteArray(288, '\0'));
    qb::writeBankFile(good.toStdString(), makeBank("Химия"));
    // The first reply answers the box for the missing Default.sb, the second the box for the short
    // file; the good file then loads without one.
    errors.replies = {kOpenAnother, kOpenAnother};
    QStringList files{shortFile, good};
    // FormCreate runs as the window is built, before a test can reach it.
    dialogs.openDialog = [&files](QFileDialog& dialog) {
        if (files.isEmpty())
            return int(QDialog::Rejected);
        dialog.selectFile(files.takeFirst());
        return int(QDialog::Accepted);
    };
    startGame();
    ASSERT_EQ(errors.boxes.size(), 2u);
    // The second box must name the file just chosen, not the start bank that failed before it.
    EXPECT_TRUE(errors.boxes[1].text.startsWith(
        QStringLiteral("Не удалось загрузить банк вопросов «%1».").arg(QDir::toNativeSeparators(shortFile))));
    EXPECT_EQ(form->matchState().BankLoaded, 1);
    EXPECT_EQ(form->matchState().QuestionBank[1].QuestionText, questionText("Химия", 1));
    click(fixedShipCells(1)[0]);
    EXPECT_EQ(EditQ(*form)->text().toStdString(), questionText("Химия", 1));
}

TEST_F(BankChoice, QuittingFromTheStartUpBoxEndsTheGameBeforeItsWindowShows)
{
    QFile::remove(startBank());
    errors.replies = {kQuit};
    // Built directly and never shown, so the choice to quit can be read from the window right
    // after construction.
    TForm1 window(dialogs, errors, std::make_unique<FixedFleet>());
    EXPECT_TRUE(window.quitChosen());
    // The reply was used up, so the quit did come from the box.
    EXPECT_TRUE(errors.replies.isEmpty());
}

TEST_F(BankChoice, AFailedOpenOffersToKeepTheBankThatPlays)
{
    startGame();
    const QString shortFile = folder.file(QStringLiteral("short.sb"));
    writeBytes(shortFile, QByteArray(288 * 3, '\0'));
    const int first = fixedShipCells(1)[0];
    // Leaves question 1 waiting, to see whether the failed opening disturbs it.
    click(first);
    answerDialogsWith({shortFile});
    errors.replies = {kKeep};
    clickWidget(Button3(*form));
    ASSERT_EQ(errors.boxes.size(), 1u);
    // Keeping the bank takes the place of quitting, because there is now a bank to return to.
    EXPECT_EQ(errors.boxes[0].choices, (QStringList{kOpenAnother, kStandard, kKeep}));
    EXPECT_FALSE(form->quitChosen());
    // No new match is offered, as the bank has not changed.
    EXPECT_TRUE(btnAgain(*form)->isHidden());
    // The match goes on where it was, on the bank it had.
    EXPECT_EQ(EditQ(*form)->text().toStdString(), questionText("Вопрос", 1));
    answer(rightVariant(1));
    EXPECT_EQ(form->matchState().Points1, 1);

    // The first dialog used up its list, so the same file is queued again.
    answerDialogsWith({shortFile});
    errors.replies = {kStandard};
    clickWidget(Button3(*form));
    EXPECT_TRUE(form->matchState().QuestionBank == shippedBank());
    EXPECT_FALSE(btnAgain(*form)->isHidden());
}


TEST_F(BankChoice, CancellingTheDialogOfOpenAnotherBringsTheBoxBack)
{
    // At start-up and while a bank plays alike.
    ASSERT_TRUE(breakStartBank(Broken::Missing));
    answerDialogsWith({});
    // Box, dialog cancelled, box again, standard bank: two replies for two boxes with one dialog
    // between them.
    errors.replies = {kOpenAnother, kStandard};
    startGame();
    ASSERT_EQ(errors.boxes.size(), 2u);
    EXPECT_EQ(errors.boxes[1].text, errors.boxes[0].text);
    EXPECT_EQ(errors.boxes[1].choices, errors.boxes[0].choices);
    EXPECT_TRUE(form->matchState().QuestionBank == shippedBank());

    errors.boxes.clear();
    const QString shortFile = folder.file(QStringLiteral("short.sb"));
    writeBytes(shortFile, QByteArray(288 * 3, '\0'));
    answerDialogsWith({shortFile});
    // The short file fails, the next dialog finds the list empty and is cancelled, and the second
    // box is answered by keeping the bank, by now the standard one.
    errors.replies = {kOpenAnother, kKeep};
    clickWidget(Button3(*form));
    ASSERT_EQ(errors.boxes.size(), 2u);
    EXPECT_EQ(errors.boxes[1].text, errors.boxes[0].text) << "the box of the file that failed, again";
    EXPECT_EQ(errors.boxes[1].choices, (QStringList{kOpenAnother, kStandard, kKeep}));
    EXPECT_TRUE(form->matchState().QuestionBank == shippedBank());
    // Both replies were needed, so no box was passed over.
    EXPECT_TRUE(errors.replies.isEmpty());
}

// The real box, with Enter pressed in it as soon as it is up.
class EnterInTheBox final : public ErrorBox {
public:
    int show(QWidget* parent, const ErrorBoxContent& box) override
    {
        shown.push_back(box);
        // Must be queued before the real box opens, since show() returns only once the box is
        // answered. The timer fires inside the box's own event loop and finds it as the active
        // modal window.
        QTimer::singleShot(0, [] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            QTest::keyClick(modal, Qt::Key_Return);
        });
        // The real box's result goes back unchanged, so the game acts on whichever button Enter
        // pressed.
        return real_.show(parent, box);
    }

    std::vector<ErrorBoxContent> shown;

private:
    MessageErrorBox real_;
};

TEST_F(BankChoice, EnterInTheBoxKeepsTheBankThatPlaysOrTakesTheStandardOneWhenNoneDoes)
{
    // Declared ahead of the windows that use it, so it outlives them both.
    EnterInTheBox enter;
    {
        // A whole bank plays, a question of it on screen.
        TForm1 window(dialogs, enter, std::make_unique<FixedFleet>());
        window.cellClick(fixedShipCells(1)[0]);
        const QString shortFile = folder.file(QStringLiteral("short.sb"));
        writeBytes(shortFile, QByteArray(288 * 3, '\0'));
        answerDialogsWith({shortFile});
        // Called directly, as this window is never shown. The call returns after Enter has closed
        // the box.
        window.Button3Click();
        ASSERT_EQ(enter.shown.size(), 1u);
        EXPECT_EQ(enter.shown[0].choices, (QStringList{kOpenAnother, kStandard, kKeep}));
        // The bank written to the test folder by SetUp, put into the game's form for the
        // comparison.
        EXPECT_TRUE(window.matchState().QuestionBank == qb::toGameBank(makeBank("Вопрос")));
        EXPECT_EQ(EditQ(window)->text().toStdString(), questionText("Вопрос", 1));
        EXPECT_FALSE(window.quitChosen());
    }
    // No bank yet: Enter gives a match at once on the standard one.
    enter.shown.clear();
    ASSERT_TRUE(breakStartBank(Broken::Missing));
    // The box appears and is answered by Enter inside this constructor, so the bank is already in
    // place on the next line.
    TForm1 window(dialogs, enter, std::make_unique<FixedFleet>());
    ASSERT_EQ(enter.shown.size(), 1u);
    EXPECT_TRUE(window.matchState().QuestionBank == shippedBank());
    EXPECT_FALSE(window.quitChosen());
}

} // namespace
} // namespace tarvella::testing
