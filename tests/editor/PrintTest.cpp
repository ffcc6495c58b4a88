// Printing the bank: the preview and its layouts, and the PDF export's file, name and copy of the screen.
#include "PrintFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

namespace printtest {
namespace {

using filecommandstest::readAll;

// Drives the print and PDF commands through the window's menu and checks what the user would be
// offered. The export tests queue answers for the file dialog and the replace question, trigger
// the menu item, then read back the recorded offers, errors and files. The preview is modal, so
// its test arms a timer before the command, inspects the dialog from inside its event loop and
// closes it there. Files stay in the fixture's temporary paths.
TEST_F(Print, ExportOffersTheBanksNameAndWritesAPdf)
{
    // The whole action list is compared, so an added layout or a changed order fails here too.
    auto* exportMenu = control<QMenu>("mnuExportPdfMenu");
    ASSERT_NE(exportMenu, nullptr);
    EXPECT_EQ(exportMenu->actions(), (QList<QAction*>{menuItem("mnuPdfKey"), menuItem("mnuPdfSheet")}));
    EXPECT_EQ(menuItem("mnuPdfKey")->text(), "&Ключ для учителя…");
    EXPECT_EQ(menuItem("mnuPdfSheet")->text(), "&Лист для класса…");

    // A new bank has no file yet.
    const QString first = exportPdf("mnuPdfKey", "new.pdf");
    // A bank with a file of its own: the offer takes that file's folder and its name without
    // ".sb", then the layout's ending.
    openBank(fullBank(), "Химия 7 класс.sb");
    const QString second = exportPdf("mnuPdfSheet", "opened.pdf");
    // After saving under another name, the next offer must follow the new name, not the one the
    // bank was opened with.
    type("Новый вопрос", "а", "б", "в", 1);
    saveAs(path("Физика.sb"));
    exportPdf("mnuPdfKey", "saved.pdf");

    EXPECT_TRUE(errors.shown.empty());
    using Offer = std::pair<QString, QString>;
    // Each layout its own name, so the second export does not replace the first.
    EXPECT_EQ(dialogs.pdfOffers, (std::vector<Offer>{{QString(), "Вопросы — ключ.pdf"},
                                                     {folder_.path(), "Химия 7 класс — лист для класса.pdf"},
                                                     {folder_.path(), "Физика — ключ.pdf"}}));
    // Read only now, after all three exports, so a later export that damaged an earlier file would
    // show.
    for (const QString& file : {first, second})
        EXPECT_TRUE(readAll(file).startsWith("%PDF-")) << file.toStdString();
}

TEST_F(Print, ExportCopiesTheScreenAndLeavesTheStoreAndUnsavedStateAlone)
{
    openBank(fullBank());
    type("Вопрос на экране", "а", "б", "в", 3);
    // A copy taken while the typed question is on screen but not yet stored; an export that moved
    // the screen's text into the store would make the two differ.
    const qb::QuestionBank stored = frmMain.store().QuestionBank;
    const QString caption = frmMain.windowTitle();
    ASSERT_TRUE(frmMain.hasUnsavedChanges());

    exportPdf("mnuPdfKey");

    EXPECT_EQ(frmMain.store().QuestionBank, stored);
    EXPECT_TRUE(frmMain.hasUnsavedChanges());
    EXPECT_EQ(frmMain.windowTitle(), caption);
    EXPECT_EQ(screen(), (editortest::Screen{"1", "Вопрос на экране", "а", "б", "в", 3}));
}

TEST_F(Print, ExportCancelledOrRefusedWritesNothingOrSaysWhy)
{
    // No value stands for a dialog closed without a choice; that is no error, so nothing may be
    // shown.
    dialogs.pdfAnswers.push_back(std::nullopt);
    menuItem("mnuPdfSheet")->trigger();
    EXPECT_TRUE(errors.shown.empty());

    // An existing file is replaced only when allowed; "no" asks for another name.
    filecommandstest::writeAll(path("old.pdf"), "old");
    // Two answers for one trigger: the existing file is picked, the replacement is refused, and
    // the dialog that comes again is cancelled.
    dialogs.pdfAnswers.push_back(path("old.pdf"));
    dialogs.pdfAnswers.push_back(std::nullopt);
    confirmations.replaceAnswers.push_back(false);
    menuItem("mnuPdfKey")->trigger();
    EXPECT_EQ(readAll(path("old.pdf")), "old");
    EXPECT_EQ(confirmations.replaceAsked, std::vector<QString>{path("old.pdf")});

    // The folder does not exist, so the file cannot be opened for writing.
    const QString missingFolder = path("нет такой папки/bank.pdf");
    dialogs.pdfAnswers.push_back(missingFolder);
    menuItem("mnuPdfKey")->trigger();
    // The list covers the whole test, so one entry also proves that the cancelled and the refused
    // export reported nothing.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], filecommandstest::errorBox(
                                   QStringLiteral("Не удалось записать файл «%1».").arg(shown(missingFolder))));
    // An empty queue shows that the refused replacement did lead to a second file dialog.
    EXPECT_TRUE(dialogs.pdfAnswers.empty());
}

