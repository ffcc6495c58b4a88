#include "BoundedXml.h"

#include "TableRows.h"

#include <algorithm>

namespace banktable {

BoundedXml::BoundedXml(const std::string& bytes)
    : bytes_(QByteArray::fromStdString(bytes)), xml_(bytes_)
{
}

bool BoundedXml::next()
{
    if (fault_ != nullptr || xml_.atEnd())
        return false;
    switch (xml_.readNext()) {
    case QXmlStreamReader::StartElement:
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
        if (isEnd() && depth_ < depth)
            return;
    }
}

bool BoundedXml::nextChild(int parentDepth)
{
    while (next()) {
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
    text_ += QString(static_cast<qsizetype>(std::clamp(times, 0LL, std::max(room, 0LL))), c);
}

} // namespace banktable
