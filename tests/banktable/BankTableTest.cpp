// Reading a question table as spreadsheets save it, and the faults that keep
// a table from becoming a bank.
#include "BankTable.h"
#include "Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace banktable {
namespace {

// Forty tab-separated rows of a good table, lines[k] holding question k + 1. The right variant
// runs 1, 2, 3 and round again: question 39 gets 38 % 3 + 1 = 3 and question 40 gets 39 % 3 + 1 =
// 1. Tests spoil single rows of their own copy.
std::vector<std::string> validLines()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 40; ++n) {
        const auto number = std::to_string(n);
        lines.push_back("Вопрос №" + number + " — что это?\tОтвет " + number + ".1\tОтвет "
                        + number + ".2\tЁлка «" + number + "»\t" + std::to_string((n - 1) % 3 + 1));
    }
    return lines;
}

// Puts end behind the last line too, so the joined table closes with a line break.
std::string join(const std::vector<std::string>& lines, const std::string& end = "\n")
{
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// «ж» takes two bytes in UTF-8, so 70 letters are 140 bytes, and a length limit counted in bytes
// would show up in the tests that use this.
std::string cyrillic(std::size_t letters)
{
    std::string text;
    for (std::size_t i = 0; i < letters; ++i)
        text += "ж";
    return text;
}

TEST(BankTable, ReadsFortyQuestionsWithTheirRightVariants)
{
    const ParsedTable table = parseBankTable(join(validLines()));
    // gtest evaluates the streamed part only when the check fails, so front() is not reached on
    // the empty problem list of a good table.
    ASSERT_TRUE(table.ok()) << table.problems.front().message;
    EXPECT_EQ(table.bank[1].QuestionText, "Вопрос №1 — что это?");
    EXPECT_EQ(table.bank[1].Variant1, "Ответ 1.1");
    EXPECT_EQ(table.bank[1].Variant3, "Ёлка «1»");
    EXPECT_EQ(table.bank[1].RightVariant, 1);
    EXPECT_EQ(table.bank[40].Variant2, "Ответ 40.2");
    EXPECT_EQ(table.bank[40].RightVariant, 1);
    EXPECT_EQ(table.bank[39].RightVariant, 3);
}

// Writes a bank with formatBankTable, reads it back with parseBankTable and compares whole banks,
// so a change to the quoting on one side of the pair alone fails here.
TEST(BankTable, RoundTripKeepsCyrillicTextsQuotesAndTabs)
{
    qb::QuestionBank bank;
    for (int n = 1; n <= 40; ++n) {
        bank[n].QuestionText = "Сколько будет " + std::to_string(n) + " · 2? Ответ ищите в «задачнике»";
        bank[n].Variant1 = "Ёж, щука и съезд — " + std::to_string(n);
        bank[n].Variant2 = "Роман \"Война и мир\"";
        bank[n].Variant3 = cyrillic(70);
        // Gives 2 for question 1 and comes to 1 at question 3, so all three answers make the trip.
        bank[n].RightVariant = (n % 3) + 1;
    }
    // Written bare, this text would be taken for a quoted field and lose its quotes, the tab below
    // would split its field, and the line break its row.
    bank[5].Variant2 = "\"в кавычках с начала\"";
    bank[6].Variant1 = "с\tтабуляцией";
    bank[7].QuestionText = "в две\nстроки";

    const ParsedTable back = parseBankTable(formatBankTable(bank));
    ASSERT_TRUE(back.ok()) << back.problems.front().message;
    EXPECT_EQ(back.bank, bank);
}

// What a spreadsheet would run as a formula, or whose first character it
// would drop, is written behind an apostrophe and read back as it was;
// apostrophes already in front are kept apart from the protecting one.
TEST(BankTable, FormulaLikeTextsAreProtectedAndComeBackTheSame)
{
    const struct {
        std::string text;
        std::string cell; // as the table holds it, unquoted
    } cases[] = {
        {"=HYPERLINK(\"http://example.invalid\";\"жми\")", "'=HYPERLINK(\"\"http://example.invalid\"\";\"\"жми\"\")"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-5 градусов", "'-5 градусов"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\tс отступом", "'\tс отступом"},
        {"\rвозврат", "'\rвозврат"},
        {"=", "'="},
        {"'=уже с апострофом", "''=уже с апострофом"},
        {"''+два апострофа", "'''+два апострофа"},
        {"'просто апостроф", "'просто апостроф"},
        {"5 - 3 = 2", "5 - 3 = 2"},
        {" =с пробела", " =с пробела"},
    };
    qb::QuestionBank bank;
    // The other cells have to be sound, or parseBankTable would report faults that have nothing to
    // do with apostrophes.
    for (int n = 1; n <= 40; ++n)
        bank[n] = qb::Question{"Вопрос " + std::to_string(n), "да", "нет", "может быть", 1};
    // The twelve cases go into Variant2 of questions 1 to 12; the other questions keep «нет».
    int n = 1;
    for (const auto& c : cases)
        bank[n++].Variant2 = c.text;

    const std::string table = formatBankTable(bank);
    const ParsedTable back = parseBankTable(table);
    ASSERT_TRUE(back.ok()) << back.problems.front().message;
    EXPECT_EQ(back.bank, bank);
    n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The row's text up to its third column. The tab behind the number keeps question 1 from
        // being found in the rows of questions 10 to 19.
        const std::string line = "Вопрос " + std::to_string(n++) + "\tда\t";
        const auto at = table.find(line);
        ASSERT_NE(at, std::string::npos);
        const std::string quoted = "\"" + c.cell + "\"";
        // The cell may stand bare or in quotes. Comparing up to the tab or the closing quote
        // behind it keeps a longer cell with the same beginning from passing.
        EXPECT_TRUE(table.compare(at + line.size(), c.cell.size() + 1, c.cell + "\t") == 0
                    || table.compare(at + line.size(), quoted.size(), quoted) == 0)
            << table.substr(at, 80);
    }
}

// A teacher's own table: an apostrophe typed before a formula's start is the
// spreadsheet's mark of a plain text, and goes; before anything else it stays.
TEST(BankTable, AnApostropheBeforeAFormulaStartIsTheSpreadsheetsMark)
{
    std::vector<std::string> lines = validLines();
    // Three cells have the apostrophe before =, + or - and lose it; the fourth has it before a
    // letter and keeps it.
    lines[0] = "'=2+2?\t'+4\t'-4\t'ровно четыре\t1";
    const ParsedTable table = parseBankTable(join(lines));
    ASSERT_TRUE(table.ok()) << table.problems.front().message;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(table.bank[1], (qb::Question{"=2+2?", "+4", "-4", "'ровно четыре", 1}));
}

// The cases differ only in what surrounds the questions, so they must all give one bank: the plain
// table's with question 4 changed.
TEST(BankTable, TakesWhatSpreadsheetsAndEditorsAddAroundTheTable)
{
    const ParsedTable plain = parseBankTable(join(validLines()));
    ASSERT_TRUE(plain.ok());

    auto lines = validLines();
    // Cuts the one-digit number off the end and puts the padded one there. Question 4 had 3 % 3 +
    // 1 = 1, so reading 3 proves that the padded number was taken.
    lines[3] = lines[3].substr(0, lines[3].size() - 1) + " 3 "; // blanks around the number
    auto spaced = plain.bank;
    spaced[4].RightVariant = 3;

    std::vector<std::string> withBlanks = lines;
    withBlanks.insert(withBlanks.begin() + 10, "");
    // Four tabs make five empty cells; such a row has to count as blank, not as a question with
    // empty texts.
    withBlanks.insert(withBlanks.begin() + 20, "\t\t\t\t");
    withBlanks.push_back("");

    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"byte order mark and CR LF", "\xEF\xBB\xBF" + join(lines, "\r\n")},
        {"no line break after the last line", join(lines).substr(0, join(lines).size() - 1)},
        {"blank lines", join(withBlanks, "\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedTable table = parseBankTable(c.text);
        ASSERT_TRUE(table.ok()) << table.problems.front().message;
        EXPECT_EQ(table.bank, spaced);
    }
}

// UTF-16 with a byte order mark, as "Unicode text" is saved by spreadsheets.
std::string toUtf16(const std::string& ascii, bool littleEndian)
{
    // The mark's two bytes tell the order: FF FE puts the low byte first, FE FF the high one.
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
        // An ASCII character is its own low byte with a zero high byte, so «Q» becomes 51 00 or 00
        // 51. Text outside ASCII would come out wrong, as its bytes are not decoded first.
        out += littleEndian ? c : '\0';
        out += littleEndian ? '\0' : c;
    }
    return out;
}

