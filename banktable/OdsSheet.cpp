// Reads the first sheet of an .ods file: repeated rows and cells, paragraphs, spaces and tabs.
#include "OdsSheet.h"

#include "BoundedXml.h"
#include "XmlAttribute.h"

#include <QString>

#include <algorithm>

namespace banktable {
namespace {

const char* const kDamaged = "файл .ods повреждён";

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
    if (!paragraphs) { // a value stored without its shown text
        const QStringView stringValue = xmlAttribute(attributes, u"string-value");
        text.append(stringValue.isEmpty() ? xmlAttribute(attributes, u"value") : stringValue);
    }
    SheetCell cell;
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

} // namespace

SheetRead readOdsSheet(const ZipArchive& archive)
{
    bool tooBig = false;
    const auto content = archive.read("content.xml", kMaxSheetXmlBytes, &tooBig);
    if (!content)
        return SheetRead{{}, tooBig ? kSheetTooBigMessage : kDamaged};

    BoundedXml xml(*content);
    SheetReader sheet(xml);
    while (xml.next()) {
        if (xml.isStart() && xml.name() == u"table" && xml.namespaceUri().endsWith(u":table:1.0")) {
            sheet.readRows();
            break; // the first sheet only
        }
    }
    std::string fault = sheet.rows().fault();
    if (fault.empty())
        fault = xml.fault(kDamaged);
    if (!fault.empty())
        return SheetRead{{}, fault};
    return SheetRead{sheet.rows().take(), {}};
}

} // namespace banktable
