// Reads a question table from a text, .xlsx or .ods file within size limits.
#pragma once

#include "BankTable.h"

#include <string>
#include <string_view>

namespace banktable {

// A text table larger than this is not a table of 40 questions (a few KB).
inline constexpr std::size_t kMaxTextTableBytes = 1u << 20;
// Spreadsheet files carry styles, and at times a picture, beside the sheet.
inline constexpr std::size_t kMaxSpreadsheetBytes = 16u << 20;

struct TableFileRead {
    // Why the file could not be read at all, in Russian ("нет такого файла");
    // empty when it was read, and then table says what it holds.
    std::string failure;
    ParsedTable table;

    bool ok() const { return failure.empty() && table.ok(); }
};

// Reads a question table from a file: text (CSV, tab-separated), .xlsx or
// .ods, told apart by their content. Only a regular file is read, and only up
// to the limits above, so a pipe, a device or a huge file is refused at once.
TableFileRead readTableFile(const std::string& path);

// Whether a file name is one of a table rather than of a bank (*.csv, *.tsv,
// *.txt, *.xlsx, *.ods and the old *.xls, in any case of letters).
bool isTableFileName(std::string_view path);

} // namespace banktable
