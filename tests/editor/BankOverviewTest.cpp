// The whole bank at a glance: what each row shows and marks, and going to a
// question from it.
#include "EditorTestWindow.h"

#include "BankFile.h"
#include "BankOverview.h"

#include <QHeaderView>
#include <QImage>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

using editortest::EditorWindowTest;

// Drives the editor's main window and checks that the bank table opened from its menu shows, marks
// and follows the same questions. A test first types or opens a bank, then calls openTable and
// reads cells by question number and Column. The values of Column are the table's column indexes,
// so their order must match the table's. Question n sits in row n - 1. The table stays open while
// the main window is being used, so the tests also see whether it keeps up with changes there.
enum Column { Number, Question, Variant1, Variant2, Variant3, Right, Remarks };

class BankOverviewTest : public EditorWindowTest {
protected:
    // Uses EXPECT and a null result because ASSERT cannot be used in a function that returns a
    // value; callers must assert on the pointer. The window is looked up as a child of frmMain
    // although it is a top-level window. Waiting until it is exposed lets later key presses and
    // clicks reach a window that is really on screen.
    QTableWidget* openTable()
    {
        menuItem("mnuBank")->trigger();
        auto* window = frmMain.findChild<QWidget*>("frmBank");
        EXPECT_NE(window, nullptr);
        if (window == nullptr)
            return nullptr;
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window->findChild<QTableWidget*>("tblBank");
    }

    static bool marked(QTableWidget* table, int number, int column)
    {
        // Every cell asked about must have an item, because item() returns null for a cell without
        // one.
        return table->item(number - 1, column)->background().color() == editor::kMarkColour;
    }

    static QString text(QTableWidget* table, int number, int column)
    {
        return table->item(number - 1, column)->text();
    }
};

// What one row should show. markedColumns covers only Question to Right; whether the Remarks cell
// is marked follows from remarks being non-empty, and the remarks are expected in this order,
// joined by "; ".
struct RowCase {
    int number;
    std::vector<int> markedColumns;
    const char* right;
    std::vector<const char*> remarks;
};

TEST_F(BankOverviewTest, ListsEveryQuestionAndMarksWhatIsMissingOrTooLong)
{
    const QString longText(75, QChar(u'д'));
    type("Столица Франции?", "Париж", "Лион", "Марсель", 1); // whole
    clickRight();
    type("Сколько дней в неделе?", longText, "Семь", "Пять"); // no check: none carried from question 1
    clickRight();
    clearCurrent(); // no radio button checked
    type("Самая длинная река?", "Нил", "Волга", "Амазонка");
    clickRight();
    clickRight(); // question 4 left empty
    type("Что значит 日本?", "Япония", "", "Китай", 2);
    clickRight();

    QTableWidget* table = openTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 40);

    const RowCase rows[] = {
        {1, {}, "1", {}},
        {2, {Variant1, Right}, "—", {"вариант 1 длиннее 70 знаков (75)", "не отмечен верный вариант"}},
        {3, {Right}, "—", {"не отмечен верный вариант"}},
        {4, {Question, Variant1, Variant2, Variant3, Right}, "—", {"пустой вопрос"}},
        {5, {Question, Variant2}, "2", {"пусто: вариант 2", "вопрос: знаки вне кодировки 1251 сохранятся как «?»"}},
        {40, {Question, Variant1, Variant2, Variant3, Right}, "—", {"пустой вопрос"}},
    };
    for (const RowCase& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(text(table, row.number, Number), QString::number(row.number));
        EXPECT_EQ(text(table, row.number, Right), QString::fromUtf8(row.right));
        for (int column = Question; column <= Right; ++column) {
            const bool expected = std::find(row.markedColumns.begin(), row.markedColumns.end(), column)
                                  != row.markedColumns.end();
            EXPECT_EQ(marked(table, row.number, column), expected) << "column " << column;
        }
        const QString remarks = text(table, row.number, Remarks);
        EXPECT_EQ(marked(table, row.number, Remarks), !row.remarks.empty());
        QStringList expected;
        for (const char* remark : row.remarks)
            expected << QString::fromUtf8(remark);
        EXPECT_EQ(remarks, expected.join("; "));
    }
    // The texts whole, the right one set apart.
    EXPECT_EQ(text(table, 2, Variant1), longText);
    EXPECT_EQ(text(table, 1, Question), "Столица Франции?");
    EXPECT_TRUE(table->item(0, Variant1)->font().bold());
    EXPECT_FALSE(table->item(0, Variant2)->font().bold());
    // The question on screen is the one selected.
    EXPECT_EQ(table->currentRow(), 5);
}

