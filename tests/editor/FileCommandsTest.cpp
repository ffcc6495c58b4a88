// "Открыть" and "Сохранить" through real files in a temporary folder, with
// the dialogs answered by the test.
#include "CaseName.h"
#include "FileCommandsFixture.h"

#include "BankFile.h"
#include "OpenDialogFolder.h"
#include "QuestionRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <functional>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace filecommandstest {
namespace {

// Drives the open and save commands of the editor window and compares four things afterwards: the
// file's bytes, the store, the screen with its counters, and the caption. Answers for the dialogs
// and confirmations are queued before a menu item is triggered, and the boxes that were shown are
// read back from the recorders. Typed text reaches the store when the user moves to another
// question or saves, so many tests leave a question on screen on purpose. Failed commands are held
// to a stricter rule: one error box and no other change. The two folder functions are tested
// without a window.
TEST_F(FileCommands, SaveWritesWhatIsOnScreenAndOpenBringsItBack)
{
    const QString hundred = QString(100, QChar(u'Щ'));
    type(hundred, "Вариант длиной ровно семьдесят знаков............................!", "б", "в", 2);
    clickRight();
    // Typed and checked, but never left with a move.
    type("Сколько будет 2 + 2?", "три", "четыре", "пять", 2);
    confirmations.saveAnywayAnswers.push_back(true); // the long text is cut
    saveAs(path("Химия.sb"));

    EXPECT_TRUE(errors.shown.empty());
    // The list of empty questions starts at 3, although question 2 was never left with a move: the
    // screen has to be taken into account before the bank is checked. The second part warns about
    // the 100-character text, of which 70 characters are kept.
    EXPECT_EQ(confirmations.problemLists,
              std::vector<QString>{"пустые вопросы: 3–40\n\n" + QString::fromUtf8(editor::kChangedTextsHeading)
                                   + "\nВопрос 1, текст вопроса: 100 знаков, в файл попадут только первые 70."});
    EXPECT_EQ(frmMain.windowTitle(), captionFor("Химия.sb"));
    EXPECT_EQ(readAll(path("Химия.sb")).size(), static_cast<qsizetype>(qb::kFileSize));
    EXPECT_EQ(screen(), (Screen{"2", "Сколько будет 2 + 2?", "три", "четыре", "пять", 2}));
    // Both questions have variant 2 as the right one and both lie in the first half of the bank,
    // hence 2/0 in the second counter.
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "2/0", "0/0"}));

    const qb::QuestionBank saved = qb::readBankFile(local(path("Химия.sb")));
    EXPECT_EQ(QString::fromStdString(saved[1].QuestionText), hundred.left(70));
    EXPECT_EQ(saved[1].Variant1, "Вариант длиной ровно семьдесят знаков............................!");
    EXPECT_EQ(saved[2], (qb::Question{"Сколько будет 2 + 2?", "три", "четыре", "пять", 2}));
    // The store keeps the whole text; only the file copy is cut.
    EXPECT_EQ(QString::fromStdString(frmMain.store().QuestionBank[1].QuestionText), hundred);

    // Emptying the window first makes sure that what is compared below comes from the file and not
    // from the earlier typing.
    clearAll();
    open(path("Химия.sb"));
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(frmMain.windowTitle(), captionFor("Химия.sb"));
    EXPECT_EQ(frmMain.store().QuestionBank, saved);
    // Opening returns to question 1, and its text is now the 70-character copy, since the full
    // text was never in the file.
    EXPECT_EQ(screen(), (Screen{"1", hundred.left(70),
                                "Вариант длиной ровно семьдесят знаков............................!", "б", "в",
                                2}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "2/0", "0/0"}));
}

