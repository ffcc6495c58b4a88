// Reads the first visible sheet of an Office Open XML workbook (.xlsx) into rows.
#pragma once

#include "SheetRows.h"
#include "ZipArchive.h"

namespace banktable {

// The first visible sheet of an Office Open XML workbook (.xlsx): shared and inline
// strings, rich-text runs, numbers, and cells and rows that skip empty ones.
SheetRead readXlsxSheet(const ZipArchive& archive);

} // namespace banktable
