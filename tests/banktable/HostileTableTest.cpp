// Tables made to defeat a reader — deep nesting, repeats, entity fan-out,
// folded columns, huge strings, broken encodings, extreme row numbers — each
// read under a memory and a time limit where the system sets them, and
// refused with its message.
#include "LimitedRead.h"
#include "ScratchFolderTest.h"
#include "SheetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace banktable {
namespace {

namespace fs = std::filesystem;
using namespace sheetfiles;

// Opens and closes the same number of times, so the tags balance and depth alone is what the
// reader has to refuse.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, std::size_t depth)
{
    return repeated(open, depth) + inner + repeated(close, depth);
}

// Each of the workbook's parts nested 60,000 deep in turn.
Parts deepInPart(const std::string& part)
{
    // Passed along so that the workbook has a shared strings part for the case that nests into it.
    const std::string shared = "<si><t>x</t></si>";
    Parts parts = xlsxParts(xlsxRows(fortyRows()), &shared);
    std::string& xml = parts[part];
    xml.insert(xml.find('>') + 1, nested("<x>", "", "</x>", 60000)); // before what the reader looks for
    return parts;
}

// One file to be refused: what labels the case in a failure, name is the file written to the
// scratch folder, and message is a piece of the refusal expected, not the whole of it.
struct Hostile {
    const char* what;
    std::string name;
    std::string bytes;
    std::string message;
};

// The tests below build their files in memory and hand them to expectRefused as one list; a case
// that fails does not stop the ones after it.
class HostileTable : public testpaths::ScratchFolderTest {
protected:
    void expectRefused(const std::vector<Hostile>& cases) const
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // The bytes go through a real file, since the read under limits takes what write
            // returns for it.
            const LimitedRead read = readLimited(write(c.name, c.bytes));
            // Cut to 2000 bytes, because a table that was wrongly accepted could make the outcome
            // very long.
            EXPECT_NE(read.outcome.find(c.message), std::string::npos) << read.outcome.substr(0, 2000);
            // Removed straight away, so that the large files of one list do not pile up.
            fs::remove(at(c.name));
        }
    }

};

TEST_F(HostileTable, DeepNestingAndEntitiesInEachPart)
{
    // A few hundred kilobytes of references that would grow to 100,000 * 10,000 characters, a
    // billion, if the entity were expanded.
    Parts entityParts = xlsxParts("<row><c t=\"inlineStr\"><is><t>" + repeated("&e;", 100000) + "</t></is></c></row>");
    // The declaration goes to the front of the sheet; the refusal expected names the DTD itself,
    // so nothing needs to be expanded first.
    entityParts["xl/worksheets/sheet1.xml"].insert(0, "<!DOCTYPE w [<!ENTITY e \"" + std::string(10000, 'e') + "\">]>");
    // The first five cases nest into one part each, so a depth check left out for any of these
    // parts shows up under its own label.
    expectRefused({
        {"deep package relationships", "a.xlsx", xlsx(deepInPart("_rels/.rels")), "вложены глубже ста уровней"},
        {"deep workbook", "b.xlsx", xlsx(deepInPart("xl/workbook.xml")), "вложены глубже ста уровней"},
        {"deep workbook relationships", "c.xlsx", xlsx(deepInPart("xl/_rels/workbook.xml.rels")), "вложены глубже"},
        {"deep shared strings", "d.xlsx", xlsx(deepInPart("xl/sharedStrings.xml")), "вложены глубже"},
        {"deep sheet", "e.xlsx", xlsx(deepInPart("xl/worksheets/sheet1.xml")), "вложены глубже"},
        {"deep rich-text runs", "f.xlsx",
         xlsx(xlsxParts("<row><c t=\"inlineStr\"><is>" + nested("<r>", "<t>x</t>", "</r>", 60000) + "</is></c></row>")),
         "вложены глубже"},
        {"deep row groups", "g.ods",
         ods(odsContent(nested("<table:table-row-group>", "", "</table:table-row-group>", 100000))), "вложены глубже"},
        {"deep spans", "h.ods",
         ods(odsContent("<table:table-row><table:table-cell><text:p>"
                        + nested("<text:span>", "x", "</text:span>", 100000) + "</text:p></table:table-cell></table:table-row>")),
         "вложены глубже"},
        {"entity fan-out", "i.xlsx", xlsx(entityParts), "(DTD)"},
    });
}

