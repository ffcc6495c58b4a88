// «Итоги игры» over a match played through the main window: its rows and totals, its keys, the CSV, the PDF and the print.
#include "BankFile.h"
#include "CsvReading.h"
#include "GameFixture.h"
#include "MatchRecordWindow.h"
#include "PopplerTools.h"
#include "WaitChecks.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

namespace tarvella::testing {
namespace {

using testpdf::run;
using testpdf::squeezed;

// A file that cannot be opened gives no bytes, which readCsv turns into no rows, so the caller's
// check of the row count fails before a row is indexed.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts a game on a bank prepared for the record, plays it by clicks, and answers the record
// window's dialogs from code. Tests that need another bank write it over the first and call
// startGame again.
class RecordWindowTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        // The media and the bank go to disk before startGame, so that the game starts with them.
        writeGameMedia(folder.path());
        qb::QuestionBank bank = makeBank("Вопрос");
        // Texts a spreadsheet would take for formulas; the right one is 2.
        bank[1].QuestionText = "=1+1";
        bank[1].Variant1 = "+7";
        bank[1].Variant2 = "-";
        bank[1].Variant3 = "@; \"кавычки\"";
        // Left unfilled: no right variant.
        bank[3].RightVariant = 0;
        qb::writeBankFile(folder.fullPath(QStringLiteral("Default.sb")), bank);
        startGame();
    }

    // Player 1: right, wrong (the move passes); player 2: right, then a
    // miss; player 1: the unfilled question, then one left waiting.
    void playScriptedMatch()
    {
        // The expected rows rest on this order. A right answer keeps the move, a wrong one or a
        // miss passes it, and the unfilled question leaves it with player 1, who can go on to
        // left[3]. The ship cells clicked ask questions 1, 2, 21, 3 and 4; the water cell asks
        // nothing, so six clicks leave five entries.
        const std::vector<int> left = fixedShipCells(1);
        const std::vector<int> right = fixedShipCells(2);
        click(left[0]);
        answer(2);
        click(left[1]);
        answer(1);
        click(right[0]);
        answer(1);
        click(kRightWaterCell);
        click(left[2]);
        click(left[3]);
        ASSERT_EQ(form->matchState().Record.size(), 5u);
    }

    // Found anew on each call and null until the window has been made. It is a child of the main
    // form even when the statistics window opens it.
    MatchRecordWindow* recordWindow() const { return form->findChild<MatchRecordWindow*>(QStringLiteral("MatchRecord")); }

    // Throws instead of returning null, so a test may use the result at once and a missing control
    // fails that test with its name.
    template <typename Control>
    Control* part(const char* name) const
    {
        Control* found = recordWindow() ? recordWindow()->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
        if (!found)
            throw std::logic_error(std::string("the record window has no ") + name);
        return found;
    }

    // A cell without an item reads as an empty text, so the list has one entry for each column and
    // can be compared whole.
    QStringList row(const QTableWidget* table, int index) const
    {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << (table->item(index, column) ? table->item(index, column)->text() : QString());
        return texts;
    }

    void pressKey(QWidget* window, int key)
    {
        // The window must be active before the key is sent, and activation takes a while, hence
        // the wait. The event goes to the window itself and not to whichever child has the focus.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), QString(), Qt::NoModifier);
    }