TEST_F(FileCommands, SavingAgainReplacesTheFileOnceAllowed)
{
    type("Первая версия", "а", "б", "в", 1);
    saveAs(path("bank.sb"));
    // The name was free at the first save, so there was nothing to ask about. The second save goes
    // through the dialog again and must ask, even though this window wrote the file itself.
    EXPECT_TRUE(confirmations.replaceAsked.empty());
    type("Вторая версия", "а", "б", "в", 3);
    saveAs(path("bank.sb"));

    EXPECT_EQ(confirmations.replaceAsked, std::vector<QString>{path("bank.sb")});
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(readAll(path("bank.sb")).size(), static_cast<qsizetype>(qb::kFileSize));
    EXPECT_EQ(qb::readBankFile(local(path("bank.sb")))[1], (qb::Question{"Вторая версия", "а", "б", "в", 3}));
    // The listing includes hidden files, so a temporary or backup file left behind by the
    // replacement would show up here.
    EXPECT_EQ(filesInFolder(), QStringList{"bank.sb"});
}

TEST_F(FileCommands, AnUnusedBankIsSavedEmpty)
{
    saveAs(path("empty.sb"));
    // An untouched bank gives the full 11 520 bytes, all zero. Stray memory in the unused part of
    // a text field would break this comparison.
    EXPECT_EQ(readAll(path("empty.sb")), QByteArray(static_cast<qsizetype>(qb::kFileSize), '\0'));
}

// A counter belongs to one variant and reads "questions 1 to 20/questions 21 to 40". Here variant
// 1 is right in questions 1, 2 and 21, which gives 2/1, and variant 3 in question 40, which gives
// 0/1.
TEST_F(FileCommands, OpenedNumbersAreCountedPerHalfOfTheBank)
{
    qb::QuestionBank bank;
    bank[1].RightVariant = 1;
    bank[2].RightVariant = 1;
    bank[21].RightVariant = 1;
    bank[40].RightVariant = 3;
    bank[1].QuestionText = "Первый";
    qb::writeBankFile(local(path("counted.sb")), bank);

    // Starting away from question 1 makes the jump back to it visible in the screen check.
    goTo(7);
    open(path("counted.sb"));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"2/1", "0/0", "0/1"}));
    EXPECT_EQ(screen(), (Screen{"1", "Первый", "", "", "", 1}));
    EXPECT_EQ(frmMain.windowTitle(), captionFor("counted.sb"));
}

// Calls openFile directly with no dialog answer queued. The result must match that of the menu
// command: question 1 on screen, fresh counters, the file's name in the caption and no unsaved
// changes.
TEST_F(FileCommands, AFileGivenAtStartOpensWithoutTheDialog)
{
    qb::QuestionBank bank;
    bank[1] = {"Из проводника", "а", "б", "в", 2};
    qb::writeBankFile(local(path("История.sb")), bank);

    goTo(5);
    frmMain.openFile(path("История.sb"));
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(screen(), (Screen{"1", "Из проводника", "а", "б", "в", 2}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "1/0", "0/0"}));
    EXPECT_EQ(frmMain.windowTitle(), captionFor("История.sb"));
    EXPECT_FALSE(frmMain.hasUnsavedChanges());

    // One that cannot be read is named in the box and changes nothing.
    frmMain.openFile(path("Нет такого.sb"));
    // An assertion on the count is enough here; the wording for a missing file is checked by the
    // parameterized test further down.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(screen(), (Screen{"1", "Из проводника", "а", "б", "в", 2}));
    EXPECT_EQ(frmMain.windowTitle(), captionFor("История.sb"));
}

// Twelve questions in the first half and all twenty in the second have variant 1 as the right one,
// so the label has to hold 12/20, two characters more than a text such as 2/1.
TEST_F(FileCommands, ALopsidedBankIsCountedInFullWithinTheCounterLabels)
{
    qb::QuestionBank bank;
    for (int number = 1; number <= 12; ++number)
        bank[number].RightVariant = 1;
    for (int number = 21; number <= 40; ++number)
        bank[number].RightVariant = 1;
    qb::writeBankFile(local(path("lopsided.sb")), bank);

    open(path("lopsided.sb"));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"12/20", "0/0", "0/0"}));
    for (const char* name : {"lblS1", "lblS2", "lblS3"}) {
        const QLabel* counter = control<QLabel>(name);
        // Measures the text in the font the label has now, so a label that shrinks its font to fit
        // passes, while one that would clip the text fails.
        EXPECT_LE(QFontMetrics(counter->font()).horizontalAdvance(counter->text()), counter->width()) << name;
    }

    // Back to a balanced bank, back to the designed font.
    QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
    // The font size has to be chosen again for the new text. If it were only ever reduced, the
    // label would stay small after one long counter.
    EXPECT_EQ(control<QLabel>("lblS1")->font().pixelSize(), 19);
}

