// Encodes a question into its 288-byte record and decodes it back.
#include "QuestionRecord.h"

#include "Cp1251.h"

#include <algorithm>
#include <string>

namespace qb {
namespace {

// Packs a question into a fixed-size record and unpacks it again. Both directions use the same
// offsets, with putText and takeText handling a length byte and the text after it. Text cut on
// encoding is not recovered, so a long question does not come back equal.
void putText(QuestionRecord& record, std::size_t offset, const std::string& utf8)
{
    const std::string bytes = encodeCp1251(utf8);
    // The limit keeps the copy inside its field, clear of the next length byte, and lets the
    // length fit in one byte.
    const std::size_t length = std::min(bytes.size(), kTextCapacity);
    record[offset] = static_cast<std::uint8_t>(length);
    std::copy_n(bytes.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

std::string takeText(std::span<const std::uint8_t, kRecordSize> record, std::size_t offset)
{
    const std::size_t length = std::min<std::size_t>(record[offset], kTextCapacity);
    const auto* first = reinterpret_cast<const char*>(record.data() + offset + 1);
    return decodeCp1251(std::string_view(first, length));
}

} // namespace

QuestionRecord encodeRecord(const Question& question)
{
    QuestionRecord record{}; // unused bytes of every field stay zero
    putText(record, kQuestionTextOffset, question.QuestionText);
    putText(record, kVariant1Offset, question.Variant1);
    putText(record, kVariant2Offset, question.Variant2);
    putText(record, kVariant3Offset, question.Variant3);

    // Going through unsigned keeps the bit pattern of negative numbers: -2 is stored as FE FF FF
    // FF.
    const auto value = static_cast<std::uint32_t>(question.RightVariant);
    for (std::size_t i = 0; i < 4; ++i)
        record[kRightVariantOffset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return record;
}

Question decodeRecord(std::span<const std::uint8_t, kRecordSize> record)
{
    Question question;
    question.QuestionText = takeText(record, kQuestionTextOffset);
    question.Variant1 = takeText(record, kVariant1Offset);
    question.Variant2 = takeText(record, kVariant2Offset);
    question.Variant3 = takeText(record, kVariant3Offset);

    std::uint32_t value = 0;
    // The lowest byte comes first on any machine: 02 01 00 00 gives 2 + 256 = 258.
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(record[kRightVariantOffset + i]) << (8 * i);
    question.RightVariant = static_cast<std::int32_t>(value);
    return question;
}

} // namespace qb