TEST(BankTable, TakesUtf16WithByteOrderMark)
{
    std::string ascii;
    for (int n = 1; n <= 40; ++n)
        ascii += 'Q' + std::to_string(n) + "\ta\tb\tc\t2\r\n"; // "Q" + ... : a false -Wrestrict in GCC 12 at -O2
    // The same text without a mark gives the bank that both UTF-16 readings are held against.
    const ParsedTable utf8 = parseBankTable(ascii);
    ASSERT_TRUE(utf8.ok());
    for (const bool littleEndian : {true, false}) {
        const ParsedTable table = parseBankTable(toUtf16(ascii, littleEndian));
        ASSERT_TRUE(table.ok()) << table.problems.front().message;
        EXPECT_EQ(table.bank, utf8.bank);
    }
    // A surrogate pair: a character outside 1251, reported as such.
    std::string withEmoji = toUtf16(ascii, true);
    // Offset 2 steps over the mark, and the two bytes of «Q» give way to the pair D83D DE00, low
    // bytes first: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The length 4 is passed because the
    // bytes hold a zero, at which a plain literal would end.
    withEmoji.replace(2, 2, std::string("\x3D\xD8\x00\xDE", 4)); // U+1F600 instead of "Q"
    const ParsedTable emoji = parseBankTable(withEmoji);
    ASSERT_EQ(emoji.problems.size(), 1u);
    EXPECT_EQ(emoji.problems[0].fault, Fault::NotInCp1251);
    EXPECT_NE(emoji.problems[0].message.find("U+1F600"), std::string::npos);

    // A byte left without its pair makes the table as a whole unreadable: one fault in all, not
    // one for each line.
    const ParsedTable broken = parseBankTable(toUtf16(ascii, true) + "x"); // odd byte count
    ASSERT_EQ(broken.problems.size(), 1u);
    EXPECT_EQ(broken.problems[0].fault, Fault::Unreadable);
}

