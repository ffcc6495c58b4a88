// Reads the first visible sheet of an .xlsx workbook: its relationships, shared strings and cells.
#include "XlsxSheet.h"

#include "BoundedXml.h"
#include "XmlAttribute.h"

#include "NumberFormat.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace banktable {
namespace {

// Turns an opened .xlsx container into rows of cell text by following relationships from the
// package to the workbook, and from there to the shared strings, styles and chosen sheet. The
// helpers hand back nothing and put a message in fault when a part cannot be used, and
// readXlsxSheet stops at the first such failure. Shared strings and cell formats are loaded before
// the sheet, because its cells refer to both by index. SheetReader then walks the rows, checks
// positions and passes the cells to a SheetRowsBuilder. Unpacking counts towards one budget kept
// by the archive, so the other sheets are looked into last, just to decide on a note.
const char* const kDamaged = "файл .xlsx повреждён или это не книга Excel";
// Sheets and cell styles kept from a workbook at most; Excel's own limits
// are some thousands of styles, and a bank needs one sheet.
constexpr std::size_t kMaxSheetsListed = 1000;
// Bounds both the custom format codes and the style list. A cell whose style index lies past the
// kept list is shown as "General".
constexpr std::size_t kMaxCellFormats = 65536;

// One entry of a .rels part, stored under its Id by readRelationships.
struct Relationship {
    QString type;
    QString target; // a path inside the container
};

// Keeps the trailing slash: "xl/workbook.xml" gives "xl/". Without a slash lastIndexOf returns -1,
// so left(0) gives an empty folder, the container's root.
QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A target is relative to the folder of the part that names it, or absolute.
QString resolve(const QString& folder, const QString& target)
{
    // Member names in the container have no leading slash, so "/xl/styles.xml" becomes
    // "xl/styles.xml".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return folder + target;
}

// Builds the path of the part that lists another part's relationships: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels". An empty part gives "_rels/.rels", the list of the package itself,
// which is where readXlsxSheet starts.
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
    // What remains of the budget for the whole workbook. The inner min keeps the unsigned
    // subtraction from wrapping round should more than the budget already be unpacked.
    const std::size_t left = kMaxWorkbookXmlBytes - std::min(archive.unpacked(), kMaxWorkbookXmlBytes);
    bool tooBig = false;
    auto xmlText = archive.read(name, std::min(kMaxSheetXmlBytes, left), &tooBig);
    if (!xmlText) {
        // The order of the cases picks the reason. A failure that is not about size means damage;
        // a remaining budget below the limit for one part means the parts together are too big;
        // otherwise this part alone is, and the caller's own message goes before the general one.
        fault = !tooBig                     ? kDamaged
            : left < kMaxSheetXmlBytes      ? partsTooBigMessage()
            : tooBigMessage != nullptr      ? tooBigMessage
                                            : partTooBigMessage(name);
    }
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
            // Targets are resolved here, so the callers get container paths they can read
            // directly. If an Id is repeated, the later entry replaces the earlier one.
            relationships[xmlAttribute(attributes, u"Id").toString()] = Relationship{
                xmlAttribute(attributes, u"Type").toString(),
                resolve(folderOf(part), xmlAttribute(attributes, u"Target").toString())};
        }
    }
    // The loop's end alone does not tell a finished document from a broken one, so the fault is
    // asked for afterwards and a partly filled map is not handed out.
    fault = xml.fault(kDamaged);
    if (!fault.empty())
        return std::nullopt;
    return relationships;
}

// Matches just the end of the type, since the transitional and strict forms of the format use
// different URIs with the same last segment. If several entries match, the first in the map's
// order of ids wins, and that order is by text: "rId10" comes before "rId2".
std::optional<QString> targetOfType(const std::map<QString, Relationship>& relationships, QStringView type)
{
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type.endsWith(type))
            return relationship.target;
    }
    return std::nullopt;
}

// The UTF-16 unit of an escape _xHHHH_ at i, if there is one.
std::optional<char16_t> escapeAt(const QString& text, qsizetype i)
{
    // An escape takes seven characters, so the one at i + 6 must exist. In "_x000D_" with i = 0
    // that is the closing underscore at 6.
    if (text[i] != QLatin1Char('_') || i + 6 >= text.size() || text[i + 1] != QLatin1Char('x')
        || text[i + 6] != QLatin1Char('_'))
        return std::nullopt;
    bool ok = false;
    const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
    // Four characters that are not a hexadecimal number make no escape, so "_xZZZZ_" stays as it
    // is written.
    return ok ? std::optional<char16_t>(code) : std::nullopt;
}

