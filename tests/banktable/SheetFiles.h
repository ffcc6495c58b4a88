// Minimal .xlsx and .ods files made in memory, any part replaceable.
#pragma once

#include "StoredZip.h"
#include "Utf8.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sheetfiles {

// Builds small spreadsheet files as strings. For an .xlsx, xlsxParts fills a map from part name to
// XML, the caller may change any entry, inUtf16 may re-encode them all, and xlsx packs the map
// last; for an .ods, odsContent wraps table rows and ods packs the result. xlsxRows and odsRows
// write the same kind of rows for each format. Text goes into the XML unescaped, so callers must
// pass it already escaped, and may pass character references.
inline const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline const char* const kPackage = "http://schemas.openxmlformats.org/package/2006/relationships";

using Parts = std::map<std::string, std::string>;

// The parts of a workbook whose first sheet holds sheetData (and whose shared
// strings are sharedItems, when given).
inline Parts xlsxParts(const std::string& sheetData, const std::string* sharedItems = nullptr)
{
    Parts parts;
    parts["[Content_Types].xml"] = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    parts["_rels/.rels"] = std::string("<Relationships xmlns=\"") + kPackage + "\"><Relationship Id=\"rId1\" Type=\""
        + kRel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    // The r:id here must match an Id in xl/_rels/workbook.xml.rels, which leads from the tab to
    // sheet1.xml; changing one alone cuts the sheet off.
    parts["xl/workbook.xml"] = std::string("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel
        + "\"><sheets><sheet name=\"Лист1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    // rId2 is written even when sharedItems is null and its target is absent, so cells of type "s"
    // need sharedItems.
    parts["xl/_rels/workbook.xml.rels"] = std::string("<Relationships xmlns=\"") + kPackage
        + "\"><Relationship Id=\"rId1\" Type=\"" + kRel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        + "<Relationship Id=\"rId2\" Type=\"" + kRel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
    parts["xl/worksheets/sheet1.xml"] = std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>" + sheetData
        + "</sheetData></worksheet>";
    if (sharedItems != nullptr)
        parts["xl/sharedStrings.xml"] = std::string("<sst xmlns=\"") + kMain + "\">" + *sharedItems + "</sst>";
    return parts;
}

inline std::string xlsx(const Parts& parts)
{
    // The map sorts by name, so "[Content_Types].xml" comes first, then "_rels/.rels", then the
    // "xl/" parts.
    return storedzip::zip({parts.begin(), parts.end()});
}

inline std::string odsContent(const std::string& tableBody)
{
    // Only the office, table and text prefixes are declared; content that uses another, such as
    // style, must add its own declaration to the root.
    return "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
           " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
           " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
           "<table:table table:name=\"Лист1\">" + tableBody
        + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

inline std::string ods(const std::string& content)
{
    // OpenDocument wants mimetype as the first entry, so the entries are listed by hand: in a
    // Parts map "content.xml" would sort before it.
    return storedzip::zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

inline std::string repeated(const std::string& piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// UTF-8 text as UTF-16, as a program may write an XML part; a surrogate
// pair for characters past U+FFFF.
inline std::string utf16(const std::string& utf8, bool littleEndian = true, bool byteOrderMark = true)
{
    std::string out;
    const auto unit = [&](unsigned value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        // The braces make a string of exactly these two bytes; parentheses would mean a count and
        // a character. U+FEFF comes out as FF FE in little-endian order.
        out += littleEndian ? std::string{low, high} : std::string{high, low};
    };
    if (byteOrderMark)
        unit(0xFEFF);
    qb::Utf8Reader reader(utf8);
    while (!reader.atEnd()) {
        // A sequence that cannot be decoded becomes "?"; the loop ends only if next() moves on in
        // that case too.
        const char32_t c = reader.next().value_or(U'?');
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits give 0x3D and its lower ten 0x200, so
            // the pair is D83D DE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

// Every part of a workbook in UTF-16, saying so in its declaration.
inline Parts inUtf16(Parts parts, bool littleEndian = true, bool byteOrderMark = true)
{
    // The declaration is put in front of each part, so parts that already have one must not be
    // passed in. The map is a copy, and the caller's stays in UTF-8.
    for (auto& [name, xml] : parts)
        xml = utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + xml, littleEndian, byteOrderMark);
    return parts;
}

// Rows of xlsx sheet data: numbers as numbers, texts inline.
inline std::string xlsxRows(const std::vector<std::vector<std::string>>& rows, int firstRow = 1)
{
    std::string out;
    int r = firstRow;
    for (const auto& row : rows) {
        out += "<row r=\"" + std::to_string(r++) + "\">";
        for (const auto& value : row) {
            // Only plain digits count as a number: "40" does, while "-7", "0,5" and an empty value
            // become inline text. Cells carry no reference, so their order gives the column.
            const bool number = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
            out += number ? "<c><v>" + value + "</v></c>" : "<c t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
        }
        out += "</row>";
    }
    return out;
}

// Unlike xlsxRows, this writes digits as text too, and rows have no numbers: a row's place follows
// from the rows before it.
inline std::string odsRows(const std::vector<std::vector<std::string>>& rows)
{
    std::string out;
    for (const auto& row : rows) {
        out += "<table:table-row>";
        for (const auto& value : row)
            out += "<table:table-cell><text:p>" + value + "</text:p></table:table-cell>";
        out += "</table:table-row>";
    }
    return out;
}

// Forty rows a bank can be made of, "Вопрос N" with variants "а", "б", "в".
inline std::vector<std::vector<std::string>> fortyRows()
{
    std::vector<std::vector<std::string>> rows;
    // The last value is the number of the right variant, from 1 to 3: row 1 gets 2, row 2 gets 3,
    // row 3 gets 1, and row 40 gets 2.
    for (int n = 1; n <= 40; ++n)
        rows.push_back({"Вопрос " + std::to_string(n), "а", "б", "в", std::to_string(n % 3 + 1)});
    return rows;
}

} // namespace sheetfiles