// With a UTF-8 mark in front, two broken rows must not make the reader fall back to the code page.
// The message counts bytes from 1 within the line.
TEST(BankTable, BrokenBytesOfUtf8AreNamedNotReadAsCodePage1251)
{
    auto lines = validLines();
    // «В» is D0 92 in UTF-8. Dropping both bytes and putting D0 back leaves a first byte with no
    // continuation byte behind it.
    lines[2] = "\xD0" + lines[2].substr(2);           // "В" cut to its first byte
    // The six letters of «Вопрос» fill bytes 1 to 12, so the stray one is byte 13 in the message.
    lines[9] = lines[9].substr(0, 12) + "\xFF" + lines[9].substr(12); // a stray byte after "Вопрос"
    const ParsedTable broken = parseBankTable("\xEF\xBB\xBF" + join(lines));
    ASSERT_EQ(broken.problems.size(), 2u);
    EXPECT_EQ(broken.problems[0].fault, Fault::Encoding);
    EXPECT_EQ(broken.problems[0].line, 3);
    EXPECT_EQ(broken.problems[0].message, "строка 3: байт 1 строки (0xD0) — не знак UTF-8; таблица сохранена"
                                          " в UTF-8, но этот знак испорчен: исправьте его");
    EXPECT_EQ(broken.problems[1].line, 10);
    EXPECT_NE(broken.problems[1].message.find("строка 10: байт 13 строки (0xFF)"), std::string::npos);

    // The same table in code page 1251 is read as such.
    const ParsedTable cp1251 = parseBankTable(qb::encodeCp1251(join(validLines())));
    ASSERT_TRUE(cp1251.ok()) << cp1251.problems.front().message;
    EXPECT_EQ(cp1251.bank, parseBankTable(join(validLines())).bank);
}

