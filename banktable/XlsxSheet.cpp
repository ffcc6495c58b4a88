// Reads the first sheet of an .xlsx workbook: its relationships, shared strings and cells.
#include "XlsxSheet.h"

#include "BoundedXml.h"
#include "XmlAttribute.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace banktable {
namespace {

// Used alone, and as the beginning of longer messages that name a row or a cell.
const char* const kDamaged = "файл .xlsx повреждён или это не книга Excel";

struct Relationship {
    QString type;
    QString target; // a path inside the container
};

// Keeps the slash: "xl/workbook.xml" gives "xl/". Without a slash lastIndexOf is -1, so the result
// is empty, meaning the container's root.
QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A target is relative to the folder of the part that names it, or absolute.
QString resolve(const QString& folder, const QString& target)
{
    // Member names in the container have no leading slash, so "/xl/worksheets/sheet1.xml" loses
    // its own.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return folder + target;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part gives "_rels/.rels", the
// relationships of the whole package.
QString relationshipsOf(const QString& part)
{
    const QString folder = folderOf(part);
    return folder + QStringLiteral("_rels/") + part.mid(folder.size()) + QStringLiteral(".rels");
}

// One part's XML; nothing, with the reason in fault, when it is missing,
// damaged or too big.
std::optional<std::string> readPart(const ZipArchive& archive, const QString& part, std::string& fault,
                                    const char* tooBigMessage = nullptr)
{
    const std::string name = part.toStdString();
    bool tooBig = false;
    auto xmlText = archive.read(name, kMaxSheetXmlBytes, &tooBig);
    // A part over the limit gets the caller's message or, without one, a message naming the part;
    // any other failure counts as damage.
    if (!xmlText)
        fault = !tooBig ? kDamaged : tooBigMessage != nullptr ? tooBigMessage : partTooBigMessage(name);
    return xmlText;
}

// The ids of a part's relationships, or nothing when they cannot be read.
std::optional<std::map<QString, Relationship>> readRelationships(const ZipArchive& archive, const QString& part,
                                                                 std::string& fault)
{
    const auto xmlText = readPart(archive, relationshipsOf(part), fault);
    if (!xmlText)
        return std::nullopt;
    std::map<QString, Relationship> relationships;
    BoundedXml xml(*xmlText);
    while (xml.next()) {
        if (xml.isStart() && xml.name() == u"Relationship") {
            const auto attributes = xml.attributes();
            // Targets are resolved here, against the folder of the part that names them, so
            // callers get paths ready to look up. If an id is repeated, the later entry replaces
            // the earlier one.
            relationships[xmlAttribute(attributes, u"Id").toString()] = Relationship{
                xmlAttribute(attributes, u"Type").toString(),
                resolve(folderOf(part), xmlAttribute(attributes, u"Target").toString())};
        }
    }
    // The end of the loop alone does not tell a finished part from a broken one, so the fault is
    // asked for before the map is handed out.
    fault = xml.fault(kDamaged);
    if (!fault.empty())
        return std::nullopt;
    return relationships;
}

// Only the end of the type is compared, because the address before it differs between the
// transitional and strict forms of the format. If several match, the first in order of id wins,
// not the first in the file.
std::optional<QString> targetOfType(const std::map<QString, Relationship>& relationships, QStringView type)
{
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type.endsWith(type))
            return relationship.target;
    }
    return std::nullopt;
}

