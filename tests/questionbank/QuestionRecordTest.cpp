// One question's 288-byte record: its layout, lengths and the right variant.
#include "QuestionRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

namespace {

// Builds the expected record by hand: each field's bytes in code page 1251.
void putField(qb::QuestionRecord& record, std::size_t offset, std::initializer_list<std::uint8_t> bytes)
{
    // The length byte comes first and the text starts one byte after it. An empty list writes just
    // a zero length. Callers keep their lists within the field's 70 text bytes, as more would run
    // into the next field.
    record[offset] = static_cast<std::uint8_t>(bytes.size());
    std::size_t i = offset + 1;
    for (const auto b : bytes)
        record[i++] = b;
}

// Counts repetitions of the piece, not bytes: "Щ" taken 70 times is 140 bytes in memory but 70 in
// the record.
std::string repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(QuestionRecord, HandBuiltCyrillicRecordMatchesTheLayoutByteForByte)
{
    qb::Question question;
    question.QuestionText = "Ёлка №1?";
    question.Variant1 = "Ая";
    question.Variant2 = "";
    question.Variant3 = "ёж";
    question.RightVariant = 3;

    // Starts as all zeros, so the comparison below also demands zeros in the unused tail of each
    // text and in the upper bytes of the right variant.
    qb::QuestionRecord expected{};
    putField(expected, 0, {0xA8, 0xEB, 0xEA, 0xE0, 0x20, 0xB9, 0x31, 0x3F});
    // A text field takes 1 length byte and 70 text bytes, so the fields start at 0, 71, 142 and
    // 213, and the right variant at 4 * 71 = 284.
    putField(expected, 71, {0xC0, 0xFF});
    putField(expected, 142, {});
    putField(expected, 213, {0xB8, 0xE6});
    expected[284] = 3;

    // Both directions are compared with the hand-built bytes rather than with each other: a wrong
    // offset shared by encoding and decoding would pass a plain round trip.
    const qb::QuestionRecord record = qb::encodeRecord(question);
    for (std::size_t i = 0; i < qb::kRecordSize; ++i)
        EXPECT_EQ(record[i], expected[i]) << "offset " << i;

    EXPECT_EQ(qb::decodeRecord(expected), question);
}

TEST(QuestionRecord, RightVariantIsSignedLittleEndianAtOffset284)
{
    struct Case {
        std::int32_t value;
        std::array<std::uint8_t, 4> bytes;
    };
    // 257 is 1 + 1 * 256 and needs the second byte, 0x12345678 has four different bytes so that a
    // swap shows, and the negative values prove that the sign survives the way back.
    for (const auto& c : {Case{0, {0, 0, 0, 0}},
                          Case{2, {2, 0, 0, 0}},
                          Case{257, {1, 1, 0, 0}},
                          Case{0x12345678, {0x78, 0x56, 0x34, 0x12}},
                          Case{-1, {0xFF, 0xFF, 0xFF, 0xFF}},
                          Case{INT32_MIN, {0, 0, 0, 0x80}}}) {
        qb::Question question;
        question.RightVariant = c.value;
        const auto record = qb::encodeRecord(question);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(record[qb::kRightVariantOffset + i], c.bytes[i]) << c.value << " byte " << i;
        EXPECT_EQ(qb::decodeRecord(record).RightVariant, c.value);
    }
}

TEST(QuestionRecord, RightVariant257KeepsAllBytesForTheEditorAndTheLowByteForTheGame)
{
    qb::QuestionRecord record{};
    record[284] = 1;
    record[285] = 1;
    qb::QuestionBank bank;
    // Bytes 1, 1, 0, 0 decode to 257. The text is set after this line because the assignment
    // replaces the whole question.
    bank[7] = qb::decodeRecord(record);
    bank[7].QuestionText = "Вопрос";
    bank[8].RightVariant = -254; // 0xFFFFFF02

    EXPECT_EQ(bank[7].RightVariant, 257);
    // Encoding again must give back the second byte, or saving an unchanged bank would turn 257
    // into 1.
    EXPECT_EQ(qb::encodeRecord(bank[7])[285], 1);

    const qb::GameQuestionBank game = qb::toGameBank(bank);
    EXPECT_EQ(game[7].RightVariant, 1);
    EXPECT_EQ(game[7].QuestionText, "Вопрос");
    // The low byte of 0xFFFFFF02 is 2, so even a negative value can become a valid variant in the
    // game.
    EXPECT_EQ(game[8].RightVariant, 2);
    EXPECT_EQ(game[1].RightVariant, 0);
}

struct TextLength {
    int characters;
    int kept;
};

void PrintTo(const TextLength& t, std::ostream* out) { *out << t.characters << " characters keep " << t.kept; }

class QuestionRecordTextLength : public testing::TestWithParam<TextLength> {};

// Cyrillic letters are two bytes in memory and one in the file, so a cut at
// 70 memory bytes instead of 70 file bytes would show here.
TEST_P(QuestionRecordTextLength, TextsAreCutToSeventyBytesOfTheCodePage)
{
    const auto [characters, kept] = GetParam();
    qb::Question question;
    question.QuestionText = repeat("Щ", characters);
    question.Variant2 = repeat("ю", characters);

    const auto record = qb::encodeRecord(question);
    // One letter is one byte in the file, so the length byte equals the number of letters kept: 75
    // letters give 70.
    EXPECT_EQ(record[qb::kQuestionTextOffset], kept);
    EXPECT_EQ(record[qb::kVariant2Offset], kept);
    // With 70 letters kept there is no unused byte and the loop does not run; with none kept it
    // checks all 70.
    for (std::size_t i = static_cast<std::size_t>(kept); i < qb::kTextCapacity; ++i) {
        EXPECT_EQ(record[qb::kQuestionTextOffset + 1 + i], 0) << "unused byte " << i;
        EXPECT_EQ(record[qb::kVariant2Offset + 1 + i], 0) << "unused byte " << i;
    }
    // Variant1 was left empty and its length byte directly follows the question text, so a 71st
    // text byte would land here.
    EXPECT_EQ(record[qb::kVariant1Offset], 0) << "question text spilled into the next field";

    const auto back = qb::decodeRecord(record);
    EXPECT_EQ(back.QuestionText, repeat("Щ", kept));
    EXPECT_EQ(back.Variant2, repeat("ю", kept));
    EXPECT_EQ(back.Variant1, "");
}

INSTANTIATE_TEST_SUITE_P(Lengths, QuestionRecordTextLength, testing::Values(
    TextLength{75, 70}, TextLength{71, 70}, TextLength{70, 70}, TextLength{69, 69},
    TextLength{1, 1}, TextLength{0, 0}));

TEST(QuestionRecord, LengthByteAboveSeventyReadsOnlyItsOwnField)
{
    qb::QuestionRecord record{};
    // A length of 200 claims more than the field's 70 bytes; trusting it would pull in the
    // variants that follow.
    record[qb::kQuestionTextOffset] = 200;
    for (std::size_t i = 1; i <= qb::kTextCapacity; ++i)
        record[i] = 0xC0; // 'А'
    putField(record, qb::kVariant1Offset, {0xE1}); // 'б'
    record[qb::kVariant3Offset] = 255;
    for (std::size_t i = qb::kVariant3Offset + 1; i < qb::kRightVariantOffset; ++i)
        record[i] = 'z';
    // The last text borders on the right variant, not on another text. An 'R' at the end of
    // Variant3 would show that reading went one byte too far.
    record[qb::kRightVariantOffset] = 'R';

    const auto question = qb::decodeRecord(record);
    EXPECT_EQ(question.QuestionText, repeat("А", 70));
    EXPECT_EQ(question.Variant1, "б");
    EXPECT_EQ(question.Variant3, std::string(70, 'z'));
}

TEST(QuestionRecord, BytesAfterTheLengthAreIgnoredWhenRead)
{
    qb::QuestionRecord record{};
    putField(record, qb::kVariant1Offset, {'o', 'k'});
    // The length is 2, so the text ends at offset 2 of the field and the 'x' at offset 3 is
    // leftover that must not be appended.
    record[qb::kVariant1Offset + 3] = 'x';
    EXPECT_EQ(qb::decodeRecord(record).Variant1, "ok");
}

TEST(QuestionRecord, UnmappableCharacterIsWrittenAsQuestionMark)
{
    qb::Question question;
    question.Variant1 = "Mañana";
    const auto record = qb::encodeRecord(question);
    // "ñ" is one character, so it becomes one '?' however many bytes it has in memory: six
    // characters give length 6, with the '?' third.
    EXPECT_EQ(record[qb::kVariant1Offset], 6);
    EXPECT_EQ(record[qb::kVariant1Offset + 3], '?');
    EXPECT_EQ(qb::decodeRecord(record).Variant1, "Ma?ana");
}

} // namespace