// Numbers outside 1 to 3 are kept as they are. The value 257 also catches a number squeezed into
// one byte: its low byte is 1, so it would come back as variant 1 and be counted as such.
TEST_F(FileCommands, ARightVariantOfSevenSurvivesUntilARadioButtonIsCommittedOverIt)
{
    qb::QuestionBank bank;
    bank[1].RightVariant = 7;
    bank[30].RightVariant = 257;
    qb::writeBankFile(local(path("odd.sb")), bank);

    open(path("odd.sb"));
    // No radio button stands for 7, so none is checked, and neither odd number appears in a
    // counter.
    EXPECT_EQ(checkedVariant(), 0);
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "0/0", "0/0"}));

    // Saving also takes in the screen, where no button is checked. That must not be read as a
    // choice of 0, or the 7 would be lost in the copy.
    saveAs(path("copy.sb"));
    const qb::QuestionBank copy = qb::readBankFile(local(path("copy.sb")));
    EXPECT_EQ(copy[1].RightVariant, 7);
    EXPECT_EQ(copy[30].RightVariant, 257);

    // An explicit choice does replace the 7, once the next save commits it.
    check(2);
    saveAs(path("copy.sb"));
    EXPECT_EQ(qb::readBankFile(local(path("copy.sb")))[1].RightVariant, 2);
}

TEST_F(FileCommands, OpeningAQuestionWithoutNumberChecksNoCircleAndStoresNone)
{
    qb::QuestionBank bank;
    bank[1].QuestionText = "Без ответа";
    qb::writeBankFile(local(path("open.sb")), bank);

    // Leaves button 3 checked on question 2, so that a check left over from before the opening
    // would be noticed.
    clickRight();
    check(3);
    open(path("open.sb"));
    EXPECT_EQ(screen(), (Screen{"1", "Без ответа", "", "", "", 0}));
    EXPECT_EQ(frmMain.windowTitle(), captionFor("open.sb"));
    // Moving away commits question 1. Had the old check stayed in the buttons, a 3 would now be
    // stored in place of 0.
    clickRight();
    EXPECT_EQ(frmMain.store().QuestionBank[1].RightVariant, 0);
}

// The test program's folder holds no Default.sb, as an installed program's bin/ does.
TEST_F(FileCommands, TheOpenDialogStartsInTheWorkingFolderOfAProgramInstalledApart)
{
    // An empty answer cancels the dialog; the test needs just the folder the dialog was started
    // in.
    dialogs.openAnswers.push_back(std::nullopt);
    menuItem("mnuOpen")->trigger();
    ASSERT_EQ(dialogs.openFolders.size(), 1u);
    EXPECT_EQ(dialogs.openFolders[0], QDir::currentPath());
}

// The program's folder wins over the working folder when it holds a regular file named Default.sb.
// The steps go from no such entry, to a folder of that name, to a file.
TEST(OpenDialogFolder, IsTheProgramsFolderWhenTheGamesFilesLieBesideIt)
{
    QTemporaryDir program;
    QTemporaryDir working;
    ASSERT_TRUE(program.isValid() && working.isValid());
    EXPECT_EQ(editor::openDialogFolder(program.path(), working.path()), working.path());

    QDir(program.path()).mkdir(QStringLiteral("Default.sb")); // a folder of that name is no bank
    EXPECT_EQ(editor::openDialogFolder(program.path(), working.path()), working.path());
    QDir(program.path()).rmdir(QStringLiteral("Default.sb"));

    QFile bank(QDir(program.path()).filePath(QStringLiteral("Default.sb")));
    // Opening for writing creates the file, and it stays empty: the name and kind of the entry
    // decide, not its content.
    ASSERT_TRUE(bank.open(QIODevice::WriteOnly));
    bank.close();
    EXPECT_EQ(editor::openDialogFolder(program.path(), working.path()), program.path());
}

