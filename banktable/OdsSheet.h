// Reads the first visible sheet of an OpenDocument spreadsheet (.ods) into rows.
#pragma once

#include "SheetRows.h"
#include "ZipArchive.h"

namespace banktable {

// The first visible sheet of an OpenDocument spreadsheet (.ods): repeated rows and
// cells, covered cells, spaces, tabs and line breaks inside the text, and
// several paragraphs of one cell joined by line breaks.
SheetRead readOdsSheet(const ZipArchive& archive);

} // namespace banktable
