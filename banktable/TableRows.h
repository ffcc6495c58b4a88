// Rows of a table as every reader gives them, and the bounds on what a reader keeps.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace banktable {

// What a reader knows of a cell beyond its text.
enum class CellMark : unsigned char {
    Cut,                 // the text passed kMaxCellBytes and only its start is kept
    FormulaWithoutValue, // a formula saved without its result
    UnshownNumber,       // a number whose format cannot be shown exactly; the text is the stored value
    LoneSurrogate,       // half a surrogate pair written as _xD800_, which is no character
};

// One row of a table as its source gives it: UTF-8 cell texts and the row's
// number as the teacher sees it (the line of a text file, the row of a sheet).
struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
    std::vector<std::pair<std::size_t, CellMark>> marks; // by column, few or none

    bool marked(std::size_t column, CellMark mark) const
    {
        for (const auto& [at, what] : marks) {
            if (at == column && what == mark)
                return true;
        }
        return false;
    }
};

using TableRows = std::vector<TableRow>;

// Rows of a spreadsheet keep the columns A..E even when their last cells are
// empty, so that an empty cell is named as such rather than as a missing column.
inline constexpr std::size_t kSheetColumns = 5;
// Cells further right than this are folded into the last one kept: a note far
// to the right still makes the row too wide, without a vector of thousands.
inline constexpr std::size_t kMaxSheetColumns = 64;
// The last row and column of the common spreadsheet programs (XFD1048576).
inline constexpr long long kMaxSheetRow = 1048576;
inline constexpr long long kMaxSheetColumn = 16384;
// Filled rows read from a sheet at most; a bank needs 40.
inline constexpr std::size_t kMaxFilledRows = 1000;
// A bank text holds 70 characters; a sheet cell longer than this is kept only
// up to here and reported, so a cell of megabytes is never copied.
inline constexpr std::size_t kMaxCellBytes = 2048;
// Text of all rows kept from a sheet at most, repeats and shared strings
// counted as often as they stand: 40 questions are some tens of kilobytes.
inline constexpr std::size_t kMaxSheetTextBytes = 1u << 20;

} // namespace banktable
