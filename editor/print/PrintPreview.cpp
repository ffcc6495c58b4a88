// The print preview dialog with a layout choice in its toolbar, and writing a PDF.
#include "PrintPreview.h"

#include <QComboBox>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace editor {

void runPrintPreview(QWidget* parent, const DocumentMaker& document, PrintLayout layout)
{
    QPrinter printer(QPrinter::HighResolution);
    BankDocument::setUpPage(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog.setWindowTitle(QStringLiteral("Печать вопросов"));

    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("cmbPrintLayout"));
    for (const PrintLayout each : {PrintLayout::TeacherKey, PrintLayout::ClassSheet})
        choice->addItem(printLayoutName(each), static_cast<int>(each));
    choice->setCurrentIndex(choice->findData(static_cast<int>(layout)));
    if (auto* toolbar = dialog.findChild<QToolBar*>()) {
        toolbar->addSeparator();
        toolbar->addWidget(new QLabel(QStringLiteral(" Что печатать: "), &dialog));
        toolbar->addWidget(choice);
    }
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    QObject::connect(choice, &QComboBox::currentIndexChanged, &dialog, [preview] {
        if (preview != nullptr)
            preview->updatePreview();
    });
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        document(static_cast<PrintLayout>(choice->currentData().toInt())).paint(*target);
    });
    dialog.exec();
}

bool writePdf(const QString& path, const BankDocument& document, const QString& title)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Тарвелла"));
    writer.setResolution(600);
    BankDocument::setUpPage(writer);
    return document.paint(writer) > 0;
}

} // namespace editor
