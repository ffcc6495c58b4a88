// Question tables from files as spreadsheets save them, and files that are no
// table at all.
#include "DelimitedText.h"
#include "SheetFiles.h"
#include "SparseFile.h"
#include "TableFile.h"
#include "TableFileRefusal.h"
#include "TableFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace banktable {
namespace {

namespace fs = std::filesystem;

// Puts question tables through readTableFile() and checks either the bank that comes out or the
// exact words of the refusal. A read can go wrong in two places: failure tells that the path
// itself could not be read, while table.problems lists what is wrong with bytes that were read.
// The tests on contents therefore assert an empty failure before they look at the problems. Tests
// on the TableFileRefusal fixture write their own files through it, others read prepared ones. The
// last three tests use no file and call the splitter, the parser and the check of names directly.
TEST(TableFile, EveryFormatEncodingAndSeparatorGivesTheSameBank)
{
    const qb::QuestionBank expected = tablefixtures::expectedBank();
    for (const auto& name : tablefixtures::goodTables()) {
        SCOPED_TRACE(name);
        const TableFileRead read = readTableFile(tablefixtures::path(name));
        // An ASSERT leaves the whole test, so the first table that does not read ends the loop; a
        // wrong question is only an EXPECT and the comparison goes on.
        ASSERT_TRUE(read.ok()) << firstProblem(read);
        // Questions are numbered from 1, and comparing them singly lets a mismatch name its
        // question.
        for (int n = 1; n <= qb::kQuestionCount; ++n)
            EXPECT_EQ(read.table.bank[n], expected[n]) << "question " << n;
    }
}

// The faulty tables hold the same three faults, so one set of expectations serves for every
// format, and the problems must come in the order of the rows.
TEST(TableFile, FaultsAreNamedByTheRowOfTheSheet)
{
    for (const auto& name : tablefixtures::faultyTables()) {
        SCOPED_TRACE(name);
        const TableFileRead read = readTableFile(tablefixtures::path(name));
        ASSERT_TRUE(read.failure.empty()) << read.failure;
        const auto& problems = read.table.problems;
        // Must stay an ASSERT, as the lines below index the three problems.
        ASSERT_EQ(problems.size(), 3u) << firstProblem(read);
        EXPECT_EQ(problems[0].message, "строка 2: номер правильного варианта «4», а нужен 1, 2 или 3");
        EXPECT_EQ(problems[1].line, 3);
        EXPECT_EQ(problems[1].fault, Fault::ColumnCount);
        // Only the part that tells the width is compared here; the row and the kind of fault are
        // checked through their fields above.
        EXPECT_NE(problems[1].message.find("столбцов 6"), std::string::npos) << problems[1].message;
        // A cell the sheet leaves out is still in its column.
        EXPECT_EQ(problems[2].message, "строка 4, вариант 2: пусто, а нужен текст");
    }
}

TEST_F(TableFileRefusal, WhatCannotBeReadIsNamedAtOnce)
{
    const std::string sparse = write("huge.csv", "");
    // A length of 1 GiB with no data behind it: the file is far over the 1 MB limit but costs the
    // test no disk space or writing time.
    ASSERT_TRUE(testprocess::makeSparseFile(testpaths::fromUtf8(sparse), std::uint64_t{1} << 30));
    const std::string hugeBook = write("huge.xlsx", "PK\x03\x04");
    // The start of a zip and the ending .xlsx present the file as a workbook, which has the larger
    // limit. It is grown to 16 * 1048576 + 1 = 16777217 bytes, one more than 16 MB.
    fs::resize_file(testpaths::fromUtf8(hugeBook), (std::uintmax_t{16} << 20) + 1);

    // Pairs of a path and the failure expected for it. The text file big.csv is 1048577 bytes
    // long, one past its limit, so it checks the edge that the sparse file leaves far behind.
    expectFailures({
        {inFolder("missing.csv"), "нет такого файла или папки"},
        {inFolder("no/such.csv"), "нет такого файла или папки"},
        {testpaths::utf8(folder()), "это папка, а не файл"},
        {sparse, "файл больше 1 МБ: это не таблица вопросов"},
        {hugeBook, "файл больше 16 МБ: это не таблица вопросов"},
        {write("big.csv", std::string((1u << 20) + 1, 'x')), "файл больше 1 МБ: это не таблица вопросов"},
    });
}

// These files open without trouble, so failure stays empty and the refusal comes as a single
// problem about the contents.
TEST_F(TableFileRefusal, WhatIsNoTableGetsOneMessage)
{
    // A zip keeps its directory at the end, so the first half of a good workbook still starts like
    // a zip but cannot be unpacked.
    const std::string excel = fixtureBytes("excel.xlsx");
    // The message is only a part of the expected text. The binary case passes its length, 13,
    // because a plain literal would stop at its first zero byte, and its literal is split after
    // \x7F because the E that follows would be taken as another hex digit.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {tablefixtures::path("tab-utf16-no-bom.txt"), "таблица в кодировке UTF-16 без метки порядка байтов"},
        {write("broken16.txt", "\xFF\xFE\x41"), "таблица в кодировке UTF-16 повреждена"},
        {write("binary.txt", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\x01\0\0", 13)), "нулевые байты"},
        {write("old.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(500, '\0')), "(.xls)"},
        {write("cut.xlsx", excel.substr(0, excel.size() / 2)), "не удаётся распаковать"},
        {tablefixtures::path("many-rows.ods"), "в таблице больше 1000 заполненных строк"},
        {tablefixtures::path("huge-sheet.ods"), "лист таблицы слишком большой"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const TableFileRead read = readTableFile(c.path);
        ASSERT_TRUE(read.failure.empty()) << read.failure;
        ASSERT_EQ(read.table.problems.size(), 1u) << firstProblem(read);
        EXPECT_EQ(read.table.problems[0].fault, Fault::Unreadable);
        EXPECT_EQ(read.table.problems[0].line, 0);
        EXPECT_NE(read.table.problems[0].message.find(c.message), std::string::npos)
            << read.table.problems[0].message;
    }
}

// Excel may be handed parts in UTF-16, with or without a byte order mark.
TEST_F(TableFileRefusal, PartsInUtf16AreReadAsInUtf8)
{
    using namespace sheetfiles;
    // Rows and cells count from 0 here, so rows[6][1] is variant 1 on row 7 of the sheet, as the
    // message below names it.
    auto rows = fortyRows();
    rows[6][1] = "ёж 😀"; // a surrogate pair in UTF-16, then a character 1251 cannot hold
    const std::string shared = "<si><t>Общая</t></si>";
    // Row 41 takes its question from shared string 0, so the shared strings are a part that must
    // be decoded as well. It also makes one question too many, which the second problem reports.
    const Parts parts = xlsxParts(xlsxRows(rows) + "<row r=\"41\"><c t=\"s\"><v>0</v></c>"
                                      + xlsxRows({{"а", "б", "в", "1"}}, 41).substr(11), &shared);
    for (const bool littleEndian : {true, false}) {
        for (const bool mark : {true, false}) {
            SCOPED_TRACE(std::string(littleEndian ? "LE" : "BE") + (mark ? " with BOM" : ""));
            const TableFileRead read = readTableFile(write("u.xlsx", xlsx(inUtf16(parts, littleEndian, mark))));
            ASSERT_TRUE(read.failure.empty()) << read.failure;
            // Exactly two: the sign that cannot be stored and the number of questions. A part
            // decoded wrongly would change the count or the wording.
            ASSERT_EQ(read.table.problems.size(), 2u) << read.table.problems.back().message;
            EXPECT_EQ(read.table.problems[0].message,
                      "строка 7, вариант 1: знак «😀» (U+1F600) нельзя записать в кодировке Windows-1251");
            // The count still includes row 7, although one of its cells was refused.
            EXPECT_EQ(read.table.problems[1].message, "вопросов в таблице: 41, а нужно ровно 40");
        }
    }
}

TEST_F(TableFileRefusal, AHeaderRowIsSkippedAndSaidSo)
{
    using sheetfiles::fortyRows;
    // The same forty questions as text, joined without quoting. This works only while no cell of
    // fortyRows() holds a semicolon, a quote or a line break.
    std::string forty;
    for (const auto& row : fortyRows())
        forty += row[0] + ";" + row[1] + ";" + row[2] + ";" + row[3] + ";" + row[4] + "\n";
    auto header = fortyRows();
    header.insert(header.begin(), {"Вопрос", "Вариант 1", "Вариант 2", "Вариант 3", "Верный"});
    auto notHeader = fortyRows();
    // The first row ends in a valid variant number, which makes it a question and not a header;
    // skipping it would hide that there are 41.
    notHeader.insert(notHeader.begin(), {"Вопрос 0", "а", "б", "в", "2"});

    const struct {
        const char* what;
        std::string name;
        std::string bytes;
        int headerLine; // 0: not skipped
    } cases[] = {
        {"named columns", "h.csv", "Вопрос;Вариант 1;Вариант 2;Вариант 3;Верный\n" + forty, 1},
        {"a title of one cell after blank lines", "t.csv", "\n\nВопросы по химии\n" + forty, 3},
        {"named columns in a sheet", "h.xlsx", sheetfiles::xlsx(sheetfiles::xlsxParts(sheetfiles::xlsxRows(header))), 1},
        {"named columns in an .ods", "h.ods", sheetfiles::ods(sheetfiles::odsContent(sheetfiles::odsRows(header))), 1},
        {"41 questions, the first with its right variant", "q.csv", "Вопрос 0;а;б;в;2\n" + forty, 0},
        {"41 questions in a sheet", "q.xlsx", sheetfiles::xlsx(sheetfiles::xlsxParts(sheetfiles::xlsxRows(notHeader))), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TableFileRead read = readTableFile(write(c.name, c.bytes));
        ASSERT_TRUE(read.failure.empty()) << read.failure;
        EXPECT_EQ(read.table.headerLine, c.headerLine);
        if (c.headerLine != 0) {
            ASSERT_TRUE(read.ok()) << firstProblem(read);
            EXPECT_EQ(read.table.note, "строка " + std::to_string(c.headerLine)
                      + " — заголовок таблицы (в ней нет номера правильного варианта), она пропущена");
            // Numbering starts after the skipped row, so the first and the last question show that
            // nothing has shifted.
            EXPECT_EQ(read.table.bank[1].QuestionText, "Вопрос 1");
            EXPECT_EQ(read.table.bank[40].QuestionText, "Вопрос 40");
        } else {
            ASSERT_EQ(read.table.problems.size(), 1u) << firstProblem(read);
            EXPECT_EQ(read.table.problems[0].message, "вопросов в таблице: 41, а нужно ровно 40");
            EXPECT_TRUE(read.table.note.empty());
        }
    }
}

TEST_F(TableFileRefusal, AFormulaWithoutItsSavedValueIsNamedAsSuch)
{
    // The common end of both messages; only the row and the column before it differ.
    const std::string formula = ": в ячейке формула без сохранённого значения: откройте файл в табличном"
                                " редакторе и сохраните его";
    // The last generated row makes way for a handwritten row 40, so the table keeps its forty
    // questions and the formulas are its only faults.
    auto rows = sheetfiles::fortyRows();
    rows.pop_back();
    // Variant 1 has a formula and no value, variant 2 a formula with its value, and the right
    // variant a formula with an empty value element, which must count as no value.
    const std::string xlsxLast = "<row r=\"40\"><c t=\"inlineStr\"><is><t>Вопрос 40</t></is></c>"
        "<c><f>1+1</f></c>"                                  // written by a script, never calculated
        "<c t=\"str\"><f>\"б\"</f><v>б</v></c>"              // calculated and saved
        "<c t=\"inlineStr\"><is><t>в</t></is></c><c><f>3-2</f><v></v></c></row>";
    // The same three cases in .ods form, where the saved value is an attribute of the cell:
    // variant 2 has office:string-value and no text inside, the other two formulas have neither.
    const std::string odsLast = "<table:table-row><table:table-cell><text:p>Вопрос 40</text:p></table:table-cell>"
        "<table:table-cell table:formula=\"of:=1+1\"/>"
        "<table:table-cell table:formula=\"of:=&quot;б&quot;\" office:string-value=\"б\"/>"
        "<table:table-cell><text:p>в</text:p></table:table-cell>"
        "<table:table-cell table:formula=\"of:=3-2\"/></table:table-row>";
    const struct {
        std::string name;
        std::string bytes;
    } cases[] = {
        {"f.xlsx", sheetfiles::xlsx(sheetfiles::xlsxParts(sheetfiles::xlsxRows(rows) + xlsxLast))},
        {"f.ods", sheetfiles::ods(sheetfiles::odsContent(sheetfiles::odsRows(rows) + odsLast))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TableFileRead read = readTableFile(write(c.name, c.bytes));
        ASSERT_TRUE(read.failure.empty()) << read.failure;
        const auto& problems = read.table.problems;
        // Variant 2 adds no problem, and the other two cells are reported once each, as formulas
        // and not also as empty.
        ASSERT_EQ(problems.size(), 2u) << firstProblem(read);
        EXPECT_EQ(problems[0].fault, Fault::Formula);
        EXPECT_EQ(problems[0].message, "строка 40, вариант 1" + formula);
        EXPECT_EQ(problems[1].message, "строка 40, номер правильного варианта" + formula);
    }
}

TEST(DelimitedText, TheSeparatorThatGivesFiveColumnsWins)
{
    // In the first case commas would give three cells and semicolons give five, so semicolons win.
    // The last case gives eight cells, as the empty ones at the end are kept by the splitter.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> cells;
    } cases[] = {
        {"semicolons, commas in the texts", "Да, нет;а, б;в;г;1\n", {"Да, нет", "а, б", "в", "г", "1"}},
        {"commas, a quoted semicolon", "\"а; б\",в,г,д,2\r\n", {"а; б", "в", "г", "д", "2"}},
        {"tabs, commas and semicolons in the texts", "а,б;в\tг\tд\tе\t3\n", {"а,б;в", "г", "д", "е", "3"}},
        {"a quoted separator and line break", "\"а;\n\"\"б\"\"\";в;г;д;1", {"а;\n\"б\"", "в", "г", "д", "1"}},
        {"separators after the table, as Excel writes them", "а;б;в;г;1;;;\n", {"а", "б", "в", "г", "1", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TableRows rows = splitDelimitedText(c.text);
        // One row even where a quoted cell holds a line break, and the line break at the end of
        // the text starts no row of its own.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].cells, c.cells);
    }
}

TEST(DelimitedText, EmptyCellsAfterTheFifthAreNoColumns)
{
    // Two extra separators make seven cells a row. The splitter keeps such empty cells, so it is
    // the parser that must not count them as columns.
    std::string table;
    for (int n = 1; n <= 40; ++n)
        table += "Вопрос " + std::to_string(n) + ";а;б;в;2;;\r\n";
    const ParsedTable parsed = parseBankTable(table);
    ASSERT_TRUE(parsed.ok()) << parsed.problems.front().message;
    EXPECT_EQ(parsed.bank[40].QuestionText, "Вопрос 40");
}

TEST(TableFileName, TablesAreToldFromBanksByTheirEnding)
{
    // Case does not matter. An .xls counts as a table by its name, although reading one ends in a
    // message of its own.
    for (const char* table : {"a.csv", "/x/Вопросы.TSV", "b.txt", "c.xlsx", "d.Ods", "e.xls"})
        EXPECT_TRUE(isTableFileName(table)) << table;
    // Only the ending of the last path component decides: a folder named x.csv, a bare "csv" and
    // an inner .csv do not make a table.
    for (const char* other : {"a.sb", "Default.SB", "csv", "/x.csv/bank", "noext", "a.csv.sb"})
        EXPECT_FALSE(isTableFileName(other)) << other;
}

} // namespace
} // namespace banktable