// A program that fell back to its read-only shipped files must not offer to
// save there: the documents folder, else home.
TEST(SaveDialogFolder, IsTheWorkingFolderWhereItMayBeWrittenElseDocumentsElseHome)
{
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    const QString working = folders.filePath(QStringLiteral("Тарвелла"));
    const QString documents = folders.filePath(QStringLiteral("Документы"));
    const QString home = folders.path();
    // The documents folder is created before the working folder, so the first check meets a
    // working folder that does not exist yet.
    QDir(home).mkdir(QStringLiteral("Документы"));
    EXPECT_EQ(editor::saveDialogFolder(working, documents, home), documents) << "no working folder";
    QDir(home).mkdir(QStringLiteral("Тарвелла"));
    EXPECT_EQ(editor::saveDialogFolder(working, documents, home), working);
    // With a missing working folder and no documents path, home is the last resort.
    EXPECT_EQ(editor::saveDialogFolder(folders.filePath("нет"), QString(), home), home);
#ifndef Q_OS_WIN
    // Root may write in spite of the permission bits, so under that user the folder would still
    // count as writable and the check would fail.
    if (::geteuid() != 0) {
        QFile::setPermissions(working, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(editor::saveDialogFolder(working, documents, home), documents) << "a read-only working folder";
        QFile::setPermissions(working, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
#endif
}

TEST_F(FileCommands, ACancelledOpenKeepsStoreAndCaptionButShowsQuestionOne)
{
    type("Первый", "а", "б", "в", 1);
    saveAs(path("bank.sb"));
    goTo(3);
    // Taken after the move to question 3 and before the typing, so it is the state the store must
    // still have once the typing is dropped.
    const qb::QuestionBank before = frmMain.store().QuestionBank;
    type("Напечатано, но не сохранено", "", "", "");

    // The answers are queued by hand because the fixture's open() always names a file, and here
    // the dialog has to be cancelled after the unsaved typing was given up.
    confirmations.saveChangesAnswers.push_back(editor::SaveChangesAnswer::Discard);
    dialogs.openAnswers.push_back(std::nullopt);
    menuItem("mnuOpen")->trigger();

    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(frmMain.store().QuestionBank, before);
    EXPECT_EQ(frmMain.windowTitle(), captionFor("bank.sb"));
    // The cancelled dialog does not bring the typing back: it was discarded, and the window shows
    // question 1 from the store.
    EXPECT_EQ(screen(), (Screen{"1", "Первый", "а", "б", "в", 1}));
    EXPECT_EQ(counters(), (std::array<QString, 3>{"1/0", "0/0", "0/0"}));
}

TEST_F(FileCommands, ACancelledSaveChangesNothing)
{
    type("Вопрос", "а", "б", "в", 2);
    dialogs.saveAnswers.push_back(std::nullopt);
    menuItem("mnuSave")->trigger();

    // No file has been opened or saved yet, so the plain save command has to ask for a name just
    // as "save as" does.
    EXPECT_EQ(dialogs.saveDialogs, 1);
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(frmMain.windowTitle(), "*" + title());
    EXPECT_TRUE(errors.shown.empty());
    // The screen stays a view: nothing went into the store or the counters.
    EXPECT_EQ(frmMain.store().QuestionBank, qb::QuestionBank{});
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "0/0", "0/0"}));
    EXPECT_EQ(screen(), (Screen{"1", "Вопрос", "а", "б", "в", 2}));
}