// Characters XML cannot carry are written as _xHHHH_ (a line break's CR,
// say), and a character past U+FFFF as its two halves. Half a pair without
// the other is no character: it becomes U+FFFD and the cell is marked.
QString decodeEscapes(const QString& text, bool& loneSurrogate)
{
    // Text without the opening "_x" cannot hold an escape and is returned without the scan.
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto code = escapeAt(text, i);
        if (!code) {
            out += text[i];
            continue;
        }
        // Moves to the closing underscore; the loop's own step then goes past it. Output is not
        // scanned again, so "_x005F_x000D_" gives a plain "_x000D_": the first escape is the
        // underscore, and "x000D_" follows as ordinary text.
        i += 6;
        if (QChar::isHighSurrogate(*code)) {
            // A high half counts only if the very next characters are an escape holding a low
            // half. If they are some other escape, it is left for the next turn of the loop.
            const auto low = i + 1 < text.size() ? escapeAt(text, i + 1) : std::nullopt;
            if (low && QChar::isLowSurrogate(*low)) {
                out += QChar(*code);
                out += QChar(*low);
                // Moves from the closing underscore of the first escape to that of the second. In
                // "_xD83D__xDE00_" i goes 0, 6, 13, and the loop continues at 14.
                i += 7;
                continue;
            }
        }
        // Reached by a high half without its partner and by a low half that no high half came
        // before.
        if (QChar::isSurrogate(*code)) {
            loneSurrogate = true;
            out += QChar(QChar::ReplacementCharacter);
            continue;
        }
        out += QChar(*code);
    }
    return out;
}

// Makes a cell of gathered text; escaped says whether _xHHHH_ sequences are to be decoded, which
// is done for string items but not for the content of <v>.
SheetCell toCell(const CappedText& gathered, bool escaped)
{
    SheetCell cell;
    appendCapped(cell, (escaped ? decodeEscapes(gathered.text(), cell.loneSurrogate) : gathered.text()).toStdString());
    // Text may already have been cut while it was gathered, so that mark is added to whatever the
    // cell has after the append.
    cell.cut = cell.cut || gathered.cut();
    return cell;
}

// The text of a string item (<si> or <is>), from its start: its <t>, or the
// <t> of each of its rich-text runs; phonetic hints are not part of the text.
SheetCell readStringItem(BoundedXml& xml)
{
    // The reader must stand on the item's start tag. An end tag reports the depth after closing,
    // so a depth below this one is the item's own end.
    const int itemDepth = xml.depth();
    CappedText text;
    int textDepth = 0; // of the <t> being read; 0 outside one
    while (xml.next()) {
        if (xml.isStart() && textDepth == 0) {
            // Only <t> and <r> are entered. Other elements, such as run properties and phonetic
            // runs, are skipped whole, so a <t> inside a phonetic run is not picked up.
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
    // Works by the same depth rule as readStringItem: the reader must be on the start tag, and is
    // left on the matching end tag.
    const int depth = xml.depth();
    CappedText text;
    while (xml.next() && !(xml.isEnd() && xml.depth() < depth)) {
        if (xml.isText())
            text.append(xml.text());
    }
    return text;
}

// Cells name a shared string by its place in the list, so the result must keep the order of the
// <si> items.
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
        if (!xml.isStart() || xml.name() != u"si")
            continue;
        // Tested before the next item is read, so the list does not grow past the limit.
        if (strings.size() == kMaxSharedStrings) {
            fault = "в файле таблицы больше " + groupedCount(kMaxSharedStrings)
                + " общих строк текста — это не таблица вопросов";
            return std::nullopt;
        }
        // An empty item is stored too; leaving it out would shift the index of the strings after
        // it.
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
        // Letters are digits from 1 to 26 with no zero. For "AB" the value goes 1, then 1 * 26 + 2
        // = 28, and the result is 27.
        column = column * 26 + (c.unicode() - 'A' + 1);
        // Checked at each letter, so a long run of letters cannot overflow. The value returned is
        // the first one that readRow refuses.
        if (column > kMaxSheetColumn)
            return kMaxSheetColumn;
    }
    return i == 0 ? -1 : column - 1;
}

// One tab of the workbook. The id leads to the sheet's part through the workbook's relationships.
struct SheetEntry {
    QString name;
    QString id; // of its relationship
    bool hidden = false;
};

