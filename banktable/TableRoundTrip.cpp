// Checks, question by question, that a bank's records come back the same through its table.
#include "TableRoundTrip.h"

#include "BankTable.h"
#include "QuestionRecord.h"

#include <algorithm>
#include <array>

namespace banktable {
namespace {

using Record = std::span<const std::uint8_t, qb::kRecordSize>;

// Finds which questions of a bank file would change on the way through a text table.
// tableRoundTripLosses decodes the 40 records, writes and reads them as one table, and is done if
// the bytes match. Otherwise it repeats the trip for each question among plain ones and takes the
// reason from the table check or, if the table was read, from whyBytesChange. Both arrays here are
// indexed by the same field number, so their order must agree.
constexpr std::array<std::size_t, 4> kTextOffsets = {
    qb::kQuestionTextOffset, qb::kVariant1Offset, qb::kVariant2Offset, qb::kVariant3Offset,
};
constexpr std::array<const char*, 4> kFieldNames = {"вопрос", "вариант 1", "вариант 2", "вариант 3"};

// Why a record the table reads back fine still changes: what the table has
// no place for.
std::string whyBytesChange(Record record, const qb::QuestionRecord& back)
{
    for (std::size_t field = 0; field < kTextOffsets.size(); ++field) {
        const std::size_t at = kTextOffsets[field];
        if (std::equal(record.begin() + static_cast<std::ptrdiff_t>(at),
                       record.begin() + static_cast<std::ptrdiff_t>(at + qb::kTextFieldSize),
                       back.begin() + static_cast<std::ptrdiff_t>(at)))
            continue;
        // The first byte of a field is its text length. A value such as 200 cannot come back, as
        // the text is read only to the end of the field.
        if (record[at] > qb::kTextCapacity)
            return std::string(kFieldNames[field]) + ": длина текста в файле " + std::to_string(record[at])
                + " байт, а в поле их 70; текст прочитан до конца поля";
        return std::string(kFieldNames[field]) + ": после текста в поле записаны байты, которых нет в тексте";
    }
    // Reached when all four text fields match, so the difference lies elsewhere in the record.
    return "запись вопроса в файле отличается от той, что получится из таблицы";
}

// "строка 7, вариант 1: ..." of the table of one question -> "вариант 1: ...".
std::string withoutLine(const std::string& message)
{
    // In "строка 7: ..." the colon comes first, in "строка 7, вариант 1: ..." the comma, so the
    // field name stays in the message.
    const auto cut = message.find_first_of(",:");
    if (!message.starts_with("строка ") || cut == std::string::npos)
        return message;
    return message.substr(cut + 2); // past ", " or ": "
}

} // namespace

std::vector<RoundTripLoss> tableRoundTripLosses(std::span<const std::uint8_t> bankFile)
{
    std::vector<RoundTripLoss> losses;
    // Question 0 stands for the file as a whole. A longer file passes, and only its first 40
    // records are compared.
    if (bankFile.size() < qb::kFileSize)
        return {RoundTripLoss{0, "в файле меньше 40 вопросов"}};
    qb::QuestionBank bank;
    const auto recordOf = [&](int n) {
        return Record(bankFile.data() + static_cast<std::size_t>(n - 1) * qb::kRecordSize, qb::kRecordSize);
    };
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        bank[n] = qb::decodeRecord(recordOf(n));

    const ParsedTable whole = parseBankTable(formatBankTable(bank));
    if (whole.ok()) {
        bool same = true;
        for (int n = 1; n <= qb::kQuestionCount && same; ++n) {
            const auto back = qb::encodeRecord(whole.bank[n]);
            same = std::equal(back.begin(), back.end(), recordOf(n).begin());
        }
        if (same)
            return losses;
    }

    // Each question alone among questions that come back, so that a fault
    // of one is never laid on another.
    const qb::Question plain{"?", "-", "-", "-", 1};
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        qb::QuestionBank alone;
        for (int k = 1; k <= qb::kQuestionCount; ++k)
            alone[k] = k == n ? bank[n] : plain;
        const ParsedTable table = parseBankTable(formatBankTable(alone));
        // The other 39 questions are plain, so the first problem belongs to question n. Unreadable
        // refuses the whole table and names no field, so its message is replaced.
        if (!table.ok()) {
            const Problem& first = table.problems.front();
            losses.push_back(RoundTripLoss{n, first.fault == Fault::Unreadable
                                                  ? "в тексте есть нулевой байт, а в таблице его не записать"
                                                  : withoutLine(first.message)});
            continue;
        }
        const auto back = qb::encodeRecord(table.bank[n]);
        if (!std::equal(back.begin(), back.end(), recordOf(n).begin()))
            losses.push_back(RoundTripLoss{n, whyBytesChange(recordOf(n), back)});
    }
    // The whole table has failed by now, so an empty list would wrongly report a clean round trip.
    if (losses.empty())
        losses.push_back(RoundTripLoss{0, "таблица всех вопросов вместе читается иначе, чем каждый вопрос в ней"});
    return losses;
}

} // namespace banktable