TEST_F(HostileTable, RepeatsFoldsAndHugeStrings)
{
    const std::string big(5000, 'x');
    // One mebibyte, small enough to be unpacked; the 200,000 cells that refer to it are what makes
    // the text too long.
    const std::string bigShared = "<si><t>" + std::string(1u << 20, 'y') + "</t></si>";
    const std::string hugeShared = "<si><t>" + std::string(10u << 20, 'y') + "</t></si>";
    // Five bytes each make 8,000,000, and the refusal expected is for the number of strings, not
    // for the size of the unpacked part.
    const std::string manyShared = repeated("<si/>", 1600000);
    const auto manyMembers = [] {
        std::vector<std::pair<std::string, std::string>> members;
        for (int i = 0; i < 150000; ++i)
            members.emplace_back(std::to_string(i), "");
        return storedzip::zip(members);
    };
    Parts loneSurrogate = xlsxParts(xlsxRows(fortyRows()));
    std::string& sheet = loneSurrogate["xl/worksheets/sheet1.xml"];
    // The euro sign, U+20AC, is put in as a marker: in UTF-16 with the low byte first it becomes
    // AC 20, which the next line looks for.
    sheet = utf16(sheet.insert(sheet.find("Вопрос 7"), "\xE2\x82\xAC"));
    // 00 D8 is U+D800, the first half of a pair, and the «В» after it is no second half. The
    // length 2 is needed because of the zero byte.
    sheet.replace(sheet.find("\xAC\x20"), 2, std::string("\x00\xD8", 2)); // the euro sign made half a pair
    std::string attributes;
    // The names are numbered because XML forbids the same attribute twice in an element, which
    // would be a different fault.
    for (int i = 0; i < 200000; ++i)
        attributes += " a" + std::to_string(i) + "=\"\"";
    // Some sizes behind the limits: the repeated cell stands for 1,048,576 * 16,384 cells, about
    // 17 billion, of 5,000 bytes each; the repeated spaces come to 100 million against a limit of
    // 2048 bytes for a text. The namespace cases stop at 90 levels, below the hundred at which
    // nesting is refused, so the 180 declarations have to be what is caught.
    expectRefused({
        {"a big cell repeated across and down", "j.ods",
         ods(odsContent("<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell"
                        " table:number-columns-repeated=\"16384\"><text:p>" + big
                        + "</text:p></table:table-cell></table:table-row>")),
         "больше 1 МБ текста"},
        {"spaces repeated", "k.ods",
         ods(odsContent("<table:table-row><table:table-cell><text:p>а" + repeated("<text:s text:c=\"1000\"/>", 100000)
                        + "</text:p></table:table-cell></table:table-row>")),
         "вопрос: текст длиннее 2048 байт"},
        {"many cells folded into the last column", "l.xlsx",
         xlsx(xlsxParts("<row>" + repeated("<c r=\"XFD1\"><v>12345</v></c>", 100000) + "</row>")), "столбцов 64"},
        {"big cells folded", "m.xlsx",
         xlsx(xlsxParts("<row>" + repeated("<c t=\"inlineStr\"><is><t>" + big + "</t></is></c>", 1000) + "</row>")),
         "столбцов 64"},
        {"a huge shared strings part", "n.xlsx", xlsx(xlsxParts("", &hugeShared)),
         "часть «xl/sharedStrings.xml» файла распаковывается больше чем в 8 МБ"},
        {"a big shared string referenced again and again", "o.xlsx",
         xlsx(xlsxParts(repeated("<row>" + repeated("<c t=\"s\"><v>0</v></c>", 5) + "</row>", 40000), &bigShared)),
         "больше 1 МБ текста"},
        {"shared strings by the million", "sst.xlsx", xlsx(xlsxParts("", &manyShared)),
         "больше 100 000 общих строк текста"},
        {"a container of many members", "members.xlsx", manyMembers(), "в файле таблицы больше 10 000 частей"},
        {"empty cells by the hundred thousand, a row each", "cells.xlsx",
         xlsx(xlsxParts(repeated("<row><c/></row>", 300000))), "на листе больше 250 000 ячеек"},
        {"an element with many attributes", "many.xlsx", xlsx(xlsxParts("<row" + attributes + "><c><v>1</v></c></row>")),
         "элемент с сотнями атрибутов"},
        {"namespaces declared level after level", "spaces.xlsx",
         xlsx(xlsxParts(nested("<x xmlns:a=\"u\" xmlns:b=\"v\">", "", "</x>", 90))), "сотнями атрибутов или пространств имён"},
        // The same in UTF-16, which a check of the bytes alone would not see.
        {"many attributes in UTF-16", "many16.xlsx", xlsx(inUtf16(xlsxParts("<row" + attributes + "><c><v>1</v></c></row>"))),
         "элемент с сотнями атрибутов"},
        {"namespaces level after level in UTF-16 big-endian, every part", "spaces16.xlsx",
         xlsx(inUtf16(xlsxParts(nested("<x xmlns:a=\"u\" xmlns:b=\"v\">", "", "</x>", 90)), false, false)),
         "сотнями атрибутов или пространств имён"},
        {"a lone surrogate in a UTF-16 part", "lone.xlsx", xlsx(loneSurrogate), "текст XML в файле повреждён"},
    });
}