// Characters XML cannot carry are written as _xHHHH_ (a line break's CR, say).
QString decodeEscapes(const QString& text)
{
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escape takes seven characters, so i + 6 must still be inside the text. In "a_x000D_b"
        // the match starts at 1, yields a carriage return, and reading goes on at "b".
        if (text[i] == QLatin1Char('_') && i + 6 < text.size() && text[i + 1] == QLatin1Char('x')
            && text[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                // The loop's own step passes the seventh character. When the four characters are
                // not a hexadecimal number, the underscore is copied as it stands.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text can be shortened while it is gathered or again here, when it is measured in UTF-8
// bytes; cut records either. Escapes are decoded before measuring, so the cap applies to the final
// text.
SheetCell toCell(const CappedText& gathered, bool escaped)
{
    SheetCell cell;
    appendCapped(cell, (escaped ? decodeEscapes(gathered.text()) : gathered.text()).toStdString());
    cell.cut = cell.cut || gathered.cut();
    return cell;
}

// The text of a string item (<si> or <is>), from its start: its <t>, or the
// <t> of each of its rich-text runs; phonetic hints are not part of the text.
SheetCell readStringItem(BoundedXml& xml)
{
    // An end tag is seen with the depth already lowered. For an item at depth 2, its <t> sets
    // textDepth to 3, the end of <t> shows 2 and resets it, and the end of the item shows 1 and
    // stops the loop.
    const int itemDepth = xml.depth();
    CappedText text;
    int textDepth = 0; // of the <t> being read; 0 outside one
    while (xml.next()) {
        if (xml.isStart() && textDepth == 0) {
            // A run <r> is entered, so that its <t> comes up in this same loop. Other elements are
            // skipped whole, or the <t> inside a phonetic hint would be added to the text.
            if (xml.name() == u"t")
                textDepth = xml.depth();
            else if (xml.name() != u"r")
                xml.skipElement();
        } else if (xml.isEnd()) {
            if (xml.depth() < itemDepth)
                break;
            if (xml.depth() < textDepth)
                textDepth = 0;
        } else if (xml.isText() && textDepth != 0) {
            text.append(xml.text());
        }
    }
    return toCell(text, true);
}

// The text inside the current element, its children's too.
CappedText readElementText(BoundedXml& xml)
{
    // The same depth rule as in readStringItem: the loop stops at the end tag that drops below the
    // depth of the starting element, leaving the reader just past it.
    const int depth = xml.depth();
    CappedText text;
    while (xml.next() && !(xml.isEnd() && xml.depth() < depth)) {
        if (xml.isText())
            text.append(xml.text());
    }
    return text;
}

// An empty list and nothing mean different things: the first is a workbook without shared strings,
// the second a failure with its reason in fault.
std::optional<std::vector<SheetCell>> readSharedStrings(const ZipArchive& archive, const std::optional<QString>& part,
                                                        std::string& fault)
{
    std::vector<SheetCell> strings;
    if (!part || !archive.contains(part->toStdString()))
        return strings; // a workbook of numbers only has none
    const auto xmlText = readPart(archive, *part, fault);
    if (!xmlText)
        return std::nullopt;
    BoundedXml xml(*xmlText);
    while (xml.next()) {
        // Cells refer to these strings by position, so an empty item is stored too; leaving it out
        // would shift all the later ones.
        if (xml.isStart() && xml.name() == u"si")
            strings.push_back(readStringItem(xml));
    }
    fault = xml.fault(kDamaged);
    if (!fault.empty())
        return std::nullopt;
    return strings;
}

// "C12" -> 2 (column C); -1 for a reference without letters, and
// kMaxSheetColumn for one past the last column.
long long columnOfReference(QStringView reference)
{
    long long column = 0;
    qsizetype i = 0;
    for (; i < reference.size(); ++i) {
        const QChar c = reference[i].toUpper();
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        // Letters count from 1, as there is no zero digit: in "AB12", A gives 1, B gives 1 × 26 +
        // 2 = 28, and the result is 27. "XFD" reaches exactly 16384 and gives 16383, the last
        // column.
        column = column * 26 + (c.unicode() - 'A' + 1);
        // Returning at once also keeps a long run of letters from overflowing column.
        if (column > kMaxSheetColumn)
            return kMaxSheetColumn;
    }
    return i == 0 ? -1 : column - 1;
}

// The first sheet of the workbook, in the order of its <sheets>.
std::optional<QString> firstSheetId(const ZipArchive& archive, const QString& workbook, std::string& fault)
{
    const auto xmlText = readPart(archive, workbook, fault);
    if (!xmlText)
        return std::nullopt;
    BoundedXml xml(*xmlText);
    while (xml.next()) {
        if (xml.isStart() && xml.name() == u"sheet") {
            for (const auto& attribute : xml.attributes()) {
                // The prefix may be any, so the attribute is recognised by its local name and the
                // end of its namespace; a plain id from elsewhere is not taken.
                if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"/relationships"))
                    return attribute.value().toString();
            }
            // Only the first sheet counts: if it has no relationship id, the next one is not
            // tried.
            break;
        }
    }
    fault = xml.fault(kDamaged);
    // Well-formed XML without a usable sheet leaves no fault of its own, and the caller needs a
    // reason along with the empty result.
    if (fault.empty())
        fault = kDamaged;
    return std::nullopt;
}

// The text comes from the file and may be of any length, so a message shows at most 20 characters
// of it, with an ellipsis for the rest.
std::string quotedReference(QStringView reference)
{
    return "«" + reference.left(20).toString().toStdString() + (reference.size() > 20 ? "…»" : "»");
}

// Turns the XML of one sheet into rows: read() finds the rows, readRow() places the cells, and
// readCell() gives their content to the builder. Both constructor arguments are kept by reference
// and must outlive the reader. It serves for one read(), which moves the rows out.
class SheetReader {
public:
    SheetReader(BoundedXml& xml, const std::vector<SheetCell>& sharedStrings)
        : xml_(xml), sharedStrings_(sharedStrings)
    {
    }

    SheetRead read()
    {
        // Reading stops at a fault in the sheet's structure, at a limit of the builder, or at the
        // end of the XML, so a sheet with too many rows is not read to its end.
        while (fault_.empty() && rows_.fault().empty() && xml_.next()) {
            if (xml_.isStart() && xml_.name() == u"row")
                readRow();
        }
        // The first reason found is kept: structure, then limits, then the XML itself. With any
        // fault the rows gathered so far are withheld, so a partial sheet is not mistaken for a
        // whole one.
        if (fault_.empty())
            fault_ = rows_.fault();
        if (fault_.empty())
            fault_ = xml_.fault(kDamaged);
        return fault_.empty() ? SheetRead{rows_.take(), {}} : SheetRead{{}, fault_};
    }

private:
    void readRow()
    {
        const QStringView number = xmlAttribute(xml_.attributes(), u"r");
        // A row without a number follows the one before it: after row 5 it is row 6, and at the
        // start of the sheet it is row 1.
        if (number.isEmpty()) {
            ++rowNumber_;
        } else {
            bool ok = false;
            rowNumber_ = number.toLongLong(&ok);
            // Zero is outside the sheet, so an unreadable number is refused by the range check
            // below and quoted in its message.
            if (!ok)
                rowNumber_ = 0;
        }
        if (rowNumber_ < 1 || rowNumber_ > kMaxSheetRow) {
            fault_ = std::string(kDamaged) + ": строка "
                + (number.isEmpty() ? "после " + std::to_string(kMaxSheetRow) + "-й" : quotedReference(number))
                + " за пределами листа (строки 1–" + std::to_string(kMaxSheetRow) + ")";
            return;
        }
        const int rowDepth = xml_.depth();
        long long column = -1;
        while (fault_.empty() && xml_.nextChild(rowDepth)) {
            if (xml_.name() != u"c") {
                xml_.skipElement();
                continue;
            }
            const auto attributes = xml_.attributes();
            const QStringView reference = xmlAttribute(attributes, u"r");
            const long long referenced = columnOfReference(reference);
            // A cell without a usable reference stands right after the previous one: A1, C1 and
            // then a bare cell give columns 0, 2 and 3.
            column = referenced >= 0 ? referenced : column + 1;
            // Checked here because the builder would quietly fold such a column into its last one.
            // Columns 64 to 16383 do exist in a sheet and are left to that folding.
            if (column >= kMaxSheetColumn) {
                fault_ = std::string(kDamaged) + ": ячейка "
                    + (referenced >= 0 ? quotedReference(reference) : "после столбца XFD")
                    + " за пределами листа (столбцы A–XFD)";
                return;
            }
            readCell(column, attributes);
        }
        // Also called for a row without cells, which the builder skips. After a fault in a cell
        // the row may be incomplete, but read() then returns no rows.
        rows_.endRow(rowNumber_);
    }

    void readCell(long long column, const QXmlStreamAttributes& attributes)
    {
        const int cellDepth = xml_.depth();
        const QStringView type = xmlAttribute(attributes, u"t");
        bool formula = false;
        SheetCell cell;
        // Kept beside cell because for a shared string it holds an index, not the text to show.
        CappedText value;
        while (xml_.nextChild(cellDepth)) {
            if (xml_.name() == u"v") {
                value = readElementText(xml_);
                // The _xHHHH_ escapes are decoded only in string items; a plain value is taken as
                // written.
                cell = toCell(value, false);
            } else if (xml_.name() == u"is") {
                cell = readStringItem(xml_);
            } else {
                // Only the presence of a formula matters, so its own text is skipped and does not
                // reach the cell.
                formula = formula || xml_.name() == u"f";
                xml_.skipElement();
            }
        }
        // A formula saved without a result has no index to look up, even if its type says shared
        // string; it goes on to be marked below. An empty value without a formula fails as a
        // number and is reported.
        if (type == u"s" && !(formula && value.text().isEmpty())) {
            bool ok = false;
            const auto index = value.text().trimmed().toULongLong(&ok);
            // Indexes start at 0, so with 3 strings index 2 is the last one accepted.
            if (!ok || index >= sharedStrings_.size()) {
                fault_ = std::string(kDamaged) + ": строка " + std::to_string(rowNumber_)
                    + " ссылается на общую строку " + quotedReference(value.text()) + ", а их в файле "
                    + std::to_string(sharedStrings_.size());
                return;
            }
            rows_.cell(column, sharedStrings_[index]);
            return;
        }
        // A formula with a saved result, such as 5, is treated like a typed value; the mark is
        // only for one that left no text.
        cell.formulaWithoutValue = formula && cell.text.empty();
        rows_.cell(column, cell);
    }

    BoundedXml& xml_;
    const std::vector<SheetCell>& sharedStrings_;
    SheetRowsBuilder rows_;
    // Number of the row being read, 0 before the first; the next unnumbered row is counted from
    // it, and messages about cells name it.
    long long rowNumber_ = 0;
    std::string fault_;
};

SheetRead failed(std::string fault)
{
    return SheetRead{{}, std::move(fault)};
}

} // namespace

