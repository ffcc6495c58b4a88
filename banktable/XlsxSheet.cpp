#include "XlsxSheet.h"

#include "XmlAttribute.h"

#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <vector>

namespace banktable {
namespace {

const char* const kDamaged = "файл .xlsx повреждён или это не книга Excel";

struct Relationship {
    QString type;
    QString target; // a path inside the container
};

QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A target is relative to the folder of the part that names it, or absolute.
QString resolve(const QString& folder, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return folder + target;
}

QString relationshipsOf(const QString& part)
{
    const QString folder = folderOf(part);
    return folder + QStringLiteral("_rels/") + part.mid(folder.size()) + QStringLiteral(".rels");
}

// The ids of a part's relationships, or nothing when they cannot be read.
std::optional<std::map<QString, Relationship>> readRelationships(const ZipArchive& archive, const QString& part)
{
    const auto xmlText = archive.read(relationshipsOf(part).toStdString(), kMaxSheetXmlBytes);
    if (!xmlText)
        return std::nullopt;
    std::map<QString, Relationship> relationships;
    QXmlStreamReader xml(QByteArray::fromStdString(*xmlText));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            const auto attributes = xml.attributes();
            relationships[xmlAttribute(attributes, u"Id").toString()] = Relationship{
                xmlAttribute(attributes, u"Type").toString(),
                resolve(folderOf(part), xmlAttribute(attributes, u"Target").toString())};
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return relationships;
}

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
        if (text[i] == QLatin1Char('_') && i + 6 < text.size() && text[i + 1] == QLatin1Char('x')
            && text[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of each of its
// rich-text runs; phonetic hints are not part of the text.
QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t")
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"r")
            text += readStringItem(xml);
        else
            xml.skipCurrentElement();
    }
    return decodeEscapes(text);
}

std::optional<std::vector<QString>> readSharedStrings(const ZipArchive& archive, const std::optional<QString>& part)
{
    std::vector<QString> strings;
    if (!part || !archive.contains(part->toStdString()))
        return strings; // a workbook of numbers only has none
    const auto xmlText = archive.read(part->toStdString(), kMaxSheetXmlBytes);
    if (!xmlText)
        return std::nullopt;
    QXmlStreamReader xml(QByteArray::fromStdString(*xmlText));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings.push_back(readStringItem(xml));
    }
    if (xml.hasError())
        return std::nullopt;
    return strings;
}

// "C12" -> 2 (column C); -1 for a reference without letters.
long long columnOfReference(QStringView reference)
{
    long long column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && i < 4; ++i) {
        const QChar c = reference[i].toUpper();
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
    }
    return i == 0 ? -1 : column - 1;
}

// The first sheet of the workbook, in the order of its <sheets>.
std::optional<QString> firstSheetId(const ZipArchive& archive, const QString& workbook)
{
    const auto xmlText = archive.read(workbook.toStdString(), kMaxSheetXmlBytes);
    if (!xmlText)
        return std::nullopt;
    QXmlStreamReader xml(QByteArray::fromStdString(*xmlText));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
            for (const auto& attribute : xml.attributes()) {
                if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"/relationships"))
                    return attribute.value().toString();
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

SheetRead failed(std::string fault)
{
    return SheetRead{{}, std::move(fault)};
}

} // namespace

SheetRead readXlsxSheet(const ZipArchive& archive)
{
    const auto packageParts = readRelationships(archive, QString());
    if (!packageParts)
        return failed(kDamaged);
    const QString workbook = targetOfType(*packageParts, u"/officeDocument").value_or(QStringLiteral("xl/workbook.xml"));
    const auto workbookParts = readRelationships(archive, workbook);
    const auto sheetId = firstSheetId(archive, workbook);
    if (!workbookParts || !sheetId || workbookParts->count(*sheetId) == 0)
        return failed(kDamaged);
    const auto sharedStrings = readSharedStrings(archive, targetOfType(*workbookParts, u"/sharedStrings"));
    if (!sharedStrings)
        return failed(kDamaged);

    bool tooBig = false;
    const auto sheetText = archive.read(workbookParts->at(*sheetId).target.toStdString(), kMaxSheetXmlBytes, &tooBig);
    if (!sheetText)
        return failed(tooBig ? kSheetTooBigMessage : kDamaged);

    SheetRowsBuilder rows;
    QXmlStreamReader xml(QByteArray::fromStdString(*sheetText));
    long long rowNumber = 0;
    while (!xml.atEnd() && !rows.tooManyRows()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row")
            continue;
        bool numbered = false;
        const long long r = xmlAttribute(xml.attributes(), u"r").toLongLong(&numbered);
        rowNumber = numbered ? r : rowNumber + 1;
        long long column = -1;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            const auto attributes = xml.attributes();
            const long long referenced = columnOfReference(xmlAttribute(attributes, u"r"));
            column = referenced >= 0 ? referenced : column + 1;
            const QString type = xmlAttribute(attributes, u"t").toString();
            QString text;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"v")
                    text = xml.readElementText();
                else if (xml.name() == u"is")
                    text = readStringItem(xml);
                else
                    xml.skipCurrentElement();
            }
            if (type == u"s") {
                bool ok = false;
                const auto index = text.toULongLong(&ok);
                text = ok && index < sharedStrings->size() ? (*sharedStrings)[index] : QString();
            }
            rows.cell(column, text.toStdString());
        }
        rows.endRow(rowNumber);
    }
    if (rows.tooManyRows())
        return failed(tooManyRowsMessage());
    if (xml.hasError())
        return failed(kDamaged);
    return SheetRead{rows.take(), {}};
}

} // namespace banktable
