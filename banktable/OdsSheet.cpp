// Reads the first visible sheet of an .ods file: repeated rows and cells, paragraphs, spaces and tabs.
#include "OdsSheet.h"

#include "BoundedXml.h"
#include "XmlAttribute.h"

#include "NumberFormat.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <optional>
#include <set>

namespace banktable {
namespace {

const char* const kDamaged = "файл .ods повреждён";
// Styles of tables kept at most: a spreadsheet has some few.
constexpr std::size_t kMaxHiddenStyles = 1000;

long long repeatCount(const QXmlStreamAttributes& attributes, QStringView name)
{
    bool ok = false;
    const long long count = xmlAttribute(attributes, name).toLongLong(&ok);
    return ok && count > 0 ? std::min(count, kMaxSheetRow) : 1;
}

// One paragraph, from its start: its text with <text:s>, <text:tab> and
// <text:line-break> written out, and spans and links read through; notes are
// not text.
void readParagraph(BoundedXml& xml, CappedText& text)
{
    const int depth = xml.depth();
    while (xml.next()) {
        if (xml.isStart()) {
            const auto name = xml.name();
            if (name == u"s")
                text.appendRepeated(QLatin1Char(' '), repeatCount(xml.attributes(), u"c"));
            else if (name == u"tab")
                text.append(u"\t");
            else if (name == u"line-break")
                text.append(u"\n");
            if (name == u"s" || name == u"tab" || name == u"line-break" || name == u"note"
                || name == u"annotation" || name == u"ruby-text")
                xml.skipElement();
        } else if (xml.isEnd()) {
            if (xml.depth() < depth)
                return;
        } else if (xml.isText()) {
            text.append(xml.text());
        }
    }
}

// "PT08H30M05S" as a fraction of a day; nothing past a day or for other text.
std::optional<double> dayFraction(QStringView duration)
{
    static const QRegularExpression form(QStringLiteral("^PT(\\d{1,2})H(\\d{1,2})M(\\d{1,2})S$"));
    const auto match = form.match(duration);
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.capturedView(1).toInt();
    const int minutes = match.capturedView(2).toInt();
    const int seconds = match.capturedView(3).toInt();
    if (hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return (hours * 3600 + minutes * 60 + seconds) / 86400.0;
}

// A value a program saved without the text it shows, as a Russian
// spreadsheet shows it in its standard format; the stored value, marked,
// when that cannot be told exactly.
SheetCell shownValue(const QXmlStreamAttributes& attributes, QStringView type)
{
    SheetCell cell;
    std::optional<std::string> text;
    QStringView stored = xmlAttribute(attributes, u"value");
    bool ok = false;
    if (type == u"float" || type == u"currency" || type == u"percentage") {
        const double value = stored.toDouble(&ok);
        if (ok && type == u"percentage") {
            text = showNumber(value * 100, "General");
            if (text)
                *text += "%";
        } else if (ok) {
            text = showNumber(value, "General");
        }
    } else if (type == u"date") {
        stored = xmlAttribute(attributes, u"date-value");
        const std::string iso = stored.left(19).toString().toStdString();
        if (const auto serial = serialOfIsoDate(iso))
            text = showNumber(*serial, iso.size() > 10 ? "dd.mm.yyyy hh:mm:ss" : "dd.mm.yyyy");
    } else if (type == u"time") {
        stored = xmlAttribute(attributes, u"time-value");
        if (const auto fraction = dayFraction(stored))
            text = showNumber(*fraction, "hh:mm:ss");
    } else if (type == u"boolean") {
        stored = xmlAttribute(attributes, u"boolean-value");
        if (stored == u"true" || stored == u"false")
            text = stored == u"true" ? "ИСТИНА" : "ЛОЖЬ";
    }
    appendCapped(cell, text ? *text : stored.toString().toStdString());
    cell.unshownNumber = !text && !cell.text.empty();
    return cell;
}

// A cell's paragraphs, one line each; a comment on the cell is not its text.
SheetCell readCell(BoundedXml& xml)
{
    const auto attributes = xml.attributes();
    const int depth = xml.depth();
    CappedText text;
    bool paragraphs = false;
    while (xml.nextChild(depth)) {
        if (xml.name() == u"p" || xml.name() == u"h") {
            if (paragraphs)
                text.append(u"\n");
            paragraphs = true;
            readParagraph(xml, text);
        } else {
            xml.skipElement();
        }
    }
    SheetCell cell;
    if (!paragraphs) { // a value stored without its shown text
        const QStringView type = xmlAttribute(attributes, u"value-type");
        const QStringView stringValue = xmlAttribute(attributes, u"string-value");
        if (type.isEmpty() || type == u"string" || !stringValue.isEmpty()) {
            text.append(stringValue.isEmpty() ? xmlAttribute(attributes, u"value") : stringValue);
        } else {
            cell = shownValue(attributes, type);
            return cell;
        }
    }
    appendCapped(cell, text.text().toStdString());
    cell.cut = cell.cut || text.cut();
    cell.formulaWithoutValue = cell.text.empty() && !xmlAttribute(attributes, u"formula").isEmpty();
    return cell;
}

class SheetReader {
public:
    explicit SheetReader(BoundedXml& xml) : xml_(xml) {}

    // The rows of the table element just started, also those in row groups
    // and header rows.
    void readRows()
    {
        const int tableDepth = xml_.depth();
        while (!done() && xml_.next()) {
            if (xml_.isEnd() && xml_.depth() < tableDepth)
                return;
            if (!xml_.isStart())
                continue;
            const auto name = xml_.name();
            if (name == u"table-row")
                readRow();
            else if (name != u"table-header-rows" && name != u"table-row-group" && name != u"table-rows")
                xml_.skipElement();
        }
    }

    SheetRowsBuilder& rows() { return rows_; }

private:
    bool done() const { return !rows_.fault().empty() || nextRow_ > kMaxSheetRow; }

    void readRow()
    {
        const long long times = repeatCount(xml_.attributes(), u"number-rows-repeated");
        const int depth = xml_.depth();
        long long column = 0;
        while (xml_.nextChild(depth)) {
            const auto name = xml_.name();
            if (name != u"table-cell" && name != u"covered-table-cell") {
                xml_.skipElement();
                continue;
            }
            const long long repeated = repeatCount(xml_.attributes(), u"number-columns-repeated");
            const SheetCell cell = readCell(xml_);
            // Copies up to the widest row kept, and one more to show the row is too wide.
            const long long copies = std::min(repeated, std::max(static_cast<long long>(kMaxSheetColumns) - column, 0LL) + 1);
            for (long long k = 0; k < copies; ++k)
                rows_.cell(column + k, cell);
            column = std::min(column + repeated, kMaxSheetRow);
        }
        rows_.endRow(nextRow_, times);
        nextRow_ += times;
    }

    BoundedXml& xml_;
    SheetRowsBuilder rows_;
    long long nextRow_ = 1;
};

// Whether the table element just started holds any value; reads past its end.
bool holdsValues(BoundedXml& xml)
{
    const int depth = xml.depth();
    bool values = false;
    while (xml.next() && !(xml.isEnd() && xml.depth() < depth)) {
        if (values)
            continue;
        if (xml.isStart() && xml.name() == u"table-cell" && !xmlAttribute(xml.attributes(), u"value-type").isEmpty())
            values = true;
        else if (xml.isText() && !xml.text().trimmed().isEmpty())
            values = true;
    }
    return values;
}

// Whether the automatic style just started hides the tables that take it.
bool hidesTable(BoundedXml& xml)
{
    const int depth = xml.depth();
    bool hidden = false;
    while (xml.nextChild(depth)) {
        if (xml.name() == u"table-properties" && xmlAttribute(xml.attributes(), u"display") == u"false")
            hidden = true;
        xml.skipElement();
    }
    return hidden;
}

} // namespace

SheetRead readOdsSheet(const ZipArchive& archive)
{
    bool tooBig = false;
    const auto content = archive.read("content.xml", kMaxSheetXmlBytes, &tooBig);
    if (!content)
        return SheetRead{{}, tooBig ? kSheetTooBigMessage : kDamaged, {}};

    BoundedXml xml(*content);
    SheetReader sheet(xml);
    std::set<QString> hiddenStyles;
    std::optional<QString> taken; // the name of the table read
    bool othersHoldValues = false;
    int others = 0;
    while (xml.next()) {
        if (!xml.isStart())
            continue;
        if (xml.name() == u"style" && xmlAttribute(xml.attributes(), u"family") == u"table"
            && hiddenStyles.size() < kMaxHiddenStyles) {
            const QString name = xmlAttribute(xml.attributes(), u"name").left(200).toString();
            if (hidesTable(xml))
                hiddenStyles.insert(name);
        } else if (xml.name() == u"table" && xml.namespaceUri().endsWith(u":table:1.0")) {
            const auto attributes = xml.attributes();
            const bool hidden = hiddenStyles.count(xmlAttribute(attributes, u"style-name").toString()) != 0;
            if (!taken && !hidden) {
                taken = xmlAttribute(attributes, u"name").toString();
                sheet.readRows();
                if (!sheet.rows().fault().empty())
                    break;
            } else if (!othersHoldValues && ++others <= kMaxOtherSheetsLooked) {
                othersHoldValues = holdsValues(xml);
            } else {
                othersHoldValues = true;
                xml.skipElement();
            }
            if (taken && othersHoldValues)
                break;
        }
    }
    std::string fault = sheet.rows().fault();
    if (fault.empty())
        fault = xml.fault(kDamaged);
    if (!fault.empty())
        return SheetRead{{}, fault, {}};
    return SheetRead{sheet.rows().take(), {}, taken && othersHoldValues ? sheetTakenNote(taken->toStdString()) : ""};
}

} // namespace banktable
