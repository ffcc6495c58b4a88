// Reading spreadsheet XML within bounds: depth, attributes, namespaces, no DTD.
#include "BoundedXml.h"

#include "TableRows.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace banktable {

namespace {

// Reads spreadsheet XML within fixed limits and gathers cell text up to a cap. The constructor
// turns the bytes into UTF-8 and scans the raw tags for too many attributes or namespaces before
// Qt's reader parses any of them. next() then adds the limit on depth and the refusal of a DTD;
// skipElement and nextChild move only through it, so passed-over elements obey the same limits.
// Once fault_ is set, next() returns false for good and fault() gives the reason.
const char* checkTags(std::string_view xml)
{
    // Gives the position just past the closing mark, or the end of the text when there is none,
    // which ends the scan.
    const auto skipTo = [&](std::size_t from, std::string_view end) {
        const std::size_t at = xml.find(end, from);
        return at == std::string_view::npos ? xml.size() : at + end.size();
    };
    std::vector<int> declared; // namespaces declared by each open element
    int inScope = 0;
    std::size_t i = 0;
    while ((i = xml.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = xml.substr(i);
        // Comments and CDATA may hold '<' and '=' that belong to no tag, so they are jumped over
        // whole. Both must be tried before the plain "<!", which they also start with.
        if (rest.starts_with("<!--")) {
            i = skipTo(i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = skipTo(i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = skipTo(i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            i = skipTo(i + 2, ">");
        } else if (rest.starts_with("</")) {
            // A stray end tag finds the stack empty and is passed over, so inScope never falls
            // below zero.
            if (!declared.empty()) {
                inScope -= declared.back();
                declared.pop_back();
            }
            i = skipTo(i + 2, ">");
        } else {
            int attributes = 0;
            int namespaces = 0;
            // Inside quotes neither '=' nor '>' has a meaning: <a x="1>2" y='='> is one tag with
            // two attributes.
            char quote = 0;
            std::size_t j = i + 1;
            for (; j < xml.size(); ++j) {
                const char c = xml[j];
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    ++attributes;
                } else if (c == '>') {
                    break;
                } else if ((c == ' ' || c == '\t' || c == '\n' || c == '\r') && xml.substr(j + 1).starts_with("xmlns")) {
                    // Both xmlns= and xmlns:p= are counted here, and their '=' counts as an
                    // attribute too.
                    ++namespaces;
                }
            }
            // Namespaces add up along the nesting: with 100 in scope, an element declaring 29 more
            // makes 129 and is refused.
            if (attributes > kMaxAttributes || inScope + namespaces > kMaxNamespacesInScope)
                return "в XML файла есть элемент с сотнями атрибутов или пространств имён: это не таблица вопросов";
            // A self-closing tag has no end tag to pop its entry, so nothing is pushed for it.
            if (xml[j - 1] != '/') {
                declared.push_back(namespaces);
                inScope += namespaces;
            }
            i = j;
        }
    }
    return nullptr;
}

// A part's text as UTF-8 with its XML declaration dropped, or nothing when
// it is no text in the encoding it starts in. UTF-16 and UTF-32 parts are
// turned into UTF-8 first, so that the checks of the bytes above see every
// tag whatever the encoding, and the reader cannot be told to switch to
// another encoding halfway through.
std::optional<QByteArray> asUtf8(const std::string& bytes)
{
    const std::string_view text(bytes);
    std::optional<QStringConverter::Encoding> wide;
    std::size_t bom = 0;
    // Four-byte marks are tried before two-byte ones, since the UTF-32LE mark begins with the
    // UTF-16LE one. Lengths are given because a literal would otherwise end at its first zero
    // byte. Without a mark, the zeros around the first '<' tell the encoding.
    if (text.starts_with(std::string_view("\xFF\xFE\0\0", 4)))
        wide = QStringConverter::Utf32LE, bom = 4;
    else if (text.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        wide = QStringConverter::Utf32BE, bom = 4;
    else if (text.starts_with("\xFF\xFE"))
        wide = QStringConverter::Utf16LE, bom = 2;
    else if (text.starts_with("\xFE\xFF"))
        wide = QStringConverter::Utf16BE, bom = 2;
    else if (text.starts_with(std::string_view("<\0\0\0", 4)))
        wide = QStringConverter::Utf32LE;
    else if (text.starts_with(std::string_view("\0\0\0<", 4)))
        wide = QStringConverter::Utf32BE;
    else if (text.starts_with(std::string_view("<\0", 2)))
        wide = QStringConverter::Utf16LE;
    else if (text.starts_with(std::string_view("\0<", 2)))
        wide = QStringConverter::Utf16BE;
    else if (text.starts_with("\xEF\xBB\xBF"))
        bom = 3;

    QByteArray utf8;
    if (wide) {
        // A stateless decoder reports an incomplete character at the end as an error instead of
        // waiting for more input.
        QStringDecoder decoder(*wide, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(QByteArrayView(text.substr(bom)));
        if (decoder.hasError() || !decoded.isValidUtf16()) // the decoder lets half a surrogate pair through
            return std::nullopt;
        utf8 = decoded.toUtf8();
    } else {
        utf8 = QByteArray(text.data() + bom, static_cast<qsizetype>(text.size() - bom));
    }
    // The character after "<?xml" is tested so that "<?xml-stylesheet" is left alone. A
    // declaration without its end takes the whole text with it.
    if (utf8.startsWith("<?xml") && utf8.size() > 5 && QByteArrayView(" \t\r\n?").contains(utf8[5])) {
        const qsizetype end = utf8.indexOf("?>");
        utf8.remove(0, end < 0 ? utf8.size() : end + 2);
    }
    return utf8;
}

} // namespace

BoundedXml::BoundedXml(const std::string& bytes)
{
    if (auto utf8 = asUtf8(bytes)) {
        bytes_ = std::move(*utf8);
        // The view points into bytes_, so it is made after the move. The messages are string
        // literals, and the kept pointer stays valid.
        fault_ = checkTags(std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
    } else {
        fault_ = "текст XML в файле повреждён: в нём есть знаки, которых нет в его кодировке";
    }
    xml_.addData(bytes_);
}

bool BoundedXml::next()
{
    if (fault_ != nullptr || xml_.atEnd())
        return false;
    switch (xml_.readNext()) {
    case QXmlStreamReader::StartElement:
        // The depth is raised before the test, so level 100 is accepted and level 101 is refused.
        if (++depth_ > kMaxXmlDepth) {
            fault_ = "элементы XML в файле вложены глубже ста уровней: это не таблица вопросов";
            return false;
        }
        return true;
    case QXmlStreamReader::EndElement:
        --depth_;
        return true;
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference:
        fault_ = "в XML файла есть объявление типа документа (DTD): таблицы его не содержат,"
                 " такой файл не читается";
        return false;
    // fault_ stays null here; fault() sees the reader's own error and returns the caller's
    // wording.
    case QXmlStreamReader::Invalid:
        return false;
    default:
        return true;
    }
}

void BoundedXml::skipElement()
{
    // From a start at depth 3, the end of a child comes back to 3 and only the element's own end
    // gives 2.
    const int depth = depth_;
    while (next()) {
        if (isEnd() && depth_ < depth)
            return;
    }
}

bool BoundedXml::nextChild(int parentDepth)
{
    while (next()) {
        // Deeper descendants are passed over, so the caller may leave a child half read. With
        // parentDepth 2, children start at 3 and the parent's end gives 1.
        if (isStart() && depth_ == parentDepth + 1)
            return true;
        if (isEnd() && depth_ < parentDepth)
            return false;
    }
    return false;
}

std::string BoundedXml::fault(const char* damaged) const
{
    if (fault_ != nullptr)
        return fault_;
    if (xml_.hasError())
        return damaged;
    return {};
}

} // namespace banktable

namespace banktable {

void CappedText::append(QStringView text)
{
    // The room is measured in QString's UTF-16 units; a text that fills it exactly is not marked
    // as cut.
    const auto room = static_cast<qsizetype>(kMaxCellBytes) - text_.size();
    if (text.size() <= room) {
        text_ += text;
        return;
    }
    if (room > 0)
        text_ += text.left(room);
    cut_ = true;
}

void CappedText::appendRepeated(QChar c, long long times)
{
    const auto room = static_cast<long long>(kMaxCellBytes) - text_.size();
    if (times > room)
        cut_ = true;
    // The count is clamped before the string is built, so a huge repeat allocates no more than the
    // room left. A negative count adds nothing, and the upper bound is kept at zero or above, as
    // clamp requires.
    text_ += QString(static_cast<qsizetype>(std::clamp(times, 0LL, std::max(room, 0LL))), c);
}

} // namespace banktable
