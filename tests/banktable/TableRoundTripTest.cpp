// Banks through their table and back: the same bytes, or the very questions that cannot come back, over random banks.
#include "BankTable.h"
#include "QuestionRecord.h"
#include "TableRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace banktable {
namespace {

// A random bank file and the questions it was given a flaw in.
struct RandomBank {
    std::vector<std::uint8_t> bytes;
    std::set<int> flawed;
};

// Characters of code page 1251 a table carries: all but the controls and 0x98,
// with tabs, line breaks and quotes that the table must quote, and the
// starts of formulas and the apostrophe that protects them.
std::uint8_t tableByte(std::mt19937& random)
{
    static const std::string special = "\t\n\r\"\";,  =+-@'";
    std::uniform_int_distribution<int> pick(0, 9);
    if (pick(random) == 0)
        return static_cast<std::uint8_t>(special[std::uniform_int_distribution<std::size_t>(0, special.size() - 1)(random)]);
    while (true) {
        const auto b = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0x20, 0xFF)(random));
        if (b != 0x7F && b != 0x98)
            return b;
    }
}

RandomBank randomBank(std::mt19937& random)
{
    RandomBank bank;
    bank.bytes.resize(qb::kFileSize);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        std::uint8_t* record = bank.bytes.data() + static_cast<std::size_t>(n - 1) * qb::kRecordSize;
        for (const std::size_t offset : {qb::kQuestionTextOffset, qb::kVariant1Offset, qb::kVariant2Offset, qb::kVariant3Offset}) {
            const auto length = static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 70)(random));
            record[offset] = static_cast<std::uint8_t>(length);
            for (std::size_t i = 0; i < length; ++i)
                record[offset + 1 + i] = tableByte(random);
            if (std::all_of(record + offset + 1, record + offset + 1 + length, [](std::uint8_t b) { return b == ' '; }))
                record[offset + 1] = 'x'; // a text of spaces only is empty
        }
        std::int32_t right = std::uniform_int_distribution<int>(1, 3)(random);
        if (percent(random) < 25) {
            bank.flawed.insert(n);
            const std::size_t offset = qb::kVariant1Offset + 71 * static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 2)(random));
            const std::size_t length = record[offset];
            switch (std::uniform_int_distribution<int>(0, 7)(random)) {
            case 0: record[offset + 1] = 0x98; break;                       // no character in 1251
            case 1: record[offset + 1] = 0x01; break;                       // a control character
            case 2: record[offset + 1] = 0x00; break;                       // a zero byte in the text
            case 3: record[offset] = 255; break;                            // a length past the field
            case 4: record[offset] = 0; break;                              // empty
            case 5: right = std::uniform_int_distribution<int>(-5, 0)(random) * 100 - 1; break;
            case 6: right = 4; break;
            default:                                                         // a byte left after the text
                if (length == 70)
                    record[offset] = 69;
                record[offset + 71 - 1] = 'z';
                break;
            }
        }
        for (std::size_t i = 0; i < 4; ++i)
            record[qb::kRightVariantOffset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(right) >> (8 * i));
    }
    return bank;
}

TEST(TableRoundTrip, EveryBankComesBackTheSameOrNamesTheQuestionsThatCannot)
{
    std::mt19937 random(31);
    for (int trial = 0; trial < 60; ++trial) { // the fuzzer tries many more
        SCOPED_TRACE(trial);
        const RandomBank bank = randomBank(random);
        const auto losses = tableRoundTripLosses(bank.bytes);
        std::set<int> named;
        for (const RoundTripLoss& loss : losses) {
            EXPECT_FALSE(loss.reason.empty());
            named.insert(loss.question);
        }
        EXPECT_EQ(named, bank.flawed);

        // Without losses, the table gives the same bytes back.
        qb::QuestionBank decoded;
        for (int n = 1; n <= qb::kQuestionCount; ++n)
            decoded[n] = qb::decodeRecord(std::span<const std::uint8_t, qb::kRecordSize>(
                bank.bytes.data() + static_cast<std::size_t>(n - 1) * qb::kRecordSize, qb::kRecordSize));
        const ParsedTable back = parseBankTable(formatBankTable(decoded));
        if (losses.empty()) {
            ASSERT_TRUE(back.ok()) << back.problems.front().message;
            std::vector<std::uint8_t> again;
            for (int n = 1; n <= qb::kQuestionCount; ++n) {
                const auto record = qb::encodeRecord(back.bank[n]);
                again.insert(again.end(), record.begin(), record.end());
            }
            EXPECT_EQ(again, bank.bytes);
        } else {
            EXPECT_FALSE(back.ok() && back.bank == decoded && bank.flawed.empty());
        }
    }
}

TEST(TableRoundTrip, EachReasonSaysWhatTheTableCannotCarry)
{
    std::vector<std::uint8_t> bytes;
    qb::Question good{"Вопрос", "а", "б", "в", 1};
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const auto record = qb::encodeRecord(good);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    const auto at = [&](int n, std::size_t offset) -> std::uint8_t& {
        return bytes[static_cast<std::size_t>(n - 1) * qb::kRecordSize + offset];
    };
    at(5, qb::kVariant1Offset + 1) = 0x98;
    at(9, qb::kVariant2Offset) = 255;
    at(12, qb::kRightVariantOffset) = 0;
    at(20, qb::kVariant3Offset + 40) = 'z';
    const auto losses = tableRoundTripLosses(bytes);
    ASSERT_EQ(losses.size(), 4u);
    EXPECT_EQ(losses[0].question, 5);
    EXPECT_EQ(losses[0].reason, "вариант 1: управляющий знак U+0098 — его не видно и в банк его не записать, уберите его");
    EXPECT_EQ(losses[1].question, 9);
    EXPECT_EQ(losses[1].reason, "в тексте есть нулевой байт, а в таблице его не записать");
    EXPECT_EQ(losses[2].question, 12);
    EXPECT_EQ(losses[2].reason, "номер правильного варианта «0», а нужен 1, 2 или 3");
    EXPECT_EQ(losses[3].question, 20);
    EXPECT_EQ(losses[3].reason, "вариант 3: после текста в поле записаны байты, которых нет в тексте");

    // A length past the field over a full field of text: the text comes back, its length byte does not.
    at(9, qb::kVariant2Offset) = 70;
    std::fill_n(&at(9, qb::kVariant2Offset + 1), 70, static_cast<std::uint8_t>('w'));
    at(9, qb::kVariant2Offset) = 200;
    const auto full = tableRoundTripLosses(bytes);
    ASSERT_EQ(full.size(), 4u);
    EXPECT_EQ(full[1].reason, "вариант 2: длина текста в файле 200 байт, а в поле их 70; текст прочитан до конца поля");
}

} // namespace
} // namespace banktable
