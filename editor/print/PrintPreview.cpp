// The print preview dialog with a layout choice in its toolbar, and writing a PDF.
#include "PrintPreview.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include <algorithm>

namespace editor {

namespace {

// Within the screen the dialog is on, as large as a page wants at most.
void fitToScreen(QWidget& dialog, const QByteArray& place, QWidget* parent)
{
    // The parent's screen is taken first, so the preview opens where the user is working; the
    // primary screen stands in when there is no parent. It may be null too, and then the dialog
    // keeps the size it has.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                             : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    // Saved bytes are tried only when there are some; bytes that restoreGeometry refuses lead to
    // the default size. A room of 1024 by 728 gives 921 by 655, while one 1920 wide is held at
    // 1100.
    if (place.isEmpty() || !dialog.restoreGeometry(place))
        dialog.resize(std::min(room.width() * 9 / 10, 1100), room.height() * 9 / 10);
    // A frame's room besides: the window manager adds a title bar.
    const QSize most = room.size() - QSize(16, 40);
    QRect frame(dialog.pos(), dialog.size().boundedTo(most));
    // A restored place is kept only while the whole frame lies on this screen. One saved on a
    // monitor that is now gone, or on a larger one, is centred instead.
    if (place.isEmpty() || !room.contains(frame))
        frame.moveCenter(room.center());
    dialog.setGeometry(frame);
}

} // namespace

// Blocks until the dialog closes, so the lambdas below may hold the locals by reference. choice is
// read at the start and written only after exec, which keeps the starting title at hand as a
// fallback.
void runPrintPreview(QWidget* parent, const DocumentMaker& document, PreviewChoice& choice)
{
    // Declared before the dialog that points to it, so it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    BankDocument::setUpPage(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog.setWindowTitle(QStringLiteral("Печать вопросов"));

    // A row of its own under the toolbar: the toolbar stays whole on a
    // 1024-pixel screen.
    auto* row = new QWidget(&dialog);
    row->setObjectName(QStringLiteral("rowPrintChoice"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(6, 0, 6, 0);
    auto* layouts = new QComboBox(row);
    layouts->setObjectName(QStringLiteral("cmbPrintLayout"));
    for (const PrintLayout each : {PrintLayout::TeacherKey, PrintLayout::ClassSheet})
        layouts->addItem(printLayoutName(each), static_cast<int>(each));
    layouts->setCurrentIndex(layouts->findData(static_cast<int>(choice.layout)));
    auto* title = new QLineEdit(choice.title, row);
    title->setObjectName(QStringLiteral("edtPrintTitle"));
    title->setToolTip(QStringLiteral("Заголовок на каждой странице"));
    rowLayout->addWidget(new QLabel(QStringLiteral("Что печатать:"), row));
    rowLayout->addWidget(layouts);
    rowLayout->addSpacing(12);
    rowLayout->addWidget(new QLabel(QStringLiteral("Заголовок:"), row));
    rowLayout->addWidget(title, 1);
    // The dialog's own toolbar lives in a main window inside it: a second
    // toolbar row there, under the first.
    if (auto* inner = dialog.findChild<QMainWindow*>()) {
        auto* second = new QToolBar(inner);
        second->setObjectName(QStringLiteral("barPrintChoice"));
        second->setMovable(false);
        second->setFloatable(false);
        second->addWidget(row);
        // The break has to come before the toolbar, or the second one would join the first one's
        // row.
        inner->addToolBarBreak(Qt::TopToolBarArea);
        inner->addToolBar(Qt::TopToolBarArea, second);
    } else if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout())) {
        box->insertWidget(0, row);
    }

    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    const auto repaint = [preview] {
        if (preview != nullptr)
            preview->updatePreview();
    };
    QObject::connect(layouts, &QComboBox::currentIndexChanged, &dialog, repaint);
    QObject::connect(title, &QLineEdit::textChanged, &dialog, repaint);
    // Each request makes a new document from what the row shows at that moment. A title of nothing
    // but spaces falls back to the one the dialog opened with.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        const QString shown = title->text().trimmed().isEmpty() ? choice.title : title->text().trimmed();
        document(static_cast<PrintLayout>(layouts->currentData().toInt()), shown).paint(*target);
    });
    fitToScreen(dialog, choice.place, parent);
    dialog.exec();
    // The result of exec is not asked: layout and place are kept even when the dialog is closed
    // without printing. A blank title leaves the former one.
    choice.layout = static_cast<PrintLayout>(layouts->currentData().toInt());
    if (!title->text().trimmed().isEmpty())
        choice.title = title->text().trimmed();
    choice.place = dialog.saveGeometry();
}

// The title here goes into the PDF's properties; the pages are painted by the document alone. Zero
// painted pages count as failure.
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
