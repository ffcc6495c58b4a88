// Sheets read as the teacher sees them: values as their cells show them, the first visible sheet, cells given twice, broken escapes.
#include "SheetFiles.h"
#include "TableFile.h"
#include "TableFileRefusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace banktable {
namespace {

using namespace sheetfiles;

// Checks what readTableFile makes of workbooks built in memory and written to the test's folder.
// The helpers build or change the Parts of an .xlsx before it is packed: workbookOf lays out
// several tabs, withStyles adds number formats, and lastRow keeps 39 good rows and leaves row 40
// to the test. A fault in a cell can thus come only from row 40. Results are read from three
// places: the bank by row number, the list of problems, and the note about the sheet taken.
const std::string nbsp = "\u00A0";

// A workbook whose cells take the styles given: each <xf> of cellXfs with
// its numFmtId, and the custom formats beside them.
Parts withStyles(Parts parts, const std::string& numFmts, const std::vector<int>& xfs)
{
    // The one <xf> of cellStyleXfs is format 10, "0.00%". Cells count their style in cellXfs
    // alone; a reader that counted this one too would show style 0 as a percentage and shift the
    // others by one.
    std::string styles = std::string("<styleSheet xmlns=\"") + kMain + "\"><numFmts>" + numFmts
        + "</numFmts><cellStyleXfs><xf numFmtId=\"10\"/></cellStyleXfs><cellXfs>";
    // The position in xfs is the number a cell gives in its s attribute.
    for (const int id : xfs)
        styles += "<xf numFmtId=\"" + std::to_string(id) + "\" xfId=\"0\"/>";
    parts["xl/styles.xml"] = styles + "</cellXfs></styleSheet>";
    std::string& rels = parts["xl/_rels/workbook.xml.rels"];
    // The closing tag must be there in UTF-8, or find returns npos and insert throws; so call this
    // before inUtf16. rId9 does not clash with the rId1 and rId2 of xlsxParts or the rS ids of
    // workbookOf.
    rels.insert(rels.find("</Relationships>"),
                std::string("<Relationship Id=\"rId9\" Type=\"") + kRel + "/styles\" Target=\"styles.xml\"/>");
    return parts;
}

// One tab for workbookOf. The name goes into an XML attribute as it stands, so a character
// reference such as &#x85; reaches the reader as that character.
struct Sheet {
    std::string name;
    std::string state; // "", "hidden" or "veryHidden"
    std::string sheetData;
};

// A workbook of these sheets, in this order of tabs.
Parts workbookOf(const std::vector<Sheet>& sheets)
{
    // Taken for its content types and root relationships; the workbook, its relationships and the
    // sheet parts are replaced below.
    Parts parts = xlsxParts("");
    std::string list;
    std::string rels;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // Tab n is tied to its part by the id rSn, written here and in the relationship. An empty
        // state leaves the attribute out, which means visible.
        list += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + n + "\""
            + (sheets[i].state.empty() ? "" : " state=\"" + sheets[i].state + "\"") + " r:id=\"rS" + n + "\"/>";
        rels += "<Relationship Id=\"rS" + n + "\" Type=\"" + kRel + "/worksheet\" Target=\"worksheets/s" + n + ".xml\"/>";
        parts["xl/worksheets/s" + n + ".xml"] = std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>"
            + sheets[i].sheetData + "</sheetData></worksheet>";
    }
    // The new relationships no longer name sheet1.xml, so it would stay in the package with
    // nothing leading to it.
    parts.erase("xl/worksheets/sheet1.xml");
    parts["xl/workbook.xml"] = std::string("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel + "\"><sheets>"
        + list + "</sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] = std::string("<Relationships xmlns=\"") + kPackage + "\">" + rels
        + "</Relationships>";
    return parts;
}

// The 40th row of cells written as given, after 39 good rows.
std::string lastRow(const std::string& cells)
{
    // xlsxRows numbers the remaining rows 1 to 39, so the row added by hand is the 40th. The cells
    // must give the question, three variants and the number of the right one.
    auto rows = fortyRows();
    rows.pop_back();
    return xlsxRows(rows) + "<row r=\"40\">" + cells + "</row>";
}