// The preview opens on the key within the screen, its toolbar whole; the
// choice under it repaints it as the class sheet, a typed title goes on every
// page and into the PDF, and the next preview starts as this one was left.
TEST_F(Print, PreviewOffersBothLayoutsATitleAndRemembersThem)
{
    openBank(fullBank());
    // Filled while the dialog is open and checked after it has closed; the starting values fail
    // the checks if the look never happened.
    struct Seen {
        QStringList layouts;
        QString title;
        int layout = -1;
        int keyPages = 0;
        int sheetPages = 0;
        bool withinScreen = false;
        bool toolbarWhole = false;
    };
    const auto look = [&](Seen& seen, const std::function<void(QPrintPreviewDialog&)>& act) {
        // Must be queued before the trigger below, which returns only when the dialog has closed.
        // That wait also keeps the captured references valid.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no print preview";
                return;
            }
            auto* choice = dialog->findChild<QComboBox*>("cmbPrintLayout");
            auto* title = dialog->findChild<QLineEdit*>("edtPrintTitle");
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            auto* toolbar = dialog->findChild<QToolBar*>();
            if (choice != nullptr && preview != nullptr && title != nullptr && toolbar != nullptr) {
                for (int i = 0; i < choice->count(); ++i)
                    seen.layouts << choice->itemText(i);
                // Layout and title are read before the choice is changed, since they are what this
                // preview opened with.
                seen.layout = choice->currentIndex();
                seen.title = title->text();
                seen.withinScreen = dialog->screen()->availableGeometry().contains(dialog->geometry());
                // Qt shows this button when a toolbar has more tools than fit; missing or hidden
                // means all are in view.
                auto* more = toolbar->findChild<QToolButton*>("qt_toolbar_ext_button");
                seen.toolbarWhole = more == nullptr || !more->isVisible();
                choice->setCurrentIndex(0);
                seen.keyPages = preview->pageCount();
                // Leaves the choice on the class sheet, which the second preview is later expected
                // to start with.
                choice->setCurrentIndex(1);
                seen.sheetPages = preview->pageCount();
                act(*dialog);
            } else {
                ADD_FAILURE() << "the preview lacks its controls";
            }
            // Closes the dialog on the failing path as well, or the trigger would wait for ever.
            // The choices must be remembered although the dialog is rejected.
            dialog->reject();
        });
        menuItem("mnuPrint")->trigger();
    };

    Seen first;
    look(first, [](QPrintPreviewDialog& dialog) {
        dialog.findChild<QLineEdit*>("edtPrintTitle")->setText("Контрольная, 7 класс");
    });
    EXPECT_EQ(first.layouts, (QStringList{"Ключ для учителя", "Лист для класса"}));
    EXPECT_EQ(first.layout, 0);
    EXPECT_EQ(first.title, "Химия");
    EXPECT_TRUE(first.withinScreen);
    EXPECT_TRUE(first.toolbarWhole);
    EXPECT_GE(first.keyPages, 2);
    EXPECT_LE(first.keyPages, 3);
    EXPECT_LE(first.sheetPages, 4);
    EXPECT_EQ(menuItem("mnuPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    Seen second;
    // Changes nothing itself: layout 1 and the typed title can only come from the first preview.
    look(second, [](QPrintPreviewDialog&) {});
    EXPECT_EQ(second.layout, 1);
    EXPECT_EQ(second.title, "Контрольная, 7 класс");
}

} // namespace
} // namespace printtest
