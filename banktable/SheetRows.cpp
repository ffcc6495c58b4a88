// Gathering sheet cells into rows, capping cell text, rows and the text of the whole sheet.
#include "SheetRows.h"

#include "Utf8.h"

#include <algorithm>

namespace banktable {

// Turns the loose cells a sheet reader finds into table rows of bounded size, and builds the
// Russian messages that go with them. The reader passes the cells of one row to cell(), which
// holds them by column, then calls endRow(), which makes a TableRow with its marks and empties the
// holder. Passing the limit on rows or text sets fault_, and from then on both calls ignore their
// input.
void appendCapped(SheetCell& cell, std::string_view text)
{
    // After a cut nothing more may be added: a short later piece could still fit and would join
    // text it never stood next to.
    if (cell.cut)
        return;
    const std::size_t room = kMaxCellBytes - std::min(cell.text.size(), kMaxCellBytes);
    if (text.size() <= room) {
        cell.text.append(text);
        return;
    }
    // text is longer than room here, so text[end] is in range. With 1 byte of room and a two-byte
    // letter next, end goes from 1 to 0 and the letter is left out whole.
    std::size_t end = room;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end; // not inside a character
    cell.text.append(text.substr(0, end));
    cell.cut = true;
}

void SheetRowsBuilder::cell(long long column, const SheetCell& cell)
{
    // A formula without a value is kept despite its empty text, because endRow has to mark it.
    if ((cell.text.empty() && !cell.formulaWithoutValue) || column < 0 || !fault_.empty())
        return;
    const std::size_t kept = column < static_cast<long long>(kMaxSheetColumns)
        ? static_cast<std::size_t>(column)
        : kMaxSheetColumns - 1;
    SheetCell& stored = cells_[kept];
    if (stored.text.empty() && !stored.cut) {
        stored = cell;
        return;
    }
    // Folded into the last column kept: appended in place, so that many
    // cells cost their own length, never the text gathered so far.
    stored.formulaWithoutValue = stored.formulaWithoutValue || cell.formulaWithoutValue;
    stored.unshownNumber = stored.unshownNumber || cell.unshownNumber;
    stored.loneSurrogate = stored.loneSurrogate || cell.loneSurrogate;
    if (cell.text.empty())
        return;
    // If 2048 bytes are already stored, even this space does not fit: it sets cut, and the next
    // call adds nothing.
    appendCapped(stored, " ");
    appendCapped(stored, cell.text);
    stored.cut = stored.cut || cell.cut;
}

void SheetRowsBuilder::endRow(long long row, long long times)
{
    // The held cells must go here too, or they would turn up in the next row.
    if (cells_.empty() || row < 1 || row > kMaxSheetRow || !fault_.empty()) {
        cells_.clear();
        return;
    }
    TableRow filled;
    filled.cells.resize(std::max(kSheetColumns, cells_.rbegin()->first + 1));
    std::size_t bytes = 0;
    for (auto& [column, cell] : cells_) {
        bytes += cell.text.size();
        if (cell.cut)
            filled.marks.emplace_back(column, CellMark::Cut);
        if (cell.formulaWithoutValue)
            filled.marks.emplace_back(column, CellMark::FormulaWithoutValue);
        if (cell.unshownNumber)
            filled.marks.emplace_back(column, CellMark::UnshownNumber);
        if (cell.loneSurrogate)
            filled.marks.emplace_back(column, CellMark::LoneSurrogate);
        filled.cells[column] = std::move(cell.text);
    }
    cells_.clear();

    // A count below 1 is taken as 1, and repeats end at the last sheet row: row 1048570 repeated
    // 100 times gives 7 rows.
    const long long last = std::min(row + std::max(times, 1LL) - 1, kMaxSheetRow);
    for (long long line = row; line <= last; ++line) {
        // Tested before adding, so 1000 rows pass and the next one sets the fault.
        if (rows_.size() >= kMaxFilledRows) {
            fault_ = "в таблице больше " + std::to_string(kMaxFilledRows)
                + " заполненных строк, а вопросов нужно 40";
            return;
        }
        textBytes_ += bytes;
        if (textBytes_ > kMaxSheetTextBytes) {
            fault_ = "в таблице больше " + std::to_string(kMaxSheetTextBytes >> 20)
                + " МБ текста (с повторами ячеек), а в 40 вопросах его несколько килобайт";
            return;
        }
        filled.line = static_cast<int>(line);
        rows_.push_back(filled);
    }
}

std::string partTooBigMessage(const std::string& part)
{
    return "часть «" + part + "» файла распаковывается больше чем в "
        + std::to_string(kMaxSheetXmlBytes >> 20) + " МБ: это слишком много для таблицы вопросов";
}

std::string partsTooBigMessage()
{
    return "части файла вместе распаковываются больше чем в " + std::to_string(kMaxWorkbookXmlBytes >> 20)
        + " МБ: это слишком много для таблицы вопросов";
}

std::string shownSheetName(std::string_view name)
{
    constexpr std::size_t kShown = 40;
    std::string out;
    qb::Utf8Reader reader(name);
    std::size_t characters = 0;
    while (!reader.atEnd() && characters < kShown) {
        const auto start = reader.position();
        const auto c = reader.next();
        if (!c || *c < 0x20 || (*c >= 0x7F && *c < 0xA0) || (*c >= 0x202A && *c <= 0x202E) || (*c >= 0x2066 && *c <= 0x2069))
            out += '?';
        else
            out.append(name.substr(start, reader.position() - start));
        ++characters;
    }
    return reader.atEnd() ? out : out + "…";
}

std::string sheetTakenNote(std::string_view name)
{
    return "взят лист «" + shownSheetName(name) + "» — первый видимый, в книге есть и другие листы с данными";
}

std::string groupedCount(std::uint64_t count)
{
    std::string digits = std::to_string(count);
    // Going from the right keeps the positions still to come valid: 1234567 becomes 1234 567, then
    // 1 234 567.
    for (auto at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, " ");
    return digits;
}

} // namespace banktable
