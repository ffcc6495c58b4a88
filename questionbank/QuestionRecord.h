// The 288-byte record of a question bank file and its field limits.
#pragma once

#include "QuestionBank.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qb {

// Layout of one 288-byte record of a *.sb file: four text fields of a length
// byte and 70 bytes of code page 1251, then a signed 32-bit little-endian number.
inline constexpr std::size_t kTextCapacity = 70;
inline constexpr std::size_t kTextFieldSize = 1 + kTextCapacity;
inline constexpr std::size_t kQuestionTextOffset = 0;
inline constexpr std::size_t kVariant1Offset = 71;
inline constexpr std::size_t kVariant2Offset = 142;
inline constexpr std::size_t kVariant3Offset = 213;
inline constexpr std::size_t kRightVariantOffset = 284;
inline constexpr std::size_t kRecordSize = 288;
inline constexpr std::size_t kFileSize = kRecordSize * kQuestionCount; // 11520

static_assert(kVariantCount == 3 && kVariant3Offset + kTextFieldSize == kRightVariantOffset,
              "a record holds a question and three variants");

using QuestionRecord = std::array<std::uint8_t, kRecordSize>;

// Texts are cut to 70 bytes after encoding; unused bytes of a field are zero.
QuestionRecord encodeRecord(const Question& question);

// A length byte above 70 is taken as 70: nothing outside the field is read.
Question decodeRecord(std::span<const std::uint8_t, kRecordSize> record);

} // namespace qb