// What readXlsxSheet needs from the workbook part: which sheets there are, and the day count that
// dates in cells rely on.
struct Workbook {
    std::vector<SheetEntry> sheets; // in the order of the tabs
    DateSystem dates = DateSystem::From1900;
};

// The sheets of the workbook, in the order of its <sheets>, and how it counts days.
std::optional<Workbook> readWorkbook(const ZipArchive& archive, const QString& workbookPart, std::string& fault)
{
    const auto xmlText = readPart(archive, workbookPart, fault);
    if (!xmlText)
        return std::nullopt;
    Workbook workbook;
    BoundedXml xml(*xmlText);
    while (xml.next()) {
        if (!xml.isStart())
            continue;
        if (xml.name() == u"workbookPr") {
            const QStringView date1904 = xmlAttribute(xml.attributes(), u"date1904");
            // XML allows a true value to be written either way.
            if (date1904 == u"1" || date1904 == u"true")
                workbook.dates = DateSystem::From1904;
        } else if (xml.name() == u"sheet" && workbook.sheets.size() < kMaxSheetsListed) {
            SheetEntry sheet;
            for (const auto& attribute : xml.attributes()) {
                // The id is recognised by its namespace as well as its local name, so the prefix
                // may vary, while an "id" from another namespace is not mistaken for the link to
                // the sheet.
                if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"/relationships"))
                    sheet.id = attribute.value().toString();
            }
            const QStringView state = xmlAttribute(xml.attributes(), u"state");
            sheet.hidden = state == u"hidden" || state == u"veryHidden";
            sheet.name = xmlAttribute(xml.attributes(), u"name").left(200).toString();
            // A sheet without an id cannot be traced to a part, so it is left out of the choice.
            if (!sheet.id.isEmpty())
                workbook.sheets.push_back(std::move(sheet));
        }
    }
    fault = xml.fault(kDamaged);
    // A workbook without a usable sheet is refused here, which lets readXlsxSheet take front() of
    // the list.
    if (fault.empty() && workbook.sheets.empty())
        fault = kDamaged;
    if (!fault.empty())
        return std::nullopt;
    return workbook;
}

// The format code of each cell style, by its index in <cellXfs>; nothing
// for a built-in format that depends on the program's language.
using CellFormats = std::vector<std::optional<std::string>>;

// Gathers custom codes from <numFmt> first and then resolves each <xf> against them, relying on
// the format's order of elements, where <numFmts> precedes <cellXfs>.
std::optional<CellFormats> readCellFormats(const ZipArchive& archive, const std::optional<QString>& part,
                                           std::string& fault)
{
    CellFormats formats;
    if (!part || !archive.contains(part->toStdString()))
        return formats; // every cell "General"
    const auto xmlText = readPart(archive, *part, fault);
    if (!xmlText)
        return std::nullopt;
    std::map<int, std::string> codes;
    BoundedXml xml(*xmlText);
    while (xml.next()) {
        if (!xml.isStart())
            continue;
        if (xml.name() == u"numFmt") {
            bool ok = false;
            const int id = xmlAttribute(xml.attributes(), u"numFmtId").toInt(&ok);
            if (ok && codes.size() < kMaxCellFormats)
                codes[id] = xmlAttribute(xml.attributes(), u"formatCode").left(255).toString().toStdString();
        } else if (xml.name() == u"cellXfs") {
            const int depth = xml.depth();
            // Only children of <cellXfs> are counted. The <xf> elements of <cellStyleXfs> look the
            // same but are not what a cell's style index refers to.
            while (xml.nextChild(depth)) {
                if (xml.name() == u"xf" && formats.size() < kMaxCellFormats) {
                    bool ok = false;
                    const int id = xmlAttribute(xml.attributes(), u"numFmtId").toInt(&ok);
                    const auto custom = codes.find(id);
                    // An <xf> with an unreadable id still takes its place, as "General", so that
                    // later indexes stay right. A custom code goes before the built-in one of the
                    // same id.
                    formats.push_back(!ok                   ? std::optional<std::string>("General")
                                      : custom != codes.end() ? std::optional<std::string>(custom->second)
                                                              : builtInFormatCode(id));
                }
                xml.skipElement();
            }
        }
    }
    fault = xml.fault(kDamaged);
    if (!fault.empty())
        return std::nullopt;
    return formats;
}