// One way an opening can fail, with the texts the error box must show for it.
struct FailedOpen {
    const char* name;
    // A function and not a ready path, because the temporary folder does not exist yet when the
    // parameters are listed.
    std::function<QString(const QString& folder)> prepare; // returns the path to open
    const char* sentence; // %1: that path
    const char* reason;
    // The library's own message, expected in the details of the box.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailedOpen. It prints the case's name where a dump of the struct's bytes would appear otherwise.
void PrintTo(const FailedOpen& c, std::ostream* out)
{
    *out << c.name;
}


// FileCommands is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second testing::Test base.
class FileCommandsFailedOpen : public FileCommands, public testing::WithParamInterface<FailedOpen> {};

TEST_P(FileCommandsFailedOpen, ChangesNothingAndShowsOneErrorBox)
{
    // A window with history: a saved file in the caption, moves, unsaved typing.
    type("Мой вопрос", "а", "б", "в", 2);
    saveAs(path("mine.sb"));
    goTo(22);
    type("Наполовину набранный", "г", "", "", 3);
    // The snapshots are taken with question 22 half typed, so they cover text that is on screen
    // but not in the store.
    const Screen screenBefore = screen();
    const auto countersBefore = counters();
    const qb::QuestionBank storeBefore = frmMain.store().QuestionBank;
    const QString captionBefore = frmMain.windowTitle();

    const QString file = GetParam().prepare(folder_.path());
    // The fixture answers "discard" for the unsaved typing, yet the typing must still be there
    // afterwards: it may be dropped only once the new bank has been read in full.
    open(file);

    // What failed and what to do, then why in Russian; the library's own
    // message only behind the details.
    EXPECT_EQ(errors.shown, std::vector<ShownError>{errorBox(QString::fromUtf8(GetParam().sentence).arg(shown(file))
                                                                 + "\nПричина: " + QString::fromUtf8(GetParam().reason),
                                                             GetParam().message)});
    EXPECT_EQ(frmMain.store().QuestionBank, storeBefore);
    // Unlike a cancelled dialog, a failed opening does not go back to question 1.
    EXPECT_EQ(frmMain.store().CurrentNumber, 22);
    EXPECT_EQ(screen(), screenBefore);
    EXPECT_EQ(counters(), countersBefore);
    EXPECT_EQ(frmMain.windowTitle(), captionBefore);
}

QString tenRecordFile(const QString& folder)
{
    const QString file = folder + "/ten.sb";
    qb::writeBankFile(local(file), otherBank());
    // Cuts a full bank after its tenth record. A record takes 11 520 / 40 = 288 bytes, so 2880
    // bytes remain and the box must say that 10 questions were read.
    QFile::resize(file, 10 * static_cast<qint64>(qb::kRecordSize));
    return file;
}

// Three files are too short and two do not exist. A missing file and a missing folder have
// different sentences and different library messages, so the two must be told apart.
INSTANTIATE_TEST_SUITE_P(Files, FileCommandsFailedOpen, testing::Values(
    FailedOpen{"TenRecords", tenRecordFile, "В файле вопросов «%1» меньше 40 вопросов: прочитано 10 — файл повреждён или это не файл вопросов; выберите другой.",
               "файл кончился раньше, чем ожидалось (целых вопросов в нём 10 из 40).", "Read beyond end of file."},
    FailedOpen{"OneByteShort",
               [](const QString& folder) {
                   const QString file = folder + "/short.sb";
                   qb::writeBankFile(local(file), otherBank());
                   // Leaves 11 519 bytes: 39 whole records make 11 232, and the last one has 287
                   // of its 288 bytes. An incomplete record does not count, so the box says 39.
                   QFile::resize(file, static_cast<qint64>(qb::kFileSize) - 1);
                   return file;
               },
               "В файле вопросов «%1» меньше 40 вопросов: прочитано 39 — файл повреждён или это не файл вопросов; выберите другой.",
               "файл кончился раньше, чем ожидалось (целых вопросов в нём 39 из 40).", "Read beyond end of file."},
    FailedOpen{"Empty",
               [](const QString& folder) {
                   writeAll(folder + "/empty.sb", {});
                   return folder + "/empty.sb";
               },
               "В файле вопросов «%1» меньше 40 вопросов: прочитано 0 — файл повреждён или это не файл вопросов; выберите другой.",
               "файл кончился раньше, чем ожидалось (целых вопросов в нём 0 из 40).", "Read beyond end of file."},
    FailedOpen{"Missing", [](const QString& folder) { return folder + "/missing.sb"; },
               "Не найден файл вопросов «%1» — проверьте имя файла и папку.", "файл не найден.", "File not found."},
    FailedOpen{"MissingFolder", [](const QString& folder) { return folder + "/none/bank.sb"; },
               "Не найдена папка, в которой должен быть файл вопросов «%1», — проверьте путь.",
               "нет папки, в которой он должен быть.", "Invalid filename."}),
    testcases::ByName());

// The fixture agrees to the replacement, so the refusal has to come from the file's own
// permission. The folder stays writable, and on POSIX systems a new file could be renamed over a
// read-only one there; the save must not get round the permission that way.
TEST_F(FileCommands, ASaveOverAReadOnlyFileLeavesItAndTheCaption)
{
    type("Первый", "а", "б", "в", 1);
    saveAs(path("first.sb"));
    qb::writeBankFile(local(path("locked.sb")), otherBank());
    const QByteArray oldBytes = readAll(path("locked.sb"));
    QFile::setPermissions(path("locked.sb"), QFile::ReadOwner | QFile::ReadGroup);

    saveAs(path("locked.sb"));

    EXPECT_EQ(errors.shown, std::vector<ShownError>{errorBox(
                                "Не удалось сохранить файл вопросов «" + shown(path("locked.sb"))
                                    + "»: запись туда запрещена — выберите другую папку или другое имя.\n"
                                      "Причина: нет прав на запись.",
                                "File access denied.")});
    EXPECT_EQ(readAll(path("locked.sb")), oldBytes);
    // The caption still names the last file that was really saved, not the one that was refused.
    EXPECT_EQ(frmMain.windowTitle(), captionFor("first.sb"));
}

TEST_F(FileCommands, ASaveIntoAMissingFolderCreatesNothing)
{
    saveAs(path("none/bank.sb"));
    EXPECT_EQ(errors.shown, std::vector<ShownError>{errorBox("Не удалось сохранить файл вопросов «"
                                                             + shown(path("none/bank.sb"))
                                                                 + "»: такой папки нет — выберите другую.\n"
                                                                   "Причина: нет такой папки.",
                                                             "Invalid filename.")});
    // Lists folders as well, which filesInFolder() does not, because creating the missing folder
    // would also be wrong.
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_EQ(frmMain.windowTitle(), title());
}

TEST_F(FileCommands, TheGameReadsTheSameQuestionsAndRightVariants)
{
    // A row holds the question and its three variants. The right answer moves along with the row:
    // first, second, then third, which is the i + 1 used below.
    const char* texts[][4] = {
        {"Самая длинная река Африки?", "Нил", "Конго", "Нигер"},
        {"Химический символ золота?", "Ag", "Au", "Fe"},
        {"Автор «Евгения Онегина»?", "Лермонтов", "Гоголь", "Пушкин"},
    };
    for (int i = 0; i < 3; ++i) {
        goTo(1 + 19 * i); // questions 1, 20 and 39
        type(texts[i][0], texts[i][1], texts[i][2], texts[i][3], i + 1);
    }
    saveAs(path("Default.sb"));

    // Goes the whole way from the typed text through the file to the game's own form of the bank.
    // Question 39 was still on screen when the bank was saved, so it also depends on the save
    // committing the screen.
    const qb::GameQuestionBank game = qb::toGameBank(qb::readBankFile(local(path("Default.sb"))));
    for (int i = 0; i < 3; ++i) {
        const qb::GameQuestion& question = game[1 + 19 * i];
        EXPECT_EQ(question.QuestionText, texts[i][0]);
        EXPECT_EQ(question.Variant1, texts[i][1]);
        EXPECT_EQ(question.Variant2, texts[i][2]);
        EXPECT_EQ(question.Variant3, texts[i][3]);
        EXPECT_EQ(question.RightVariant, i + 1);
    }
    EXPECT_EQ(game[2].RightVariant, 0); // never chosen: no check is carried over by a move
}

} // namespace
// A change made behind the window's back and the words by which the question must describe it.
struct DiskChangeCase {
    const char* name;
    // What another editor or program does to the bank the window has open.
    std::function<void(const QString& bank)> change;
    // Compared as a part of the question's text, not as the whole of it.
    const char* said; // in the question
};

