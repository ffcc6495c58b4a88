#pragma once

#include "TableRows.h"

#include <map>
#include <string>

namespace banktable {

// Gathers a sheet's filled cells row by row into table rows: columns A..E are
// always there, empty rows are skipped and nothing outside the bounds of
// TableRows.h is kept, whatever a file claims to repeat.
class SheetRowsBuilder {
public:
    // A cell of the current row; column 0 is A. Empty texts are not kept.
    void cell(long long column, std::string text);
    // Ends the current row: it is row number `row` of the sheet and, as a
    // spreadsheet may say, stands `times` times in a row.
    void endRow(long long row, long long times = 1);

    bool tooManyRows() const { return tooMany_; }
    TableRows take() { return std::move(rows_); }

private:
    std::map<std::size_t, std::string> cells_;
    TableRows rows_;
    bool tooMany_ = false;
};

// The first sheet of a spreadsheet file as rows, or why it cannot be read.
struct SheetRead {
    TableRows rows;
    std::string fault; // for the teacher, in Russian; empty when read
};

// Unpacked XML of one part of a spreadsheet file at most: a sheet of 40 rows
// is some tens of kilobytes.
inline constexpr std::size_t kMaxSheetXmlBytes = 8u << 20;

// The Russian message for a sheet with too many filled rows.
std::string tooManyRowsMessage();
// The Russian message for a sheet whose XML passes kMaxSheetXmlBytes.
inline constexpr const char* kSheetTooBigMessage = "лист таблицы слишком большой для таблицы вопросов";

} // namespace banktable
