// The match's record as a CSV table that a Russian spreadsheet opens as it is.
#pragma once

#include "MatchRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tarvella {

// A text a spreadsheet would take for a formula (a leading =, +, -, @, tab
// or carriage return) behind an apostrophe, which keeps it a text.
QString spreadsheetText(const QString& text);

// UTF-8 with a byte order mark, semicolons between cells, CR LF between
// rows; a cell holding a semicolon, a quote or a line break in quotes, its
// quotes doubled. Every cell is kept from being read as a formula.
QByteArray csvBytes(const std::vector<QStringList>& table);

// The record's rows under their column names, a blank row, the teams' totals.
std::vector<QStringList> recordTable(const MatchRecord& record);

} // namespace tarvella
