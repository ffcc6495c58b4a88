// Telling a text table, a text, a ZIP and a damaged length byte from a bank by the file's bytes.
#include "BankContent.h"

#include "QuestionBank.h"
#include "QuestionRecord.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qb {

namespace {

constexpr std::array kLengthOffsets{kQuestionTextOffset, kVariant1Offset, kVariant2Offset, kVariant3Offset};

bool startsWith(std::string_view bytes, std::string_view start)
{
    return bytes.substr(0, start.size()) == start;
}

// No zero or other control byte but tab and line breaks: the bytes of a text
// in any single-byte code page or in UTF-8.
bool hasOnlyTextBytes(std::string_view sample)
{
    return !sample.empty() && std::none_of(sample.begin(), sample.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
    });
}

// ASCII or UTF-8 throughout; a character cut at the end of the sample is no fault.
bool isUtf8Text(std::string_view sample)
{
    Utf8Reader reader(sample);
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        if (!reader.next() && sample.size() - start > 3)
            return false;
    }
    return true;
}

bool firstLineIsARow(std::string_view text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    return line.find_first_of("\t;,") != std::string_view::npos;
}

} // namespace

std::optional<NotABankLook> lookForNonBank(std::string_view bytes)
{
    bytes = bytes.substr(0, kFileSize);
    if (bytes.empty())
        return std::nullopt;
    if (startsWith(bytes, "PK\x03\x04") || startsWith(bytes, "PK\x05\x06"))
        return NotABankLook{NotABankKind::Zip};
    // "Текст в Юникоде" of a spreadsheet: UTF-16 with its byte order mark.
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return NotABankLook{NotABankKind::TextTable};
    std::string_view sample = bytes.substr(0, kRecordSize);
    if (startsWith(sample, "\xEF\xBB\xBF"))
        sample.remove_prefix(3);
    const bool textBytes = hasOnlyTextBytes(sample);
    const NotABankLook text{firstLineIsARow(sample) ? NotABankKind::TextTable : NotABankKind::Text};
    if (textBytes && isUtf8Text(sample))
        return text;
    for (std::size_t record = 0; record * kRecordSize < bytes.size(); ++record) {
        for (const std::size_t offset : kLengthOffsets) {
            const std::size_t at = record * kRecordSize + offset;
            if (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) > kTextCapacity)
                // Refused either way; a text in a code page such as 1251 is told as text.
                return textBytes ? text : NotABankLook{NotABankKind::LongText, static_cast<int>(record) + 1};
        }
    }
    return std::nullopt;
}

bool isTableLook(const NotABankLook& look)
{
    return look.kind == NotABankKind::TextTable || look.kind == NotABankKind::Zip;
}

std::string notABankReason(const NotABankLook& look)
{
    switch (look.kind) {
    case NotABankKind::TextTable:
        return "это таблица, а не банк вопросов: откройте её в редакторе вопросов (Файл → Открыть) и сохраните"
               " банком";
    case NotABankKind::Zip:
        return "это архив ZIP (так устроены таблицы .xlsx и .ods), а не банк вопросов: если это таблица,"
               " откройте её в редакторе вопросов (Файл → Открыть) и сохраните банком";
    case NotABankKind::Text:
        return "это текстовый файл, а не банк вопросов: выберите файл, сохранённый редактором вопросов";
    case NotABankKind::LongText:
        break;
    }
    return "у текста в вопросе " + std::to_string(look.question) + " длина больше "
           + std::to_string(kTextCapacity)
           + " — так банк не записывает ни одна программа «Тарвеллы»: файл повреждён или это не банк вопросов";
}

} // namespace qb