// An opened file may bring a right-variant number no radio button has.
TEST_F(BankOverviewTest, ARightVariantNumberOutside1To3IsShownAndMarked)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qb::QuestionBank bank;
    bank[1] = {"Вопрос", "а", "б", "в", 7};
    const QString path = folder.filePath("bank.sb");
    qb::writeBankFile(path.toStdString(), bank);
    dialogs.openAnswers.push_back(path);
    menuItem("mnuOpen")->trigger();

    QTableWidget* table = openTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(text(table, 1, Right), "7");
    EXPECT_TRUE(marked(table, 1, Right));
    EXPECT_EQ(text(table, 1, Remarks), "нет варианта с номером 7");
    for (int column : {Variant1, Variant2, Variant3})
        EXPECT_FALSE(table->item(0, column)->font().bold());
}

TEST_F(BankOverviewTest, ActivatingARowCommitsTheQuestionOnScreenAndShowsThatOne)
{
    goTo(7);
    type("Седьмой вопрос", "а", "б", "в", 3);
    clickLeft(); // question 7 stored; 6 now on screen
    QTableWidget* table = openTable();
    ASSERT_NE(table, nullptr);
    type("Шестой вопрос", "г", "д", "е", 2); // typed, not yet stored
    control<QLineEdit>("Editv3")->setFocus(); // the last field used

    // Enter on a row.
    table->setCurrentCell(6, Question);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(screen(), (editortest::Screen{"7", "Седьмой вопрос", "а", "б", "в", 3}));
    // Typing goes on in the question, not where the cursor was before.
    EXPECT_EQ(frmMain.focusWidget(), control<QLineEdit>("EditQuestion"));
    EXPECT_EQ(frmMain.store().QuestionBank[6].QuestionText, "Шестой вопрос");
    EXPECT_EQ(frmMain.store().QuestionBank[6].RightVariant, 2);
    EXPECT_EQ(counters(), (std::array<QString, 3>{"0/0", "1/0", "1/0"}));
    EXPECT_EQ(text(table, 6, Question), "Шестой вопрос");
    EXPECT_EQ(text(table, 6, Right), "2");

    // A double click on another, then the arrows go on from there.
    QTableWidgetItem* row30 = table->item(29, Variant2);
    table->scrollToItem(row30);
    const QPoint onRow30 = table->visualItemRect(row30).center();
    // A double click as the platform delivers it: a click, then the second press.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, onRow30);
    EXPECT_EQ(control<QLabel>("lblNumber")->text(), "7"); // one click only selects
    control<QLineEdit>("Editv2")->setFocus();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, onRow30);
    EXPECT_EQ(control<QLabel>("lblNumber")->text(), "30");
    EXPECT_EQ(frmMain.focusWidget(), control<QLineEdit>("EditQuestion"));
    EXPECT_EQ(frmMain.store().QuestionBank[7].RightVariant, 3);
    clickRight();
    EXPECT_EQ(control<QLabel>("lblNumber")->text(), "31");
    EXPECT_EQ(table->currentRow(), 30);

    // Clearing all empties the table too.
    confirmations.saveChangesAnswers.push_back(editor::SaveChangesAnswer::Discard);
    clearAll();
    EXPECT_TRUE(text(table, 6, Question).isEmpty());
    EXPECT_EQ(table->currentRow(), 0);
}

