// A spreadsheet number as a Russian spreadsheet program shows it through its cell's number format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace banktable {

// Dates are days since the workbook's epoch: 1900 (with its 29 February, as
// the spreadsheets count) or 1904.
enum class DateSystem { From1900, From1904 };

// The text a Russian spreadsheet shows for value in a cell of this format
// code (Excel's syntax: "0.00", "#,##0", "0%", "dd.mm.yyyy", sections
// separated by ';'): a decimal comma, a no-break space between thousands,
// days, months and years as numbers. "General" (or an empty code) is the
// shortest text of up to 15 digits, as long as it fits a column of standard
// width. Nothing when the format cannot be shown exactly here: names of
// months and days, fractions, conditions, filling, times past 24 hours, or
// a number that a standard column would round.
std::optional<std::string> showNumber(double value, std::string_view formatCode, DateSystem dates = DateSystem::From1900);

// The format code of one of Excel's built-in formats as a Russian Excel
// shows it (14 is "dd.mm.yyyy"); nothing for one that depends on the
// language of the program or the system (currencies, East Asian dates).
std::optional<std::string> builtInFormatCode(int id);

// Days since the epoch for an ISO 8601 date and time ("2024-09-01",
// "2024-09-01T08:30:00"); nothing for any other text.
std::optional<double> serialOfIsoDate(std::string_view iso, DateSystem dates = DateSystem::From1900);

} // namespace banktable