// Rows pasted in UTF-8 into a table in code page 1251 would read as «РљРѕС‚»:
// they are named instead, whatever share of the table they are.
TEST(BankTable, RowsInUtf8AmongRowsInCodePage1251AreNamed)
{
    for (const std::vector<std::size_t>& pasted : {std::vector<std::size_t>{4}, {4, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}) {
        SCOPED_TRACE(pasted.size());
        std::string table;
        const auto lines = validLines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool utf8 = std::find(pasted.begin(), pasted.end(), i) != pasted.end();
            table += (utf8 ? lines[i] : qb::encodeCp1251(lines[i])) + "\r\n";
        }
        const ParsedTable mixed = parseBankTable(table);
        // One fault for each pasted row, in file order, even when 12 of the 40 rows are in UTF-8.
        ASSERT_EQ(mixed.problems.size(), pasted.size());
        for (std::size_t k = 0; k < pasted.size(); ++k) {
            EXPECT_EQ(mixed.problems[k].fault, Fault::Encoding);
            EXPECT_EQ(mixed.problems[k].line, static_cast<int>(pasted[k]) + 1);
        }
        EXPECT_EQ(mixed.problems[0].message, "строка " + std::to_string(pasted[0] + 1)
                  + ": текст в кодировке UTF-8, а остальная таблица — в Windows-1251, и эта строка прочиталась"
                    " бы как «РџСЂРё»: сохраните всю таблицу в одной кодировке");
    }
    // Latin rows among rows in code page 1251 are no such rows.
    auto lines = validLines();
    // ASCII letters have the same bytes in both encodings, so this row gives no sign of UTF-8.
    lines[3] = "Question 4\tyes\tno\tmaybe\t1";
    const ParsedTable latin = parseBankTable(qb::encodeCp1251(join(lines)));
    EXPECT_TRUE(latin.ok()) << latin.problems.front().message;
}

TEST(BankTable, QuotedFieldsAreReadAsSpreadsheetsWriteThem)
{
    auto lines = validLines();
    // Inside quotes a doubled quote stands for one and a tab is text; quotes that were not needed,
    // as around y, are taken off too.
    lines[0] = "\"Роман \"\"Война и мир\"\"\"\t\"a\tb\"\tx\t\"y\"\t1";
    // Text follows the closing quote here, so the field is not a quoted one and its quotes stay.
    lines[1] = "\"Война и мир\" — чей роман?\tТолстого\tЧехова\tГоголя\t1";
    const ParsedTable table = parseBankTable(join(lines));
    ASSERT_TRUE(table.ok()) << table.problems.front().message;
    EXPECT_EQ(table.bank[1].QuestionText, "Роман \"Война и мир\"");
    EXPECT_EQ(table.bank[1].Variant1, "a\tb");
    EXPECT_EQ(table.bank[1].Variant3, "y");
    EXPECT_EQ(table.bank[2].QuestionText, "\"Война и мир\" — чей роман?");
}

TEST(BankTable, SeventyCharactersFitAndSeventyOneDoNot)
{
    auto lines = validLines();
    // Seventy «ж» are 140 bytes and still fit: the limit counts characters, the same for Cyrillic
    // and Latin.
    lines[4] = cyrillic(70) + "\t" + std::string(70, 'w') + "\tб\tв\t2";
    EXPECT_TRUE(parseBankTable(join(lines)).ok());

    lines[4] = "Вопрос\tа\t" + cyrillic(71) + "\tв\t2";
    const ParsedTable table = parseBankTable(join(lines));
    ASSERT_EQ(table.problems.size(), 1u);
    EXPECT_EQ(table.problems[0].fault, Fault::TooLong);
    EXPECT_EQ(table.problems[0].message, "строка 5, вариант 2: знаков 71, а помещается не больше 70");
}

