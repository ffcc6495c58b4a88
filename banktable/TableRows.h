#pragma once

#include <string>
#include <vector>

namespace banktable {

// One row of a table as its source gives it: UTF-8 cell texts and the row's
// number as the teacher sees it (the line of a text file, the row of a sheet).
struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
};

using TableRows = std::vector<TableRow>;

// Rows of a spreadsheet keep the columns A..E even when their last cells are
// empty, so that an empty cell is named as such rather than as a missing column.
inline constexpr std::size_t kSheetColumns = 5;
// Cells further right than this are folded into the last one kept: a note far
// to the right still makes the row too wide, without a vector of thousands.
inline constexpr std::size_t kMaxSheetColumns = 64;
// The last row number of the common spreadsheet programs; rows below it are not read.
inline constexpr long long kMaxSheetRow = 1048576;
// Filled rows read from a sheet at most; a bank needs 40.
inline constexpr std::size_t kMaxFilledRows = 1000;

} // namespace banktable
