// The record's CSV read back as a spreadsheet reads it: the byte order mark, the cells, no formula.
#include "CsvReading.h"
#include "RecordCsv.h"

#include <gtest/gtest.h>

namespace tarvella::testing {
namespace {

// Writes the texts with csvBytes and reads them back with readCsv, so quoting is judged by what a
// reader gets and not by the raw bytes.
TEST(RecordCsv, EveryTextComesBackWholeAndNoneCanBeTakenForAFormula)
{
    // A leading =, +, -, @, tab or carriage return gains an apostrophe; the same signs further in,
    // as in 1+1=2, do not. Quoting is separate: ="a;b" needs both.
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"+7", "'+7"},
        {"-", "'-"},
        {"-5", "'-5"},
        {"@", "'@"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tвкладка", "'\tвкладка"},
        {"\rвозврат", "'\rвозврат"},
        {"1+1=2", "1+1=2"},
        {"a;b", "a;b"},
        {";", ";"},
        {"«Война и мир», \"роман\"", "«Война и мир», \"роман\""},
        {"\"", "\""},
        {"строка\nдругая", "строка\nдругая"},
        {"строка\r\nдругая", "строка\r\nдругая"},
        {"=\"a;b\"", "'=\"a;b\""},
        {"", ""},
        {" пробел ", " пробел "},
        {"Ёжик в тумане", "Ёжик в тумане"},
    };
    std::vector<QStringList> table;
    // The neighbours on both sides reveal a text that spills out of its cell, as an unquoted
    // semicolon would shift "после" to a fourth cell.
    for (const auto& c : cases)
        table.push_back({QStringLiteral("до"), QString::fromUtf8(c.text), QStringLiteral("после")});
    const QByteArray bytes = csvBytes(table);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Checked on the bytes, because readCsv also accepts a last row without its line end.
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const std::vector<QStringList> read = readCsv(bytes);
    ASSERT_EQ(read.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(read[i], (QStringList{QStringLiteral("до"), QString::fromUtf8(cases[i].read), QStringLiteral("после")}));
        // A cell a spreadsheet evaluates starts with one of these, unquoted
        // or inside its quotes.
        const QString cell = read[i][1];
        EXPECT_FALSE(!cell.isEmpty() && QStringLiteral("=+-@").contains(cell.front()));
    }
}

TEST(RecordCsv, TheRecordsTableHasItsColumnsABlankRowAndTheTotals)
{
    MatchRecord record;
    record.bankTitle = QStringLiteral("Тарвелла");
    record.rows.push_back({1, QStringLiteral("Б7"), 12, QStringLiteral("Столица Франции?"), QStringLiteral("Игрок 1"), 2,
                           QStringLiteral("Лион"), Judgement::Wrong, 1, QStringLiteral("Париж")});
    record.rows.push_back({2, QStringLiteral("А1"), 21, QStringLiteral("?"), QStringLiteral("Игрок 2"), 0, QString(),
                           Judgement::TimeUp, 0, QString()});
    // The totals are team, hits, points, right answers and questions asked. They claim three
    // questions for a team with one row, so a table that recounted the rows would fail.
    record.totals = {TeamTotals{QStringLiteral("Игрок 1"), 3, 2, 2, 3}, TeamTotals{QStringLiteral("Игрок 2"), 1, 0, 0, 1}};

    const std::vector<QStringList> read = readCsv(csvBytes(recordTable(record)));
    // Heading, two rows, a blank, the totals' heading and two totals make seven.
    ASSERT_EQ(read.size(), 7u);
    EXPECT_EQ(read[0].size(), 10);
    EXPECT_EQ(read[0][0], QStringLiteral("№"));
    // The team moves ahead of the question here, unlike in RecordRow.
    EXPECT_EQ(read[1], (QStringList{"1", "Б7", "Игрок 1", "12", "Столица Франции?", "2", "Лион", "неверно", "1", "Париж"}));
    // A variant of 0 becomes an empty cell, not a 0 or a dash.
    EXPECT_EQ(read[2], (QStringList{"2", "А1", "Игрок 2", "21", "?", "", "", "время вышло", "", ""}));
    EXPECT_TRUE(read[3].isEmpty());
    EXPECT_EQ(read[4], (QStringList{"Команда", "Попаданий", "Очков", "Верных ответов", "Вопросов задано"}));
    EXPECT_EQ(read[5], (QStringList{"Игрок 1", "3", "2", "2", "3"}));
    EXPECT_EQ(read[6], (QStringList{"Игрок 2", "1", "0", "0", "1"}));
}

} // namespace
} // namespace tarvella::testing
