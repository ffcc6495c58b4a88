// Splits CSV or tab-separated text into table rows.
#pragma once

#include "TableRows.h"

#include <string_view>

namespace banktable {

// Splits UTF-8 text saved by a spreadsheet as CSV or tab-separated text into
// rows. The separator — tab, semicolon or comma — is the one that gives the
// most rows of five cells. A field in double quotes (doubled inside) may hold
// separators and line breaks; a CR before a line end is dropped. Each row
// carries the line of the file it starts on; blank rows are left out, and
// cells right of the 64th are folded into it, as in sheets.
TableRows splitDelimitedText(std::string_view text);

} // namespace banktable
