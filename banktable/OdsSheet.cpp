#include "OdsSheet.h"

#include "XmlAttribute.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace banktable {
namespace {

const char* const kDamaged = "файл .ods повреждён";
// Spaces of one <text:s> at most: a cell holds 70 characters.
constexpr long long kMaxSpaces = 1000;

long long repeatCount(const QXmlStreamAttributes& attributes, QStringView name)
{
    bool ok = false;
    const long long count = xmlAttribute(attributes, name).toLongLong(&ok);
    return ok && count > 0 ? std::min(count, kMaxSheetRow) : 1;
}

// One paragraph: its text with <text:s>, <text:tab> and <text:line-break>
// written out, and spans and links read through; notes are not text.
QString readParagraph(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const auto name = xml.name();
            if (name == u"s") {
                text += QString(static_cast<qsizetype>(std::min(repeatCount(xml.attributes(), u"c"), kMaxSpaces)),
                                QLatin1Char(' '));
                xml.skipCurrentElement();
            } else if (name == u"tab") {
                text += QLatin1Char('\t');
                xml.skipCurrentElement();
            } else if (name == u"line-break") {
                text += QLatin1Char('\n');
                xml.skipCurrentElement();
            } else if (name == u"note" || name == u"annotation" || name == u"ruby-text") {
                xml.skipCurrentElement();
            } else {
                ++depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// A cell's paragraphs, one line each; a comment on the cell is not its text.
QString readCellText(QXmlStreamReader& xml)
{
    const auto attributes = xml.attributes();
    QStringList paragraphs;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"p" || xml.name() == u"h")
            paragraphs.append(readParagraph(xml));
        else
            xml.skipCurrentElement();
    }
    if (paragraphs.isEmpty()) { // a value stored without its shown text
        const QStringView stringValue = xmlAttribute(attributes, u"string-value");
        return (stringValue.isEmpty() ? xmlAttribute(attributes, u"value") : stringValue).toString();
    }
    return paragraphs.join(QLatin1Char('\n'));
}

class SheetReader {
public:
    explicit SheetReader(QXmlStreamReader& xml) : xml_(xml) {}

    // The rows inside the current element, also those in row groups and header rows.
    void readRows()
    {
        while (!done() && xml_.readNextStartElement()) {
            const auto name = xml_.name();
            if (name == u"table-row")
                readRow();
            else if (name == u"table-header-rows" || name == u"table-row-group" || name == u"table-rows")
                readRows();
            else
                xml_.skipCurrentElement();
        }
    }

    SheetRowsBuilder& rows() { return rows_; }

private:
    bool done() const { return rows_.tooManyRows() || nextRow_ > kMaxSheetRow; }

    void readRow()
    {
        const long long times = repeatCount(xml_.attributes(), u"number-rows-repeated");
        long long column = 0;
        while (xml_.readNextStartElement()) {
            const auto name = xml_.name();
            if (name != u"table-cell" && name != u"covered-table-cell") {
                xml_.skipCurrentElement();
                continue;
            }
            const long long repeated = repeatCount(xml_.attributes(), u"number-columns-repeated");
            const std::string text = readCellText(xml_).toStdString();
            if (!text.empty()) {
                // Beyond the widest row kept, one more copy is enough to show the row is too wide.
                const long long copies = std::min(repeated, static_cast<long long>(kMaxSheetColumns) + 1);
                for (long long k = 0; k < copies; ++k)
                    rows_.cell(column + k, text);
            }
            column = std::min(column + repeated, kMaxSheetRow);
        }
        rows_.endRow(nextRow_, times);
        nextRow_ += times;
    }

    QXmlStreamReader& xml_;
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

    QXmlStreamReader xml(QByteArray::fromStdString(*content));
    SheetReader sheet(xml);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"table"
            && xml.namespaceUri().endsWith(u":table:1.0")) {
            sheet.readRows();
            break; // the first sheet only
        }
    }
    if (sheet.rows().tooManyRows())
        return SheetRead{{}, tooManyRowsMessage()};
    if (xml.hasError())
        return SheetRead{{}, kDamaged};
    return SheetRead{sheet.rows().take(), {}};
}

} // namespace banktable
