// The print preview with its choice of layout, and the PDF export, for a bank document.
#pragma once

#include "BankDocument.h"

#include <QString>

#include <functional>

class QWidget;

namespace editor {

// The document for a layout under a title, made when the preview or the export asks.
using DocumentMaker = std::function<BankDocument(PrintLayout layout, const QString& title)>;

// What the preview starts with and what it was left with.
struct PreviewChoice {
    PrintLayout layout = PrintLayout::TeacherKey;
    QString title;   // on every page
    QByteArray place; // saveGeometry; empty: sized to the screen
};

// A modal print preview of A4 pages, within the screen; the layout
// ("cmbPrintLayout") and the title ("edtPrintTitle") are chosen in a row under
// its toolbar, printing goes to the printer chosen there. choice is updated
// as the user left it.
void runPrintPreview(QWidget* parent, const DocumentMaker& document, PreviewChoice& choice);

// Writes the document as a PDF; false when the file cannot be written.
bool writePdf(const QString& path, const BankDocument& document, const QString& title);

} // namespace editor