class SheetValues : public TableFileRefusal {
protected:
    // Returns the whole result and checks nothing, as some tests expect problems. Writing a name
    // again replaces the earlier file.
    TableFileRead read(const std::string& name, const std::string& bytes) const
    {
        return readTableFile(write(name, bytes));
    }
};

TEST_F(SheetValues, NumbersPercentagesAndDatesAreTakenAsTheirCellsShowThem)
{
    // Styles 0 General, 1 the short date, 2 percent, 3 a custom code, 4 a fraction.
    const std::string formats = "<numFmt numFmtId=\"164\" formatCode=\"#,##0.000\\ &quot;р.&quot;\"/>";
    // s="3" finds 164, whose code is given above; 14 and 9 are built-in ids and need no numFmt. A
    // cell without s takes style 0.
    const std::vector<int> xfs = {0, 14, 9, 164, 12};
    // The stored value and the shown text differ on purpose: 0.30000000000000004 keeps 15 digits
    // and shows as 0,3; 0.125 as a whole percentage is 12.5, rounded away from zero to 13%; the
    // ISO date becomes a serial number and then takes its cell's format. The formula result of
    // type "str" is already text, so "0.5" keeps its point.
    const struct {
        const char* what;
        std::string cells; // question, variants 1–3 of row 40
        std::vector<std::string> shown;
    } cases[] = {
        {"General", "<c><v>0.25</v></c><c><v>0.30000000000000004</v></c><c s=\"0\"><v>45536</v></c><c><v>-7</v></c>",
         {"0,25", "0,3", "45536", "-7"}},
        {"a date, a percentage and a currency", "<c s=\"1\"><v>45536</v></c><c s=\"2\"><v>0.25</v></c>"
                                                "<c s=\"3\"><v>1234.5</v></c><c s=\"1\" t=\"d\"><v>2024-09-01</v></c>",
         {"01.09.2024", "25%", "1" + nbsp + "234,500 р.", "01.09.2024"}},
        {"truth, an error and a formula's number", "<c t=\"b\"><v>1</v></c><c t=\"e\"><v>#DIV/0!</v></c>"
                                                   "<c s=\"2\"><f>A1/4</f><v>0.125</v></c><c t=\"str\"><v>0.5</v></c>",
         {"ИСТИНА", "#ДЕЛ/0!", "13%", "0.5"}},
        {"a string given inline without its type", "<c><is><t>Текст</t></is></c><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c>",
         {"Текст", "1", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gives four cells; the fifth, the number of the right variant, is added here
        // and is the same for all.
        const TableFileRead got = read("v.xlsx", xlsx(withStyles(xlsxParts(lastRow(c.cells + "<c><v>1</v></c>")), formats, xfs)));
        ASSERT_TRUE(got.ok()) << firstProblem(got);
        const auto& q = got.table.bank[40];
        EXPECT_EQ((std::vector<std::string>{q.QuestionText, q.Variant1, q.Variant2, q.Variant3}), c.shown);
        EXPECT_EQ(q.RightVariant, 1);
    }

    // Days counted from 1904, as old Mac workbooks count them.
    Parts from1904 = xlsxParts(lastRow("<c s=\"1\"><v>44074</v></c><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c><c><v>1</v></c>"));
    // workbookPr has to stand before <sheets>. Serial 44074 counted from 1904 is the same day as
    // 45536 in the 1900 system, 1462 days apart; with the flag ignored the cell would show
    // 31.08.2020.
    from1904["xl/workbook.xml"].insert(from1904["xl/workbook.xml"].find("<sheets>"), "<workbookPr date1904=\"1\"/>");
    const TableFileRead mac = read("mac.xlsx", xlsx(withStyles(from1904, formats, xfs)));
    ASSERT_TRUE(mac.ok()) << firstProblem(mac);
    EXPECT_EQ(mac.table.bank[40].QuestionText, "01.09.2024");
}

TEST_F(SheetValues, AFormatThatCannotBeShownExactlyIsNamedByRowAndColumn)
{
    // Here style 1 is the built-in fraction format 12, not the date of the test above.
    const std::vector<int> xfs = {0, 12};
    const TableFileRead xlsxRead = read("f.xlsx", xlsx(withStyles(xlsxParts(lastRow(
        "<c t=\"inlineStr\"><is><t>Сколько?</t></is></c><c s=\"1\"><v>0.5</v></c><c><v>0.3333333333333333</v></c>"
        "<c><v>1</v></c><c><v>2</v></c>")), "", xfs)));
    // An empty failure means that the file was read as a table; faults in single cells are listed
    // in problems instead.
    ASSERT_TRUE(xlsxRead.failure.empty()) << xlsxRead.failure;
    const auto& problems = xlsxRead.table.problems;
    // 0.5 is refused for its fraction format, and 0.3333333333333333 although its format is
    // General, since a standard column would round it. The faults come in column order.
    ASSERT_EQ(problems.size(), 2u) << firstProblem(xlsxRead);
    EXPECT_EQ(problems[0].fault, Fault::NumberFormat);
    EXPECT_EQ(problems[0].message, "строка 40, вариант 1: число «0.5» в формате, который не удаётся показать точно"
                                   " так, как его показывает табличный редактор: задайте ячейке формат «Общий» или"
                                   " «Текстовый» и наберите значение, как оно должно выглядеть");
    EXPECT_EQ(problems[1].line, 40);
    EXPECT_NE(problems[1].message.find("строка 40, вариант 2: число «0.3333333333333333»"), std::string::npos)
        << problems[1].message;

    // An .ods cell keeps the text its program showed; a value saved without
    // it is shown in the standard format, or named when that would round it.
    auto rows = fortyRows();
    rows.pop_back();
    // The first three cells hold a value without text, so the reader must format it itself. In the
    // fourth the saved text "0,25 шт." wins over the value 0.25. The boolean stands in the column
    // of the right variant, so its text ИСТИНА can be seen only in the problem it causes.
    const std::string odsLast = "<table:table-row>"
        "<table:table-cell office:value-type=\"float\" office:value=\"0.30000000000000004\"/>"
        "<table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"/>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-09-01\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"0.25\"><text:p>0,25 шт.</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/></table:table-row>";
    const std::string content = odsContent(odsRows(rows) + odsLast);
    const TableFileRead odsRead = read("v.ods", ods(content));
    ASSERT_TRUE(odsRead.failure.empty()) << odsRead.failure;
    ASSERT_EQ(odsRead.table.problems.size(), 1u) << firstProblem(odsRead);
    EXPECT_EQ(odsRead.table.problems[0].message, "строка 40: номер правильного варианта «ИСТИНА», а нужен 1, 2 или 3");
    // The question and variants of row 40 are in the bank even though its right variant was
    // refused.
    const auto& q = odsRead.table.bank[40];
    EXPECT_EQ((std::vector<std::string>{q.QuestionText, q.Variant1, q.Variant2, q.Variant3}),
              (std::vector<std::string>{"0,3", "25%", "01.09.2024", "0,25 шт."}));

    // The same third as in the .xlsx above, again without saved text: the standard format would
    // round it, so it is named. The other four cells are good, which leaves exactly one problem.
    const std::string rounded = "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"0.3333333333333333\"/>"
        "<table:table-cell><text:p>а</text:p></table:table-cell><table:table-cell><text:p>б</text:p></table:table-cell>"
        "<table:table-cell><text:p>в</text:p></table:table-cell><table:table-cell><text:p>1</text:p></table:table-cell></table:table-row>";
    const TableFileRead roundedRead = read("r.ods", ods(odsContent(odsRows(rows) + rounded)));
    ASSERT_EQ(roundedRead.table.problems.size(), 1u) << firstProblem(roundedRead);
    EXPECT_EQ(roundedRead.table.problems[0].fault, Fault::NumberFormat);
    EXPECT_TRUE(roundedRead.table.problems[0].message.starts_with("строка 40, вопрос: число «0.3333333333333333»"));
}

TEST_F(SheetValues, TheFirstVisibleSheetIsReadAndNamedWhenOthersHoldValues)
{
    const std::string forty = xlsxRows(fortyRows());
    // A single good row is enough for a sheet to count as holding values, and its question differs
    // from "Вопрос 1", so a wrong choice of sheet shows.
    const std::string old = xlsxRows({{"Старый вопрос", "а", "б", "в", "1"}});
    // OpenDocument hides a table through its style, not through an attribute of the table, so the
    // table must name ta2.
    const std::string odsHidden = "<office:automatic-styles><style:style style:name=\"ta2\" style:family=\"table\">"
                                  "<style:table-properties table:display=\"false\"/></style:style></office:automatic-styles>";
    const auto odsOf = [&](const std::vector<std::pair<std::string, std::string>>& tables, bool firstHidden) {
        std::string body;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            // Only the first table can be given the hiding style; the others are visible.
            body += "<table:table table:name=\"" + tables[i].first + "\""
                + (i == 0 && firstHidden ? " table:style-name=\"ta2\"" : "") + ">" + tables[i].second + "</table:table>";
        }
        std::string content = odsContent("");
        // The empty table made by odsContent is cut out whole, from its opening tag to the end of
        // its closing one, whose length is 14, and the tables of the case take its place.
        content.replace(content.find("<table:table "), content.find("</table:table>") + 14 - content.find("<table:table "), body);
        content.insert(content.find("<office:body>"), odsHidden);
        // The first space in the content follows the root element's name, so the declaration
        // becomes a root attribute and covers the style elements inserted above. This holds only
        // while the content starts with that element and no XML declaration.
        content.insert(content.find(' '), " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"");
        return ods(content);
    };
    // The same note is expected whether the other sheet is hidden or just comes later: what
    // matters is that it holds values.
    const std::string note = "взят лист «Вопросы» — первый видимый, в книге есть и другие листы с данными";
    const struct {
        const char* what;
        std::string name;
        std::string bytes;
        // Empty when no other sheet holds a value; a cell with only a style, or an empty table
        // cell, does not count as one.
        std::string note;
    } cases[] = {
        {"a hidden first sheet", "h.xlsx", xlsx(workbookOf({{"Старое", "hidden", old}, {"Вопросы", "", forty}})), note},
        {"a very hidden one", "vh.xlsx", xlsx(workbookOf({{"Старое", "veryHidden", old}, {"Вопросы", "", forty}})), note},
        {"a hidden empty sheet", "e.xlsx", xlsx(workbookOf({{"Пусто", "hidden", ""}, {"Вопросы", "", forty}})), ""},
        {"a second sheet of notes", "n.xlsx", xlsx(workbookOf({{"Вопросы", "", forty}, {"Заметки", "", old}})), note},
        {"a second sheet of empty cells", "s.xlsx",
         xlsx(workbookOf({{"Вопросы", "", forty}, {"Лист2", "", "<row r=\"1\"><c r=\"A1\" s=\"0\"/></row>"}})), ""},
        {"a hidden first table", "h.ods", odsOf({{"Старое", odsRows({{"Старый вопрос", "а", "б", "в", "1"}})},
                                                 {"Вопросы", odsRows(fortyRows())}}, true), note},
        {"a second table of notes", "n.ods", odsOf({{"Вопросы", odsRows(fortyRows())}, {"Заметки", odsRows({{"x"}})}}, false), note},
        {"a second table without values", "e.ods", odsOf({{"Вопросы", odsRows(fortyRows())},
                                                          {"Лист2", "<table:table-row><table:table-cell/></table:table-row>"}}, false), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TableFileRead got = read(c.name, c.bytes);
        ASSERT_TRUE(got.ok()) << firstProblem(got);
        // Shows that the forty rows were read and not the sheet with "Старый вопрос".
        EXPECT_EQ(got.table.bank[1].QuestionText, "Вопрос 1");
        EXPECT_EQ(got.table.note, c.note);
    }

    // A name that could turn the line round or break it is quoted without its control characters.
    const TableFileRead odd = read("o.xlsx", xlsx(workbookOf({{"Старое", "hidden", old}, {"В&#x85;оп&#x202E;росы", "", forty}})));
    ASSERT_TRUE(odd.ok()) << firstProblem(odd);
    // U+0085 is a line break and U+202E reverses the direction of text; each is replaced by one
    // question mark in its place.
    EXPECT_EQ(odd.table.note, "взят лист «В?оп?росы» — первый видимый, в книге есть и другие листы с данными");
}

TEST_F(SheetValues, ACellGivenTwiceAndHalfASurrogatePairAreFaultsNamingTheCell)
{
    const std::string question = "<c r=\"A40\" t=\"inlineStr\"><is><t>Вопрос</t></is></c>";
    // Completes row 40 after the question: variants 1, 2 and 3 in B to D, and right variant 1 in
    // E.
    const std::string rest = "<c r=\"B40\"><v>1</v></c><c r=\"C40\"><v>2</v></c><c r=\"D40\"><v>3</v></c><c r=\"E40\"><v>1</v></c>";
    auto rows = fortyRows();
    rows.pop_back();
    // The first ten characters of question are <c r="A40", so the first case opens a second cell
    // A40 with other text. In the second case each row is sound by itself, and E40 repeats only
    // across two row elements with the number 40; the check must therefore span rows.
    const struct {
        const char* what;
        std::string sheetData;
        std::string message;
    } twice[] = {
        {"in one row", lastRow(question + question.substr(0, 10) + " t=\"inlineStr\"><is><t>Ещё</t></is></c>" + rest),
         "файл .xlsx повреждён или это не книга Excel: ячейка A40 записана в нём дважды"},
        {"in two rows of the same number", lastRow(question + rest) + "<row r=\"40\"><c r=\"E40\"><v>2</v></c></row>",
         "файл .xlsx повреждён или это не книга Excel: ячейка E40 записана в нём дважды"},
    };
    for (const auto& c : twice) {
        SCOPED_TRACE(c.what);
        const TableFileRead got = read("twice.xlsx", xlsx(xlsxParts(c.sheetData)));
        // The message speaks of a damaged file, yet it is expected among the problems, and as the
        // only one.
        ASSERT_EQ(got.table.problems.size(), 1u) << firstProblem(got);
        EXPECT_EQ(got.table.problems[0].message, c.message);
    }
    // _xHHHH_ in a shared string stands for one UTF-16 unit. D800 has no partner here, while D83D
    // and DE00 together make U+1F600.
    const std::string shared = "<si><t>Пол_xD800_овина</t></si><si><t>Цел_xD83D__xDE00_ая</t></si>";
    // The two shared strings have no reference and fall into A and B by order, so rest is used
    // only from C40 on; its B40 would otherwise be a cell given twice.
    const TableFileRead halves = read("half.xlsx", xlsx(xlsxParts(
        xlsxRows(rows) + "<row r=\"40\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c>" + rest.substr(rest.find("<c r=\"C40\"")) + "</row>",
        &shared)));
    ASSERT_EQ(halves.table.problems.size(), 2u) << firstProblem(halves);
    EXPECT_EQ(halves.table.problems[0].fault, Fault::Encoding);
    EXPECT_EQ(halves.table.problems[0].message, "строка 40, вопрос: в тексте половина суррогатной пары"
                                                " (_xD800_…_xDFFF_ без пары) — это не знак: исправьте текст");
    // Naming U+1F600 proves that the two escapes were joined into one character before the check
    // against Windows-1251; it is a different fault from the lone half.
    EXPECT_EQ(halves.table.problems[1].message, "строка 40, вариант 1: знак «😀» (U+1F600) нельзя записать в"
                                                " кодировке Windows-1251");
}

} // namespace
} // namespace banktable
