// The match's record on A4 pages: the print, its preview and the PDF.
#pragma once

#include "MatchRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QPagedPaintDevice;

namespace tarvella {

// A4 portrait with the record's margins.
void setUpRecordPage(QPagedPaintDevice& device);

// Paints the record page by page: the title and totals, the questions
// nobody answered right, then every question asked in a table whose rows
// never split and whose heading row tops each page; each page numbered; the number of pages, 0 when the device cannot be painted on.
int paintRecord(QPagedPaintDevice& device, const MatchRecord& record, const QDateTime& when);

// The record as the bytes of a PDF file.
QByteArray recordPdf(const MatchRecord& record, const QDateTime& when);

} // namespace tarvella
