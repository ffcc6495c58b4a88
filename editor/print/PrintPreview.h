// The print preview with its choice of layout, and the PDF export, for a bank document.
#pragma once

#include "BankDocument.h"

#include <QString>

#include <functional>

class QWidget;

namespace editor {

// The document for a layout, made when the preview or the export asks.
using DocumentMaker = std::function<BankDocument(PrintLayout layout)>;

// A modal print preview of A4 pages; the layout is chosen in its toolbar
// (object name "cmbPrintLayout"), printing goes to the printer chosen there.
void runPrintPreview(QWidget* parent, const DocumentMaker& document, PrintLayout layout);

// Writes the document as a PDF; false when the file cannot be written.
bool writePdf(const QString& path, const BankDocument& document, const QString& title);

} // namespace editor
