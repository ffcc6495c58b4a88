// Reading spreadsheet XML within bounds: depth, attributes, namespaces, no DTD.
#include "BoundedXml.h"

#include "TableRows.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace banktable {

namespace {

// Qt's reader compares each attribute of a tag with all before it and looks
// each prefix up through every namespace declared around it, so a tag of
// thousands of attributes costs millions of steps. The raw bytes are checked
// first, in one pass; spreadsheet parts need some tens of either.
constexpr int kMaxAttributes = 128;
// Summed over all the elements open at once, unlike the attribute limit, which applies to a single
// tag.
constexpr int kMaxNamespacesInScope = 128;

// Returns null when the limits hold, otherwise a message literal that the caller may keep as a
// pointer. It does not judge whether the XML is well formed; the Qt reader does that later.
const char* checkTags(std::string_view xml)
{
    // When the closing mark is missing, this gives the end of the text, which ends the scan.
    const auto skipTo = [&](std::size_t from, std::string_view end) {
        const std::size_t at = xml.find(end, from);
        return at == std::string_view::npos ? xml.size() : at + end.size();
    };
    // Holds an entry even for an element that declares nothing, so that an end tag removes its own
    // element's count.
    std::vector<int> declared; // namespaces declared by each open element
    int inScope = 0;
    std::size_t i = 0;
    while ((i = xml.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = xml.substr(i);
        // Comments and CDATA must be tested before the general "<!" case, which would stop at the
        // first ">" inside them and take their content for tags.
        if (rest.starts_with("<!--")) {
            i = skipTo(i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = skipTo(i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = skipTo(i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            i = skipTo(i + 2, ">");
        } else if (rest.starts_with("</")) {
            if (!declared.empty()) {
                inScope -= declared.back();
                declared.pop_back();
            }
            i = skipTo(i + 2, ">");
        } else {
            int attributes = 0;
            int namespaces = 0;
            char quote = 0;
            std::size_t j = i + 1;
            for (; j < xml.size(); ++j) {
                const char c = xml[j];
                if (quote != 0) {
                    // Inside quotes, only the same quote character has meaning, so "=" and ">" in
                    // a value neither count as an attribute nor end the tag.
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    // A namespace declaration has its own "=", so it counts towards both limits.
                    ++attributes;
                } else if (c == '>') {
                    break;
                } else if ((c == ' ' || c == '\t' || c == '\n' || c == '\r') && xml.substr(j + 1).starts_with("xmlns")) {
                    ++namespaces;
                }
            }
            // Tested before the element is recorded, so self-closing tags are covered too. With
            // 100 namespaces in scope, a tag declaring 28 more passes and one declaring 29 is
            // refused.
            if (attributes > kMaxAttributes || inScope + namespaces > kMaxNamespacesInScope)
                return "в XML файла есть элемент с сотнями атрибутов или пространств имён: это не таблица вопросов";
            // A self-closing tag has no end tag to undo its count, so it is not pushed.
            if (xml[j - 1] != '/') {
                declared.push_back(namespaces);
                inScope += namespaces;
            }
            i = j;
        }
    }
    return nullptr;
}

} // namespace

// The reader is built from bytes_, so bytes_ must stay declared before it. A fault found by the
// scan makes the first next() return false.
BoundedXml::BoundedXml(const std::string& bytes)
    : bytes_(QByteArray::fromStdString(bytes)), xml_(bytes_), fault_(checkTags(bytes))
{
}

bool BoundedXml::next()
{
    if (fault_ != nullptr || xml_.atEnd())
        return false;
    switch (xml_.readNext()) {
    case QXmlStreamReader::StartElement:
        // The root is at depth 1, so an element at depth 100 is read and one at 101 stops the
        // reading for good.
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
    // No message is set here: the reader keeps its own error, and fault() turns it into the
    // caller's text.
    case QXmlStreamReader::Invalid:
        return false;
    default:
        return true;
    }
}

void BoundedXml::skipElement()
{
    const int depth = depth_;
    while (next()) {
        // The element's own end is the first to leave a smaller depth. Skipping from depth 3, a
        // child's end leaves 3 and the element's end leaves 2.
        if (isEnd() && depth_ < depth)
            return;
    }
}

bool BoundedXml::nextChild(int parentDepth)
{
    while (next()) {
        // Deeper starts are passed over, so a caller need not finish a child before asking for the
        // next. parentDepth is the depth at the parent's start token, and the parent's end token
        // is consumed when this returns false.
        if (isStart() && depth_ == parentDepth + 1)
            return true;
        if (isEnd() && depth_ < parentDepth)
            return false;
    }
    return false;
}

std::string BoundedXml::fault(const char* damaged) const
{
    // A broken limit takes precedence over a parser error. An empty result does not prove the
    // whole document was read, since a caller may stop early, as readOdsSheet does after the first
    // sheet.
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
    // Room is counted in UTF-16 units. Text that exactly fills it is not a cut; once set, the cut
    // flag stays.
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
    // The count is clamped before the string is built, so a huge repeat number allocates no more
    // than the room left: with room for 10, a count of 25 adds 10 and marks the text as cut.
    text_ += QString(static_cast<qsizetype>(std::clamp(times, 0LL, std::max(room, 0LL))), c);
}

} // namespace banktable