// Whether a sheet other than the one read holds any value; one too big to
// look into is taken to hold some.
bool holdsValues(const ZipArchive& archive, const QString& part)
{
    // Reads the archive directly rather than through readPart, because trouble in a sheet that is
    // only glanced at must not fail the whole read. A missing or damaged part counts as holding
    // nothing.
    const std::size_t left = kMaxWorkbookXmlBytes - std::min(archive.unpacked(), kMaxWorkbookXmlBytes);
    bool tooBig = false;
    const auto xmlText = archive.read(part.toStdString(), std::min(kMaxSheetXmlBytes, left), &tooBig);
    if (!xmlText)
        return tooBig;
    BoundedXml xml(*xmlText);
    while (xml.next()) {
        if (xml.isStart() && (xml.name() == u"v" || xml.name() == u"t" || xml.name() == u"f")) {
            const int depth = xml.depth();
            while (xml.next() && !(xml.isEnd() && xml.depth() < depth)) {
                // Whitespace alone is not a value. The first real text ends the search, so the
                // rest of the sheet is not parsed.
                if (xml.isText() && !xml.text().trimmed().isEmpty())
                    return true;
            }
        }
    }
    return false;
}

// Column 0 -> "A", 27 -> "AB".
std::string columnName(long long column)
{
    std::string name;
    // The reverse of columnOfReference, taking one off before each division because there is no
    // zero digit. Column 27 becomes 28: 27 % 26 = 1 gives "B", then 27 / 26 = 1 gives "A" in front
    // of it.
    for (++column; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

// What Russian Excel shows for an error value.
std::string shownError(const QString& code)
{
    static const std::pair<const char16_t*, const char*> kErrors[] = {
        {u"#NULL!", "#ПУСТО!"}, {u"#DIV/0!", "#ДЕЛ/0!"}, {u"#VALUE!", "#ЗНАЧ!"}, {u"#REF!", "#ССЫЛКА!"},
        {u"#NAME?", "#ИМЯ?"},   {u"#NUM!", "#ЧИСЛО!"},   {u"#N/A", "#Н/Д"},
    };
    for (const auto& [english, russian] : kErrors) {
        if (code.trimmed() == QStringView(english))
            return russian;
    }
    // A code not in the table is shown as it was stored.
    return code.toStdString();
}

// Quotes text from the file for a message, cut to 20 characters with an ellipsis so that a long
// value does not swamp it.
std::string quotedReference(QStringView reference)
{
    return "«" + reference.left(20).toString().toStdString() + (reference.size() > 20 ? "…»" : "»");
}

// Reads one sheet in a single pass. It keeps references to the parser, shared strings and formats,
// so these must outlive it, and read() is meant to be called once because it takes the rows out of
// the builder.
class SheetReader {
public:
    SheetReader(BoundedXml& xml, const std::vector<SheetCell>& sharedStrings, const CellFormats& formats,
                DateSystem dates)
        : xml_(xml), sharedStrings_(sharedStrings), formats_(formats), dates_(dates)
    {
    }

    SheetRead read()
    {
        // A fault of its own or of the row builder ends the walk at once, without parsing the rest
        // of a large sheet.
        while (fault_.empty() && rows_.fault().empty() && xml_.next()) {
            if (xml_.isStart() && xml_.name() == u"row")
                readRow();
        }
        // The most specific reason wins: a fault found in a row or cell, then the builder's, then
        // the parser's. With any of them the rows are dropped.
        if (fault_.empty())
            fault_ = rows_.fault();
        if (fault_.empty())
            fault_ = xml_.fault(kDamaged);
        return fault_.empty() ? SheetRead{rows_.take(), {}, {}} : SheetRead{{}, fault_, {}};
    }

private:
    void readRow()
    {
        const QStringView number = xmlAttribute(xml_.attributes(), u"r");
        if (number.isEmpty()) {
            // The row number is optional; a row without one follows the row before it.
            ++rowNumber_;
        } else {
            bool ok = false;
            rowNumber_ = number.toLongLong(&ok);
            // Zero is outside the sheet, so an unreadable number is refused by the check below.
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
        // One before the first column, so that a first cell without a reference lands in column 0.
        long long column = -1;
        while (fault_.empty() && xml_.nextChild(rowDepth)) {
            if (xml_.name() != u"c") {
                xml_.skipElement();
                continue;
            }
            // Held here because readCell moves the reader on into the cell's children while still
            // using the cell's attributes.
            const auto attributes = xml_.attributes();
            const QStringView reference = xmlAttribute(attributes, u"r");
            const long long referenced = columnOfReference(reference);
            // A cell without a usable reference follows the previous one: after "C5" (column 2) it
            // becomes column 3, which is D.
            column = referenced >= 0 ? referenced : column + 1;
            if (column >= kMaxSheetColumn) {
                fault_ = std::string(kDamaged) + ": ячейка "
                    + (referenced >= 0 ? quotedReference(reference) : "после столбца XFD")
                    + " за пределами листа (столбцы A–XFD)";
                return;
            }
            // Counts cells over the whole sheet, empty ones included, so formatting alone can
            // reach the limit.
            if (++cells_ > kMaxSheetCells) {
                fault_ = "на листе больше " + groupedCount(kMaxSheetCells)
                    + " ячеек — это не таблица вопросов";
                return;
            }
            readCell(column, attributes);
        }
        rows_.endRow(rowNumber_);
    }

    // A cell given a second time, in the same row or a row of the same
    // number, is a damaged file: which of the two is meant cannot be told.
    void given(long long column)
    {
        // One 64-bit mask serves each row, and a shift by 64 or more would be undefined.
        if (column >= 64)
            return; // the row is too wide all the same
        // Looked up by row number rather than cleared at each <row>, so a clash is also found when
        // the same row comes again later.
        std::uint64_t& filled = filledColumns_[rowNumber_];
        const std::uint64_t bit = std::uint64_t{1} << column;
        if ((filled & bit) != 0) {
            fault_ = std::string(kDamaged) + ": ячейка " + columnName(column) + std::to_string(rowNumber_)
                + " записана в нём дважды";
        }
        filled |= bit;
    }

    // A number as its cell's format shows it; the stored value, marked, when
    // that format cannot be shown exactly.
    SheetCell shownNumber(const QXmlStreamAttributes& attributes, const std::string& stored, std::optional<double> value)
    {
        SheetCell cell;
        bool ok = false;
        const auto style = xmlAttribute(attributes, u"s").toULongLong(&ok);
        // No style, or an index past the list, means "General". A style that is listed but has no
        // code stays without one, and the number is then marked as unshown.
        const std::optional<std::string> code = !ok || style >= formats_.size() ? std::optional<std::string>("General")
                                                                                 : formats_[style];
        const auto text = value && code ? showNumber(*value, *code, dates_) : std::nullopt;
        appendCapped(cell, text ? *text : stored);
        cell.unshownNumber = !text;
        return cell;
    }

    // Collects the cell's children first and interprets them by type afterwards. <v> stays
    // available as raw text, since indexes and numbers are parsed from that and not from the
    // cell's prepared text.
    void readCell(long long column, const QXmlStreamAttributes& attributes)
    {
        const int cellDepth = xml_.depth();
        const QStringView type = xmlAttribute(attributes, u"t");
        bool formula = false;
        bool ownString = false; // the text is a string of its own, whatever the type says
        SheetCell cell;
        CappedText value;
        while (xml_.nextChild(cellDepth)) {
            if (xml_.name() == u"v") {
                value = readElementText(xml_);
                cell = toCell(value, false);
                // The last of <v> and <is> decides the text, so this flag has to follow it.
                ownString = false;
            } else if (xml_.name() == u"is") {
                cell = readStringItem(xml_);
                ownString = true;
            } else {
                formula = formula || xml_.name() == u"f";
                xml_.skipElement();
            }
        }
        // A formula marked as a shared string but stored without a result has no index to look up.
        // It goes on to be marked as a formula without value instead of failing the file.
        if (type == u"s" && !(formula && value.text().isEmpty())) {
            bool ok = false;
            const auto index = value.text().trimmed().toULongLong(&ok);
            // Also catches an empty or non-numeric index, and any index at all when the workbook
            // has no shared strings.
            if (!ok || index >= sharedStrings_.size()) {
                fault_ = std::string(kDamaged) + ": строка " + std::to_string(rowNumber_)
                    + " ссылается на общую строку " + quotedReference(value.text()) + ", а их в файле "
                    + std::to_string(sharedStrings_.size());
                return;
            }
            // Only a cell with content claims its place, so an empty duplicate is not treated as
            // damage.
            if (!sharedStrings_[index].text.empty())
                given(column);
            rows_.cell(column, sharedStrings_[index]);
            return;
        }
        cell.formulaWithoutValue = formula && cell.text.empty();
        // Cut text is left alone, because the remaining part of a number could parse as a
        // different number. Strings are left alone even if they look like numbers.
        if (!cell.text.empty() && !cell.cut && !ownString && type != u"str" && type != u"inlineStr") {
            const std::string stored = cell.text;
            if (type == u"b") {
                cell.text = stored == "1" ? "ИСТИНА" : stored == "0" ? "ЛОЖЬ" : stored;
            } else if (type == u"e") {
                cell.text = shownError(value.text());
            } else if (type == u"d") {
                // An ISO date is first turned into a day number, so it goes through the cell's
                // format just as a stored number does.
                cell = shownNumber(attributes, stored, serialOfIsoDate(stored, dates_));
            } else {
                double number = 0;
                const std::string trimmedValue = value.text().trimmed().toStdString();
                // from_chars ignores the locale, so the decimal point is always a dot. It may stop
                // early, as after 12 in "12abc", hence the check that the end was reached; text
                // that fails is shown as stored and marked.
                const auto [end, error] = std::from_chars(trimmedValue.data(), trimmedValue.data() + trimmedValue.size(), number);
                const bool parsed = error == std::errc() && end == trimmedValue.data() + trimmedValue.size();
                cell = shownNumber(attributes, stored, parsed ? std::optional<double>(number) : std::nullopt);
            }
        }
        // A formula without a value claims its place too, although its text is empty.
        if (!cell.text.empty() || cell.formulaWithoutValue)
            given(column);
        rows_.cell(column, cell);
    }

    BoundedXml& xml_;
    const std::vector<SheetCell>& sharedStrings_;
    std::size_t cells_ = 0;
    const CellFormats& formats_;
    DateSystem dates_;
    // Bit n stands for column n, for the first 64 columns.
    std::map<long long, std::uint64_t> filledColumns_; // of each row number given
    SheetRowsBuilder rows_;
    // Starts at 0, so a first row without a number becomes row 1.
    long long rowNumber_ = 0;
    // Once this is set, the loops in read and readRow stop.
    std::string fault_;
};

SheetRead failed(std::string fault)
{
    return SheetRead{{}, std::move(fault), {}};
}

} // namespace

// Reads the chosen sheet in full before the others are touched, so they cannot use up the
// unpacking budget it needs.
SheetRead readXlsxSheet(const ZipArchive& archive)
{
    std::string fault;
    const auto packageParts = readRelationships(archive, QString(), fault);
    if (!packageParts)
        return failed(fault);
    // Falls back to the customary path when the package names no workbook.
    const QString workbook = targetOfType(*packageParts, u"/officeDocument").value_or(QStringLiteral("xl/workbook.xml"));
    const auto workbookParts = readRelationships(archive, workbook, fault);
    if (!workbookParts)
        return failed(fault);
    const auto book = readWorkbook(archive, workbook, fault);
    if (!book)
        return failed(fault);
    // The first sheet the teacher sees; a workbook whose sheets are all
    // hidden (which the programs do not allow) gives its first.
    const auto taken = std::find_if(book->sheets.begin(), book->sheets.end(),
                                    [](const SheetEntry& sheet) { return !sheet.hidden; });
    // A reference into the list, not a copy: the loop over the other sheets recognises this one by
    // its address.
    const SheetEntry& sheet = taken != book->sheets.end() ? *taken : book->sheets.front();
    // Checked before the lookup with at(), which would throw for an unknown id.
    if (workbookParts->count(sheet.id) == 0)
        return failed(kDamaged);
    const auto sharedStrings = readSharedStrings(archive, targetOfType(*workbookParts, u"/sharedStrings"), fault);
    if (!sharedStrings)
        return failed(fault);
    const auto formats = readCellFormats(archive, targetOfType(*workbookParts, u"/styles"), fault);
    if (!formats)
        return failed(fault);

    const auto sheetText = readPart(archive, workbookParts->at(sheet.id).target, fault, kSheetTooBigMessage);
    if (!sheetText)
        return failed(fault);
    BoundedXml xml(*sheetText);
    SheetRead read = SheetReader(xml, *sharedStrings, *formats, book->dates).read();
    if (!read.fault.empty())
        return read;

    int looked = 0;
    for (const SheetEntry& other : book->sheets) {
        if (&other == &sheet || workbookParts->count(other.id) == 0)
            continue;
        // The counter is tested first, so past the limit no further sheet is unpacked and the note
        // is given as if values had been found. One such sheet is enough to stop.
        if (++looked > kMaxOtherSheetsLooked || holdsValues(archive, workbookParts->at(other.id).target)) {
            read.note = sheetTakenNote(sheet.name.toStdString());
            break;
        }
    }
    return read;
}

} // namespace banktable