// Follows the chain of references through the container: package, workbook, id of the first sheet,
// then the sheet's own part. Each step needs the result of an earlier one, and the first failure
// ends the reading with its reason.
SheetRead readXlsxSheet(const ZipArchive& archive)
{
    std::string fault;
    const auto packageParts = readRelationships(archive, QString(), fault);
    if (!packageParts)
        return failed(fault);
    // The usual place of the workbook is tried when the package does not name one.
    const QString workbook = targetOfType(*packageParts, u"/officeDocument").value_or(QStringLiteral("xl/workbook.xml"));
    const auto workbookParts = readRelationships(archive, workbook, fault);
    if (!workbookParts)
        return failed(fault);
    const auto sheetId = firstSheetId(archive, workbook, fault);
    if (!sheetId)
        return failed(fault);
    // This check also guards the at() below, which would throw for an unknown id.
    if (workbookParts->count(*sheetId) == 0)
        return failed(kDamaged);
    // Read before the sheet, because cells are resolved against this list as they are met.
    const auto sharedStrings = readSharedStrings(archive, targetOfType(*workbookParts, u"/sharedStrings"), fault);
    if (!sharedStrings)
        return failed(fault);

    const auto sheetText = readPart(archive, workbookParts->at(*sheetId).target, fault, kSheetTooBigMessage);
    if (!sheetText)
        return failed(fault);
    // The reader works on local data: sheetText and sharedStrings both live until read() has
    // returned its own rows.
    BoundedXml xml(*sheetText);
    return SheetReader(xml, *sharedStrings).read();
}

} // namespace banktable