// Each case takes the place of row 7 in a good table and must give a single fault with the right
// kind, line and wording.
TEST(BankTable, EachKindOfBadLineIsNamedWithItsLine)
{
    const struct {
        const char* what;
        std::string line;
        Fault fault;
        std::string inMessage;
    } cases[] = {
        {"four columns", "Вопрос\tа\tб\t1", Fault::ColumnCount, "столбцов 4"},
        {"six columns", "Вопрос\tа\tб\tв\t1\tлишнее", Fault::ColumnCount, "столбцов 6"},
        {"one column", "Просто строка", Fault::ColumnCount, "столбцов 1"},
        {"question too long", cyrillic(75) + "\tа\tб\tв\t1", Fault::TooLong, "вопрос: знаков 75"},
        {"variant 3 too long", "Вопрос\tа\tб\t" + std::string(71, 'x') + "\t3", Fault::TooLong,
         "вариант 3: знаков 71"},
        {"emoji", "Вопрос 😀\tа\tб\tв\t1", Fault::NotInCp1251, "«😀» (U+1F600)"},
        {"Chinese", "Вопрос\tа\t水\tв\t1", Fault::NotInCp1251, "вариант 2: знак «水» (U+6C34)"},
        {"Latin with accent", "Вопрос\tcafé\tб\tв\t1", Fault::NotInCp1251, "(U+00E9)"},
        {"right variant 0", "Вопрос\tа\tб\tв\t0", Fault::RightVariant, "«0», а нужен 1, 2 или 3"},
        {"right variant 4", "Вопрос\tа\tб\tв\t4", Fault::RightVariant, "«4»"},
        {"right variant a word", "Вопрос\tа\tб\tв\tдва", Fault::RightVariant, "«два»"},
        {"right variant 1.0", "Вопрос\tа\tб\tв\t1.0", Fault::RightVariant, "«1.0»"},
        {"right variant missing", "Вопрос\tа\tб\tв\t", Fault::RightVariant, "не указан"},
        {"empty variant", "Вопрос\tа\t\tв\t2", Fault::EmptyText, "вариант 2: пусто"},
        {"blank question", "   \tа\tб\tв\t2", Fault::EmptyText, "вопрос: пусто"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = validLines();
        lines[6] = c.line;
        const ParsedTable table = parseBankTable(join(lines));
        // The bad row still counts towards the forty, so no fault of the question count joins the
        // one expected.
        ASSERT_EQ(table.problems.size(), 1u) << table.problems.back().message;
        const Problem& problem = table.problems[0];
        EXPECT_EQ(problem.fault, c.fault);
        EXPECT_EQ(problem.line, 7);
        // rfind from position 0 can match only at the very start, which makes this a check of how
        // the message begins.
        EXPECT_EQ(problem.message.rfind("строка 7", 0), 0u) << problem.message;
        EXPECT_NE(problem.message.find(c.inMessage), std::string::npos) << problem.message;
    }
}

TEST(BankTable, WrongNumberOfQuestionsIsAFaultOfTheWholeTable)
{
    for (const int count : {0, 1, 39, 41, 60}) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines;
        // Rows past the fortieth start again from the first (i % 40), so 41 and 60 also show that
        // repeated questions bring no fault of their own.
        for (int i = 0; i < count; ++i)
            lines.push_back(validLines()[static_cast<std::size_t>(i % 40)]);
        const ParsedTable table = parseBankTable(join(lines));
        ASSERT_EQ(table.problems.size(), 1u);
        EXPECT_EQ(table.problems[0].fault, Fault::QuestionCount);
        EXPECT_EQ(table.problems[0].line, 0);
        EXPECT_EQ(table.problems[0].message,
                  "вопросов в таблице: " + std::to_string(count) + ", а нужно ровно 40");
    }
}

TEST(BankTable, ReportsEveryFaultAtTheLineOfTheFile)
{
    auto lines = validLines();
    lines[2] = "Вопрос\tа\tб\tв\t5";
    lines[29] = "Вопрос\tа\tб";
    lines[30] = "Вопрос\t\t😀\tв\t2";
    lines.insert(lines.begin() + 1, ""); // blank lines count as lines of the file
    lines.insert(lines.begin() + 1, "");

    // A quoted line break inside a field moves the lines after it down too.
    lines[10] = "\"две\nстроки\"\tа\tб\tв\t1";

    const ParsedTable table = parseBankTable(join(lines, "\r\n"));
    ASSERT_EQ(table.problems.size(), 4u);
    EXPECT_EQ(table.problems[0].line, 5);
    EXPECT_EQ(table.problems[0].fault, Fault::RightVariant);
    EXPECT_EQ(table.problems[1].line, 33);
    EXPECT_EQ(table.problems[1].fault, Fault::ColumnCount);
    EXPECT_EQ(table.problems[2].line, 34);
    EXPECT_EQ(table.problems[2].fault, Fault::EmptyText);
    // One row can bring several faults, listed in column order: variant 1 is empty, then variant 2
    // holds the emoji.
    EXPECT_EQ(table.problems[3].line, 34);
    EXPECT_EQ(table.problems[3].fault, Fault::NotInCp1251);
}