TEST_F(HostileTable, ReferencesOutOfRange)
{
    // XFD is column 24 * 676 + 6 * 26 + 4 = 16,384, so 16,385 cells without a reference run one
    // past it, and XFE is the first reference too far. A row without a number follows the one
    // before it: after 1048576 it would be 1048577. The number 9223372036854775807 is the largest
    // signed 64-bit value, so counting one on from it would overflow; it has to be refused where
    // it stands.
    expectRefused({
        {"cells past the last column", "l2.xlsx", xlsx(xlsxParts("<row>" + repeated("<c><v>1</v></c>", 16385) + "</row>")),
         "ячейка после столбца XFD за пределами листа"},
        {"a shared string that is not there", "p.xlsx", xlsx(xlsxParts("<row><c t=\"s\"><v>7</v></c></row>")),
         "ссылается на общую строку «7», а их в файле 0"},
        {"the last row number, then a row without one", "q.xlsx",
         xlsx(xlsxParts("<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>")),
         "строка после 1048576-й за пределами листа"},
        {"a row number past any integer", "r.xlsx",
         xlsx(xlsxParts("<row r=\"9223372036854775807\"><c><v>1</v></c></row><row><c><v>2</v></c></row>")),
         "строка «9223372036854775807» за пределами листа"},
        {"a row number of zero", "s.xlsx", xlsx(xlsxParts("<row r=\"0\"><c><v>1</v></c></row>")), "строка «0» за пределами"},
        {"a column past XFD", "t.xlsx", xlsx(xlsxParts("<row><c r=\"XFE1\"><v>1</v></c></row>")),
         "ячейка «XFE1» за пределами листа"},
        {"a column reference past any integer", "u.xlsx",
         xlsx(xlsxParts("<row><c r=\"ZZZZZZZZZZZZZZZZZZZZ1\"><v>1</v></c></row>")), "за пределами листа (столбцы A–XFD)"},
    });
}

TEST_F(HostileTable, TextsEncodingsAndControlCharacters)
{
    std::string fortyCsv;
    for (const auto& row : fortyRows())
        fortyCsv += row[0] + ";" + row[1] + ";" + row[2] + ";" + row[3] + ";" + row[4] + "\n";
    auto withLine = [&](int line, const std::string& text) {
        std::string table = fortyCsv;
        std::size_t at = 0;
        for (int i = 1; i < line; ++i)
            at = table.find('\n', at) + 1;
        return table.replace(at, table.find('\n', at) - at, text);
    };
    // Blank lines and rows of separators bring a count of 0 questions, while rows with text stop
    // at 1000. The row with 0x92 is the one broken line in a table without a byte order mark, and
    // it must still be named as bad UTF-8. Control characters are refused whether they come
    // escaped (_x0000_), as a raw byte or as U+0085, which lies above ASCII.
    expectRefused({
        {"a NUL escaped in a text", "v.xlsx",
         xlsx(xlsxParts(xlsxRows({{"Н_x0000_оль", "а", "б", "в", "1"}}))), "строка 1, вопрос: управляющий знак U+0000"},
        {"empty lines", "w.csv", std::string(1u << 20, '\n'), "вопросов в таблице: 0"},
        {"a line each", "x.csv", repeated("x\n", 500000), "больше 1000 заполненных строк"},
        {"separators only", "y.csv", std::string(1u << 20, ';'), "вопросов в таблице: 0"},
        {"unclosed quotes", "z.csv", repeated("\"a;", 300000), "столбцов"},
        {"one bad byte in UTF-8", "bad.csv", withLine(7, "\x92опрос 7;а;б;в;2"),
         "строка 7: байт 1 строки (0x92) — не знак UTF-8"},
        {"a control character", "control.csv", withLine(3, "Вопрос\x01;а;б;в;2"),
         "строка 3, вопрос: управляющий знак U+0001"},
        {"a control character in a cell of a sheet", "control.ods",
         ods(odsContent(odsRows({{"а", "б\u0085", "в", "г", "1"}}))), "строка 1, вариант 1: управляющий знак U+0085"},
    });
}

} // namespace
} // namespace banktable