TEST_F(BankOverviewTest, ALineAndTheHeaderShowWherePlayer2sQuestionsBegin)
{
    QTableWidget* table = openTable();
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < qb::kQuestionCount; ++row) {
        const QString expected = row == 0 ? "Игрок 1" : row == 20 ? "Игрок 2" : "";
        EXPECT_EQ(table->verticalHeaderItem(row)->text(), expected) << "row " << row;
    }
    EXPECT_TRUE(table->verticalHeader()->isVisible());

    // The line is drawn under question 20 across the row, and under no other.
    table->scrollToItem(table->item(20, Question));
    const QImage drawn = table->viewport()->grab().toImage();
    const int x = table->columnViewportPosition(Question) + 10;
    const auto lineUnder = [&](int row) {
        const int y = table->rowViewportPosition(row) + table->rowHeight(row) - 2; // above the grid line
        const qreal ratio = drawn.devicePixelRatio();
        return drawn.pixelColor(x * ratio, y * ratio) == editor::kHalvesLineColour;
    };
    EXPECT_TRUE(lineUnder(19));
    EXPECT_FALSE(lineUnder(18));
    EXPECT_FALSE(lineUnder(20));
}

} // namespace

namespace {

// Repeats in the rows' remarks and a spread easy to guess above the table,
// and the same in the list before saving; the board beside the number and
// the counters' meaning on the main window.
TEST_F(BankOverviewTest, NamesRepeatsAndASpreadEasyToGuessHereAndBeforeSaving)
{
    for (int n = qb::kQuestionCount; n >= 1; --n) {
        goTo(n);
        const QString number = QString::number(n);
        type("Вопрос " + number, "а" + number, "б" + number, "в" + number, n <= 20 ? 1 : n % 3 + 1);
    }
    goTo(4);
    type("Вопрос 2", "да", "нет", "да", 2);
    clickRight();
    QTableWidget* table = openTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(text(table, 4, Remarks), "вопрос тот же, что 2; варианты 1 и 3 одинаковы");
    EXPECT_EQ(text(table, 2, Remarks), "вопрос тот же, что 4");
    EXPECT_TRUE(marked(table, 4, Remarks));
    auto* spread = table->window()->findChild<QLabel*>("lblSpread");
    ASSERT_NE(spread, nullptr);
    EXPECT_TRUE(spread->isVisible());
    EXPECT_EQ(spread->text(), "У игрока 1 верный ответ — вариант 1 в 19 вопросах из 20: его легко угадать.");

    QTemporaryDir folder;
    dialogs.saveAnswers.push_back(folder.filePath("bank.sb"));
    confirmations.saveAnywayAnswers.push_back(true);
    menuItem("mnuSave")->trigger();
    ASSERT_EQ(confirmations.problemHeadings.size(), 1u);
    EXPECT_EQ(confirmations.problemHeadings[0], QString::fromUtf8(editor::kChecksHeading));
    EXPECT_EQ(confirmations.problemLists[0],
              "Вопрос 2: вопрос тот же, что 4.\n"
              "Вопрос 4: вопрос тот же, что 2.\n"
              "Вопрос 4: варианты 1 и 3 одинаковы.\n"
              "У игрока 1 верный ответ — вариант 1 в 19 вопросах из 20: его легко угадать.");
    EXPECT_EQ(confirmations.goBackNumbers, std::vector<int>{2});

    EXPECT_TRUE(control<QLabel>("lblCounters")->isVisible());
    EXPECT_TRUE(control<QLabel>("lblCounters")->text().contains("игрока 1 / у игрока 2"));
    goTo(20);
    EXPECT_EQ(control<QLabel>("lblBoard")->text(), "— поле игрока 1 (левое)");
    goTo(21);
    EXPECT_EQ(control<QLabel>("lblBoard")->text(), "— поле игрока 2 (правое)");
}

} // namespace
