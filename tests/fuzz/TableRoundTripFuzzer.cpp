// Feeds arbitrary bank files through their table and back: a bank comes back byte for byte exactly when no question is named as lost, and no cell of the table reads as a formula.
#include "BankTable.h"
#include "DelimitedText.h"
#include "QuestionRecord.h"
#include "TableRoundTrip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < qb::kFileSize)
        return 0;
    const std::span<const std::uint8_t> file(data, qb::kFileSize);
    const auto losses = banktable::tableRoundTripLosses(file);

    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        bank[n] = qb::decodeRecord(std::span<const std::uint8_t, qb::kRecordSize>(
            data + static_cast<std::size_t>(n - 1) * qb::kRecordSize, qb::kRecordSize));
    const std::string table = banktable::formatBankTable(bank);
    // What a spreadsheet sees first in each text: never the start of a
    // formula, nor a character it would drop. The fifth column is a whole
    // number, a negative one too, which no spreadsheet runs.
    for (const banktable::TableRow& row : banktable::splitDelimitedText(table))
        for (std::size_t column = 0; column < 4 && column < row.cells.size(); ++column) {
            const std::string& cell = row.cells[column];
            check(cell.empty() || std::string_view("=+-@\t\r").find(cell.front()) == std::string_view::npos,
                  "a text a spreadsheet takes for a formula");
        }
    const banktable::ParsedTable back = banktable::parseBankTable(table);
    bool same = back.ok();
    for (int n = 1; n <= qb::kQuestionCount && same; ++n) {
        const auto record = qb::encodeRecord(back.bank[n]);
        same = std::equal(record.begin(), record.end(), data + static_cast<std::size_t>(n - 1) * qb::kRecordSize);
    }
    check(same == losses.empty(), "a bank named as lost came back, or one that did not was not named");

    std::set<int> named;
    for (const auto& loss : losses) {
        check(loss.question >= 1 && loss.question <= qb::kQuestionCount, "a loss names no question");
        check(!loss.reason.empty(), "a loss without its reason");
        check(named.insert(loss.question).second, "a question named twice");
    }
    return 0;
}
