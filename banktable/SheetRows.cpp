#include "SheetRows.h"

#include <algorithm>

namespace banktable {

void SheetRowsBuilder::cell(long long column, std::string text)
{
    if (text.empty() || column < 0)
        return;
    const std::size_t kept = column < static_cast<long long>(kMaxSheetColumns)
        ? static_cast<std::size_t>(column)
        : kMaxSheetColumns - 1;
    std::string& stored = cells_[kept];
    stored = stored.empty() ? std::move(text) : stored + " " + text;
}

void SheetRowsBuilder::endRow(long long row, long long times)
{
    if (cells_.empty() || row < 1 || row > kMaxSheetRow) {
        cells_.clear();
        return;
    }
    TableRow filled;
    filled.line = static_cast<int>(row);
    filled.cells.resize(std::max(kSheetColumns, cells_.rbegin()->first + 1));
    for (auto& [column, text] : cells_)
        filled.cells[column] = std::move(text);
    cells_.clear();

    const long long last = std::min(row + std::max(times, 1LL) - 1, kMaxSheetRow);
    for (long long line = row; line <= last; ++line) {
        if (rows_.size() >= kMaxFilledRows) {
            tooMany_ = true;
            return;
        }
        filled.line = static_cast<int>(line);
        rows_.push_back(filled);
    }
}

std::string tooManyRowsMessage()
{
    return "в таблице больше " + std::to_string(kMaxFilledRows)
        + " заполненных строк, а вопросов нужно 40";
}

} // namespace banktable
