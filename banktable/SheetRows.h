// Gathers the cells a spreadsheet reader finds into table rows within fixed bounds.
#pragma once

#include "TableRows.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace banktable {

// A cell as a sheet reader found it.
struct SheetCell {
    std::string text; // UTF-8
    bool cut = false; // the text in the file was longer than kept
    bool formulaWithoutValue = false;
    bool unshownNumber = false; // text is the stored value, its format cannot be shown exactly
    bool loneSurrogate = false;
};

// Gathers a sheet's filled cells row by row into table rows: columns A..E are
// always there, empty rows are skipped and nothing outside the bounds of
// TableRows.h is kept, whatever a file claims to repeat.
class SheetRowsBuilder {
public:
    // A cell of the current row; column 0 is A. Empty cells are not kept.
    void cell(long long column, const SheetCell& cell);
    // Ends the current row: it is row number `row` of the sheet and, as a
    // spreadsheet may say, stands `times` times in a row.
    void endRow(long long row, long long times = 1);

    // Why reading must stop (too many rows, too much text); empty while it may go on.
    const std::string& fault() const { return fault_; }
    TableRows take() { return std::move(rows_); }

private:
    std::map<std::size_t, SheetCell> cells_;
    TableRows rows_;
    std::size_t textBytes_ = 0;
    std::string fault_;
};

// Appends text to a cell's text up to kMaxCellBytes, cut where a character
// begins; marks the cell cut when something did not fit.
void appendCapped(SheetCell& cell, std::string_view text);

// The sheet of a spreadsheet file that is read, as rows, or why it cannot be read.
struct SheetRead {
    TableRows rows;
    std::string fault; // for the teacher, in Russian; empty when read
    std::string note;  // a word on which sheet was taken, when the workbook has others that hold cells
};

// Unpacked XML of one part of a spreadsheet file at most: a sheet of 40 rows
// is some tens of kilobytes.
inline constexpr std::size_t kMaxSheetXmlBytes = 8u << 20;
// Unpacked XML of all parts read from one file at most, so that a file of
// many parts each under the cap above is still read in bounded time.
inline constexpr std::size_t kMaxWorkbookXmlBytes = 16u << 20;
// Members of a spreadsheet file at most: a workbook has some tens; each is
// held in memory from the moment the file is opened.
inline constexpr std::uint64_t kMaxZipMembers = 10000;
// Shared strings of a workbook at most, and cells a sheet may give, held or
// looked at: an empty string or cell is a few bytes of XML but tens of bytes
// held, so the XML caps alone would let memory run to over a hundred MB.
inline constexpr std::size_t kMaxSharedStrings = 100000;
inline constexpr std::size_t kMaxSheetCells = 250000;
// Other sheets looked into for cells, to say which sheet was taken.
inline constexpr int kMaxOtherSheetsLooked = 8;

// The Russian message for a sheet whose XML passes kMaxSheetXmlBytes.
inline constexpr const char* kSheetTooBigMessage = "лист таблицы слишком большой для таблицы вопросов";
// The same for another part of the file, named.
std::string partTooBigMessage(const std::string& part);
// The message for a file whose parts together pass kMaxWorkbookXmlBytes.
std::string partsTooBigMessage();

// 250000 -> "250 000", as numbers are written in Russian texts.
std::string groupedCount(std::uint64_t count);

// A sheet's name to quote in a note: no control characters, not too long.
std::string shownSheetName(std::string_view name);

// The note on the sheet taken from a workbook whose other sheets hold cells.
std::string sheetTakenNote(std::string_view name);

} // namespace banktable