    // The record's save dialog answered with a file of the working folder.
    void saveAs(const QString& path)
    {
        // The runner stands in for showing the dialog, so nothing waits for a user. It runs later,
        // on the click, which is why the path is captured by value. It stays in place until
        // another runner replaces it.
        recordWindow()->setDialogRunner([this, path](QDialog& dialog) {
            auto* save = qobject_cast<QFileDialog*>(&dialog);
            if (!save) {
                ADD_FAILURE() << "not the save dialog: " << dialog.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            // The offer is read before selectFile, which would overwrite the name the window
            // proposed.
            offeredFolder = save->directory().absolutePath();
            offeredName = save->selectedFiles().value(0);
            save->selectFile(path);
            return int(QDialog::Accepted);
        });
    }

    // What the last save dialog proposed, before the test chose its own file.
    QString offeredFolder;
    QString offeredName;
};

// The window is checked against the scripted match twice: with question 4 still waiting, and again
// once it is answered.
TEST_F(RecordWindowTest, F3ShowsEveryQuestionAskedInOrderWithTheTotalsAndTheQuestionsMissed)
{
    playScriptedMatch();
    pressKey(form.get(), Qt::Key_F3);
    ASSERT_NE(recordWindow(), nullptr);
    EXPECT_TRUE(recordWindow()->isVisible());
    EXPECT_TRUE(recordWindow()->isModal());
    EXPECT_EQ(recordWindow()->windowTitle(), QStringLiteral("Итоги игры"));

    const auto* table = part<QTableWidget>("tblRecord");
    ASSERT_EQ(table->rowCount(), 5);
    // The window shows =1+1 and - as they are; the apostrophe belongs to the CSV alone.
    EXPECT_EQ(row(table, 0), (QStringList{"1", "А1", "Игрок 1", "№ 1. =1+1", "2) -", "верно", "2) -"}));
    EXPECT_EQ(row(table, 1), (QStringList{"2", "А2", "Игрок 1", "№ 2. Вопрос 2", "1) Вопрос 2/1", "неверно", "3) Вопрос 2/3"}));
    EXPECT_EQ(row(table, 2), (QStringList{"3", "А1", "Игрок 2", "№ 21. Вопрос 21", "1) Вопрос 21/1", "верно", "1) Вопрос 21/1"}));
    // With neither a chosen nor a right variant, both captions are dashes.
    EXPECT_EQ(row(table, 3), (QStringList{"4", "А3", "Игрок 1", "№ 3. Вопрос 3", "—", "не заполнен", "—"}));
    // The right answer is named even while the question is still waiting.
    EXPECT_EQ(row(table, 4), (QStringList{"5", "А4", "Игрок 1", "№ 4. Вопрос 4", "—", "ожидает ответа", "2) Вопрос 4/2"}));

    const auto* totals = part<QTableWidget>("tblTotals");
    ASSERT_EQ(totals->rowCount(), 2);
    // Four ship cells were hit, but one answer was right. The unfilled and the waiting question
    // both count among the four asked.
    EXPECT_EQ(row(totals, 0), (QStringList{"Игрок 1", "4", "1", "1 из 4"}));
    EXPECT_EQ(row(totals, 1), (QStringList{"Игрок 2", "1", "1", "1 из 1"}));

    const auto* missed = part<QListWidget>("lstMissed");
    // The three are the wrong, the unfilled and the waiting question; the two answered right are
    // left out.
    EXPECT_EQ(part<QLabel>("lblMissed")->text(), QStringLiteral("Никто не ответил верно (3):"));
    ASSERT_EQ(missed->count(), 3);
    EXPECT_EQ(missed->item(0)->text(), QStringLiteral("№ 2. Вопрос 2 — верный ответ: 3) Вопрос 2/3 (А2, неверно)"));
    EXPECT_EQ(missed->item(1)->text(), QStringLiteral("№ 3. Вопрос 3 — верный ответ: — (А3, не заполнен)"));
    EXPECT_EQ(missed->item(2)->text(), QStringLiteral("№ 4. Вопрос 4 — верный ответ: 2) Вопрос 4/2 (А4, ожидает ответа)"));
    EXPECT_TRUE(part<QLabel>("lblRecordKeys")->text().startsWith(QStringLiteral("F3 — ")));

    // Esc closes it; the game goes on where it was, and the next look is fresh.
    QTest::sendKeyEvent(QTest::Click, recordWindow(), Qt::Key_Escape, QString(), Qt::NoModifier);
    EXPECT_FALSE(recordWindow()->isVisible());
    // Question 4 is still open after the record was closed, and 2 is its right variant.
    answer(2);
    pressKey(form.get(), Qt::Key_F3);
    // Column 5 is the judgement. The table is the one found before the window closed, so this
    // relies on the window being kept and filled again. With question 4 answered right, the missed
    // list drops from three to two.
    EXPECT_EQ(row(table, 4)[5], QStringLiteral("верно"));
    EXPECT_EQ(part<QListWidget>("lstMissed")->count(), 2);
}

TEST_F(RecordWindowTest, TheStatisticsWindowOpensItByItsButtonAndByTheKey)
{
    click(fixedShipCells(1)[0]);
    // Variant 1 is wrong for question 1; what matters is that one question has been asked.
    answer(1);
    clickWidget(Button2(*form));
    ASSERT_TRUE(statistics->isVisible());
    auto* button = statistics->findChild<QPushButton*>(QStringLiteral("btnRecord"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Итоги игры (F3)"));
    EXPECT_TRUE(statistics->rect().contains(button->geometry()));
    clickWidget(button);
    ASSERT_NE(recordWindow(), nullptr);
    EXPECT_TRUE(recordWindow()->isVisible());
    EXPECT_EQ(part<QTableWidget>("tblRecord")->rowCount(), 1);
    // A click on the button is no click on the picture.
    EXPECT_FALSE(TimerStatistics(*statistics)->isActive());
    // Closed first, so that the visible window below can be put down to the key and not to the
    // button.
    recordWindow()->reject();

    pressKey(statistics.get(), Qt::Key_F3);
    EXPECT_TRUE(recordWindow()->isVisible());
}

TEST_F(RecordWindowTest, TheCsvOpensInASpreadsheetAsItIsWithTheDialogInTheWorkingFolder)
{
    playScriptedMatch();
    form->showMatchRecord();
    const QString path = folder.file(QStringLiteral("итоги.csv"));
    saveAs(path);
    clickWidget(part<QPushButton>("btnRecordCsv"));
    // No file has been saved yet, so the dialog must start in the working folder.
    EXPECT_EQ(offeredFolder, QDir(folder.path()).absolutePath());
    EXPECT_TRUE(offeredName.endsWith(QStringLiteral(".csv"))) << offeredName.toStdString();
    EXPECT_TRUE(QFileInfo(offeredName).fileName().startsWith(QStringLiteral("Итоги игры "))) << offeredName.toStdString();

    const std::vector<QStringList> read = readCsv(readAll(path));
    // Heading, five questions, a blank row, the totals' heading and two teams make ten.
    ASSERT_EQ(read.size(), 10u);
    EXPECT_EQ(read[0][0], QStringLiteral("№"));
    // The CSV gives the question's number and text, and each variant's number and text, cells of
    // their own, where the window joins them as "2) -". The apostrophe goes on the text cells.
    EXPECT_EQ(read[1], (QStringList{"1", "А1", "Игрок 1", "1", "'=1+1", "2", "'-", "верно", "2", "'-"}));
    EXPECT_EQ(read[2], (QStringList{"2", "А2", "Игрок 1", "2", "Вопрос 2", "1", "Вопрос 2/1", "неверно", "3", "Вопрос 2/3"}));
    // Column 7 is the judgement, two further on than in the window's table because of those split
    // cells.
    EXPECT_EQ(read[4][7], QStringLiteral("не заполнен"));
    EXPECT_EQ(read[5][7], QStringLiteral("ожидает ответа"));
    EXPECT_TRUE(read[6].isEmpty());
    // Right answers and questions asked are two numbers here, not "1 из 4".
    EXPECT_EQ(read[8], (QStringList{"Игрок 1", "4", "1", "1", "4"}));
    EXPECT_EQ(read[9], (QStringList{"Игрок 2", "1", "1", "1", "1"}));

    // The next save starts where this one went.
    const QString other = QDir(folder.path()).filePath(QStringLiteral("папка"));
    ASSERT_TRUE(QDir().mkpath(other));
    // Three saves in all: the second goes to the new folder, and the third only shows what is
    // offered after it. Each saveAs replaces both the runner and the recorded offer.
    saveAs(QDir(other).filePath(QStringLiteral("b.csv")));
    clickWidget(part<QPushButton>("btnRecordCsv"));
    saveAs(path);
    clickWidget(part<QPushButton>("btnRecordCsv"));
    EXPECT_EQ(offeredFolder, QDir(other).absolutePath());
}

TEST_F(RecordWindowTest, AFileThatCannotBeWrittenIsToldInRussianAndNothingIsLeft)
{
    playScriptedMatch();
    form->showMatchRecord();
    // The folder in this path is never made, so opening the file for writing must fail.
    const QString path = folder.file(QStringLiteral("нет такой папки/итоги.csv"));
    QString told;
    // One runner meets two dialogs: it accepts the save dialog with the bad path, then takes the
    // text of the message box that follows. If no box comes, `told` stays empty and the checks on
    // it fail.
    recordWindow()->setDialogRunner([&](QDialog& dialog) {
        if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
            save->selectFile(path);
            return int(QDialog::Accepted);
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            told = box->text();
        return int(QDialog::Rejected);
    });
    clickWidget(part<QPushButton>("btnRecordCsv"));
    EXPECT_TRUE(told.startsWith(QStringLiteral("Итоги не сохранены в файл «"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("\nПричина: "))) << told.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(RecordWindowTest, ThePdfHoldsTheTotalsEveryRowAndTheQuestionsMissedOnNumberedA4Pages)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the PDF is read by poppler's tools, which the Linux build runs";
#endif
    playScriptedMatch();
    form->showMatchRecord();
    const QString pdf = folder.file(QStringLiteral("итоги.pdf"));
    saveAs(pdf);
    clickWidget(part<QPushButton>("btnRecordPdf"));
    EXPECT_TRUE(offeredName.endsWith(QStringLiteral(".pdf"))) << offeredName.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));

    // With -layout the cells of a table row come out side by side, and the last "-" sends the text
    // to the output that run returns. Squeezing drops the spaces, so column gaps do not matter.
    const QString text = squeezed(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    const QString inOrder[] = {
        "Итогиигры", "Тарвелла", "Игрок1", "4", "1", "1из4", "Игрок2", "1из1",
        "Никтонеответилверно", "№2.Вопрос2(А2,неверно)Верныйответ:3)Вопрос2/3", "№3.Вопрос3(А3,незаполнен)Верныйответ:—",
        "№4.Вопрос4(А4,ожидаетответа)Верныйответ:2)Вопрос4/2", "Вопросыпопорядку",
        "1", "А1", "Игрок1", "№1.=1+1", "2)-", "верно", "2)-",
        "2", "А2", "№2.Вопрос2", "1)Вопрос2/1", "неверно", "3)Вопрос2/3",
        "№21.Вопрос21", "№3.Вопрос3", "незаполнен", "№4.Вопрос4", "ожидаетответа",
        "Итогиигры·Тарвелла·страница1из1",
    };
    // The search goes on from the start of the last piece found, so no piece may begin before the
    // one ahead of it in the list. This fixes the order: totals, missed questions, table, footer.
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        at = text.indexOf(piece, at);
        // Stopping at the first piece not found matters, since a negative position would make the
        // next indexOf count from the end of the text.
        ASSERT_GE(at, 0) << piece.toStdString() << " in " << text.toStdString();
    }
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // A4 is 210 by 297 mm, which at 72 points to the inch is about 595 by 842, upright.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842")))) << info.toStdString();
}

TEST_F(RecordWindowTest, AWholeMatchRunsOverPagesEachNumberedAndThePreviewShowsThem)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the PDF is read by poppler's tools, which the Linux build runs";
#endif
    // Player 1 clears the left board, all wrong but the last, on texts of
    // 70 letters that take rows of three lines.
    qb::QuestionBank bank = makeBank("Вопрос");
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        bank[n].QuestionText = "Вопрос " + std::to_string(n) + " из семидесяти букв, который займёт в таблице три строки";
        // The three variants read alike, as answers are judged by number and the texts are here
        // for their length.
        bank[n].Variant1 = bank[n].Variant2 = bank[n].Variant3 = "Ответ в несколько слов, длиной в две строки " + std::to_string(n);
    }
    qb::writeBankFile(folder.fullPath(QStringLiteral("Default.sb")), bank);
    startGame();
    const std::vector<int> left = fixedShipCells(1);
    const std::vector<int> ships2 = fixedShipCells(2);
    std::vector<int> water2;
    // Cells 101 to 200 are the right board; what is left after taking out its ships is water that
    // player 2 can miss on.
    for (int cell = 101; cell <= 200; ++cell)
        if (std::find(ships2.begin(), ships2.end(), cell) == ships2.end())
            water2.push_back(cell);
    for (std::size_t i = 0; i < left.size(); ++i) {
        click(left[i]);
        const bool last = i + 1 == left.size();
        // The remainder shifts the right variant by one and wraps round: 1 gives 2, 2 gives 3, 3
        // gives 1. The result is between 1 and 3 and always wrong. left[i] asks question i + 1.
        answer(last ? rightVariant(int(i) + 1) : rightVariant(int(i) + 1) % 3 + 1);
        // Player 2 misses, and the move comes back.
        if (!last)
            click(water2[i]);
    }
    // Player 2 hit only water and was asked nothing, so the 20 entries are player 1's.
    ASSERT_EQ(form->matchState().Record.size(), 20u);
    form->showMatchRecord();
    const QString pdf = folder.file(QStringLiteral("весь матч.pdf"));
    saveAs(pdf);
    clickWidget(part<QPushButton>("btnRecordPdf"));
    const QRegularExpressionMatch pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(pages.hasMatch());
    const int count = pages.captured(1).toInt();
    ASSERT_GE(count, 1);
    // With a single page the check of the repeated heading row would not run.
    ASSERT_GE(count, 2);
    std::vector<QString> pageTexts;
    for (int page = 1; page <= count; ++page) {
        // Equal -f and -l take one page at a time. Without -layout the wrapped lines of one cell
        // stay together, which the search for whole captions below needs.
        pageTexts.push_back(squeezed(run(QStringLiteral("pdftotext"),
                                         {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"})));
        EXPECT_TRUE(pageTexts.back().contains(QStringLiteral("страница%1из%2").arg(page).arg(count))) << page;
        // Every page of the table under its heading row.
        if (page > 1) {
            EXPECT_TRUE(pageTexts.back().startsWith(QStringLiteral("№КлеткаКомандаВопросОтветкомандыИтогВерныйответ")))
                << page;
        }
    }
    // No row split between pages: each question whole on one page, in the table.
    for (int n = 1; n <= 20; ++n) {
        // The sign before the number and the dot after it keep question 1 apart from 11. A caption
        // cut by a page break would be whole on neither page and lower the count.
        const QString caption = squeezed(QString::fromStdString("№ " + std::to_string(n) + ". " + bank[n].QuestionText));
        int holding = 0;
        for (const QString& text : pageTexts)
            holding += int(text.count(caption));
        // In the table, and once more among the questions missed but the last.
        EXPECT_EQ(holding, n < 20 ? 2 : 1) << n;
    }

    // Stays 0 if the preview widget is not found, which then fails the comparison with the PDF.
    int previewPages = 0;
    recordWindow()->setDialogRunner([&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&dialog), nullptr);
        if (preview) {
            // Asks for the pages to be painted now, as the dialog itself is not shown and would
            // otherwise have none to count.
            preview->updatePreview();
            previewPages = preview->pageCount();
        }
        // Turning the preview down keeps anything from being printed.
        return int(QDialog::Rejected);
    });
    clickWidget(part<QPushButton>("btnRecordPrint"));
    // The preview must break the record into as many pages as the PDF did.
    EXPECT_EQ(previewPages, count);
}

// The parameter is the size of the game's screen, for which the form is resized and scaled before
// the record opens.
class RecordWindowFit : public RecordWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(RecordWindowFit, FitsTheGamesScreenWithEveryColumnAndButtonWhole)
{
    // Long texts on every row: question 1..20 with 70 letters.
    qb::QuestionBank bank = makeBank("Вопрос");
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        // Sixty letters without a space give the wrapping no place to break, the hardest case for
        // the question's column.
        bank[n].QuestionText = std::string(60, 'x') + " " + std::to_string(n) + " длинный";
        bank[n].Variant1 = bank[n].Variant2 = bank[n].Variant3 = "Ответ из шестидесяти девяти букв: довольно длинный, но не больше";
    }
    qb::writeBankFile(folder.fullPath(QStringLiteral("Default.sb")), bank);
    startGame();
    form->resize(GetParam());
    form->applyScale(DesignScale::forScreen(GetParam()));
    for (const int cell : fixedShipCells(1)) {
        click(cell);
        answer(1);
    }
    form->showMatchRecord();
    QWidget* window = recordWindow();
    ASSERT_NE(window, nullptr);
    // Lets pending layout and resize events run, so that the sizes measured below are the final
    // ones.
    QApplication::processEvents();
    // The frame is measured with its title bar, in screen coordinates, hence the mapping of the
    // form's corner.
    EXPECT_TRUE(QRect(form->mapToGlobal(QPoint(0, 0)), form->size()).contains(window->frameGeometry())) << window->frameGeometry().width() << "x" << window->frameGeometry().height();

    const auto* table = part<QTableWidget>("tblRecord");
    // Columns no wider in total than the viewport mean no scrolling sideways.
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString heading = table->horizontalHeaderItem(column)->text();
        EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->fontMetrics().horizontalAdvance(heading)) << heading.toStdString();
    }
    // A row as tall as its wrapped texts need.
    // A row as tall as its wrapped texts need in the columns as they now are,
    // as the table's own delegate measures them.
    for (int index = 0; index < table->rowCount(); ++index)
        for (int column = 0; column < table->columnCount(); ++column) {
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            option.font = table->font();
            option.features |= QStyleOptionViewItem::WrapText;
            // The width is the column's own and the height far more than needed, so the wrapping
            // decides the height the delegate returns.
            option.rect = QRect(0, 0, table->columnWidth(column), 100000);
            const QModelIndex cell = table->model()->index(index, column);
            // An item with a font of its own is measured in that font, since a bold one, say, may
            // wrap into more lines than the table's.
            option.font = cell.data(Qt::FontRole).isValid() ? cell.data(Qt::FontRole).value<QFont>() : table->font();
            const int needed = table->itemDelegate()->sizeHint(option, cell).height();
            EXPECT_GE(table->rowHeight(index), needed) << index << ", " << column;
        }
    for (const char* name : {"btnRecordPrint", "btnRecordPdf", "btnRecordCsv", "btnRecordClose"}) {
        const auto* button = part<QPushButton>(name);
        EXPECT_TRUE(window->rect().contains(button->geometry())) << name;
        // A button narrower than its text would show it cut off, even if the button lies inside
        // the window.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << name;
    }
    EXPECT_TRUE(window->rect().contains(part<QLabel>("lblRecordKeys")->geometry()));
}

// One 4:3 and one 16:9 screen, so the layout is tried both narrow and wide.
INSTANTIATE_TEST_SUITE_P(Screens, RecordWindowFit, ::testing::Values(QSize(1024, 768), QSize(1920, 1080)));

} // namespace
} // namespace tarvella::testing