// Two editors on one bank: the second save asks before it wipes the first's
// edits, names what changed, and "Нет" leaves the other's file as it is.
TEST_F(FileCommands, ABankChangedOnDiskIsNotOverwrittenUnasked)
{
    const DiskChangeCase cases[] = {
        {"SavedByAnotherEditor", [](const QString& bank) { qb::writeBankFile(local(bank), otherBank()); },
         "на его месте другой файл"},
        {"WrittenInPlace",
         [](const QString& bank) {
             // Opening for reading and writing does not truncate, so one byte changes while the
             // size stays at 11 520. The size alone could not reveal this change.
             QFile file(bank);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write("X");
             // Closed before the time is set, since a buffered write that reached the disk later
             // would overwrite that time.
             file.close();
             const auto path = std::filesystem::path(local(bank));
             // Moves the time by two seconds, so that it differs from the saved one even where
             // file times are coarse or the test runs within one tick of the clock.
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
         },
         "его содержимое изменено, время изменения"},
        {"GrownByAnotherProgram",
         [](const QString& bank) {
             QFile file(bank);
             // Four bytes at the end take the file from 11 520 to 11 524, the two sizes the
             // question has to name.
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("tail");
         },
         "размер был 11 520 байт, теперь 11 524 байт"},
    };
    for (const DiskChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own for each case, so the first save meets a free name and raises no
        // question about replacing.
        const QString bank = path(QString::fromLatin1(c.name) + QStringLiteral(".sb"));
        type("Моя правка", "а", "б", "в", 1);
        saveAs(bank);
        type("Ещё правка", "а", "б", "в", 2);
        c.change(bank);
        const QByteArray theirs = readAll(bank);

        confirmations.overwriteChangedAnswers.push_back(false);
        menuItem("mnuSave")->trigger();
        // Has to stop the test when nothing was asked, because front() on an empty list below
        // would be undefined.
        ASSERT_EQ(confirmations.changesAsked.size(), 1u);
        EXPECT_TRUE(confirmations.changesAsked.front().contains(QString::fromUtf8(c.said))) << confirmations.changesAsked.front().toStdString();
        EXPECT_EQ(readAll(bank), theirs) << "«Нет» wrote over it";
        EXPECT_TRUE(frmMain.hasUnsavedChanges());

        confirmations.overwriteChangedAnswers.push_back(true);
        menuItem("mnuSave")->trigger();
        EXPECT_EQ(qb::readBankFile(local(bank))[1], (qb::Question{"Ещё правка", "а", "б", "в", 2}));
        // A refusal does not make the changed file the known one, so the second attempt had to ask
        // again: two questions in all.
        EXPECT_EQ(confirmations.changesAsked.size(), 2u);
        // Saved here last: the next save asks nothing.
        menuItem("mnuSave")->trigger();
        EXPECT_EQ(confirmations.changesAsked.size(), 2u);
        // The list is shared by all cases, and the next one again expects exactly one entry after
        // its first attempt.
        confirmations.changesAsked.clear();
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(FileCommands, ABankRemovedSinceItWasOpenedIsNamedSo)
{
    type("Моя правка", "а", "б", "в", 1);
    saveAs(path("bank.sb"));
    // Opening the bank again makes the state seen at opening, not the one left by the save, the
    // one that the removal is compared with.
    open(path("bank.sb"));
    type("Ещё правка", "а", "б", "в", 2);
    QFile::remove(path("bank.sb"));
    confirmations.overwriteChangedAnswers.push_back(true);
    menuItem("mnuSave")->trigger();
    EXPECT_EQ(confirmations.changesAsked, std::vector<QString>{QStringLiteral("файл удалён или переименован")});
    // Once the user agrees, the save creates the file anew under the same name, without a dialog.
    EXPECT_EQ(qb::readBankFile(local(path("bank.sb")))[1], (qb::Question{"Ещё правка", "а", "б", "в", 2}));
}

} // namespace filecommandstest