// A list for a person: the first hundred faults, then how many more, and
// "of the same kind" only when the rest are like those listed.
TEST(BankTable, AFaultListStopsAtAHundredAndCountsTheRest)
{
    // How the tails come about: 60,000 rows with one broken byte leave 59,900 faults; 151 one-cell
    // rows and the wrong count make 152, leaving 52; 100 such rows, a good one and the count make
    // 101, leaving 1; 40 rows with four empty texts and a right variant of 7 make 200, leaving
    // 100. In the second and third cases the question count is a kind of fault not among those
    // listed, so the tail drops «того же рода».
    const struct {
        const char* what;
        std::string table;
        std::string last;
    } cases[] = {
        {"broken bytes of a megabyte", repeated("ёжик;\x92;а;б;1\n", 60000), "… и ещё 59 900 ошибок того же рода"},
        {"rows of one cell, then the count of questions", repeated("вопрос\n", 151), "… и ещё 52 ошибки"},
        {"one more", repeated("вопрос\n", 100) + "в\tа\tб\tв\t1\n", "… и ещё 1 ошибка"},
        {"five to a row", repeated("\t\t\t\t7\n", 40), "… и ещё 100 ошибок того же рода"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedTable table = parseBankTable(c.table);
        // The parser itself keeps no more faults than are listed; problemLines adds one line that
        // counts the rest.
        EXPECT_EQ(table.problems.size(), kListedProblems);
        const std::vector<std::string> lines = problemLines(table);
        ASSERT_EQ(lines.size(), kListedProblems + 1);
        EXPECT_EQ(lines.front(), table.problems.front().message);
        EXPECT_EQ(lines.back(), c.last);
    }
    // Exactly a hundred faults fill the list without a tail.
    EXPECT_EQ(problemLines(parseBankTable(repeated("вопрос\n", 99))).size(), 100u); // 99 rows and the count
}

// Questions 1 and 2 count to the left of the slash, 21 and 40 to the right, so variant 1 gets 2/1.
// The questions not set here add nothing, so a fresh question has none of 1, 2 and 3 as its right
// variant.
TEST(BankTable, SummaryCountsRightVariantsPerHalfLikeTheEditor)
{
    qb::QuestionBank bank;
    bank[1].RightVariant = 1;
    bank[2].RightVariant = 1;
    bank[21].RightVariant = 1;
    bank[40].RightVariant = 3;
    bank[10].RightVariant = 7; // counted nowhere
    EXPECT_EQ(rightVariantSummary(bank), "1 — 2/1, 2 — 0/0, 3 — 0/1");
}

// Rows above the questions are skipped only where they read as a title or
// column names; a first question that lacks its number is still named.
TEST(BankTable, TitleAndColumnNameRowsAreSkippedUpToFive)
{
    const auto with = [](std::vector<std::string> top, int questions = 40) {
        std::vector<std::string> lines = validLines();
        // Cuts questions off the end, so that a row put on top can bring the total back to forty.
        lines.resize(static_cast<std::size_t>(questions));
        lines.insert(lines.begin(), top.begin(), top.end());
        return join(lines);
    };
    // Six title rows are one too many: none is skipped, and their six column faults plus the count
    // of 46 make 7 problems. In the last two cases skipping the first row would also leave one
    // problem, a count of 39, so it is headerRows = 0 that shows the row was kept as a question.
    const struct {
        const char* what;
        std::string table;
        int headerRows;
        std::size_t problems;
    } cases[] = {
        {"a title and column names", with({"Викторина\t\t\t\t", "Вопрос\tВариант 1\tВариант 2\tВариант 3\tВерный (1–3)"}), 2, 0},
        {"five rows of title", with({"А", "Б", "В", "Г", "Д"}), 5, 0},
        {"six rows are not a header", with({"А", "Б", "В", "Г", "Д", "Е"}), 0, 7},
        {"a first question without its number, 40 rows", with({"Вопрос 0\tа\tб\tв\t"}, 39), 0, 1},
        {"a first question with a wrong number", with({"Вопрос 0\tа\tб\tв\t4"}, 39), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedTable table = parseBankTable(c.table);
        EXPECT_EQ(table.headerRows, c.headerRows);
        // The first skipped line counted from 1, or 0 when no header was found.
        EXPECT_EQ(table.headerLine, c.headerRows > 0 ? 1 : 0);
        EXPECT_EQ(table.problems.size(), c.problems) << (table.problems.empty() ? "" : table.problems[0].message);
        if (c.headerRows > 0) {
            // Questions are numbered from the first row below the header.
            EXPECT_EQ(table.bank[1].QuestionText, "Вопрос №1 — что это?");
        }
    }
}

} // namespace
} // namespace banktable
