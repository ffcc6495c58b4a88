// Printing the bank: the preview and its layouts, and the PDF export's file, name and copy of the screen.
#include "PrintFixture.h"

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

namespace printtest {
namespace {

using filecommandstest::readAll;

TEST_F(Print, ExportOffersTheBanksNameAndWritesAPdf)
{
    auto* exportMenu = control<QMenu>("mnuExportPdfMenu");
    ASSERT_NE(exportMenu, nullptr);
    EXPECT_EQ(exportMenu->actions(), (QList<QAction*>{menuItem("mnuPdfKey"), menuItem("mnuPdfSheet")}));
    EXPECT_EQ(menuItem("mnuPdfKey")->text(), "&Ключ для учителя…");
    EXPECT_EQ(menuItem("mnuPdfSheet")->text(), "&Лист для класса…");

    // A new bank has no file yet.
    const QString first = exportPdf("mnuPdfKey", "new.pdf");
    openBank(fullBank(), "Химия 7 класс.sb");
    const QString second = exportPdf("mnuPdfSheet", "opened.pdf");
    type("Новый вопрос", "а", "б", "в", 1);
    saveAs(path("Физика.sb"));
    exportPdf("mnuPdfKey", "saved.pdf");

    EXPECT_TRUE(errors.shown.empty());
    using Offer = std::pair<QString, QString>;
    EXPECT_EQ(dialogs.pdfOffers, (std::vector<Offer>{{QString(), "Вопросы.pdf"},
                                                     {folder_.path(), "Химия 7 класс.pdf"},
                                                     {folder_.path(), "Физика.pdf"}}));
    for (const QString& file : {first, second})
        EXPECT_TRUE(readAll(file).startsWith("%PDF-")) << file.toStdString();
}

TEST_F(Print, ExportCopiesTheScreenAndLeavesTheStoreAndUnsavedStateAlone)
{
    openBank(fullBank());
    type("Вопрос на экране", "а", "б", "в", 3);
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
    dialogs.pdfAnswers.push_back(std::nullopt);
    menuItem("mnuPdfSheet")->trigger();
    EXPECT_TRUE(errors.shown.empty());

    // An existing file is replaced only when allowed; "no" asks for another name.
    filecommandstest::writeAll(path("old.pdf"), "old");
    dialogs.pdfAnswers.push_back(path("old.pdf"));
    dialogs.pdfAnswers.push_back(std::nullopt);
    confirmations.replaceAnswers.push_back(false);
    menuItem("mnuPdfKey")->trigger();
    EXPECT_EQ(readAll(path("old.pdf")), "old");
    EXPECT_EQ(confirmations.replaceAsked, std::vector<QString>{path("old.pdf")});

    const QString missingFolder = path("нет такой папки/bank.pdf");
    dialogs.pdfAnswers.push_back(missingFolder);
    menuItem("mnuPdfKey")->trigger();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0], filecommandstest::errorBox(
                                   QStringLiteral("Не удалось записать файл «%1».").arg(shown(missingFolder))));
    EXPECT_TRUE(dialogs.pdfAnswers.empty());
}

// The preview opens on the key; the toolbar's choice repaints it as the class sheet.
TEST_F(Print, PreviewOffersBothLayouts)
{
    openBank(fullBank());
    QStringList layouts;
    int keyPages = 0;
    int sheetPages = 0;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no print preview";
            return;
        }
        seen = true;
        auto* choice = dialog->findChild<QComboBox*>("cmbPrintLayout");
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        if (choice != nullptr && preview != nullptr) {
            for (int i = 0; i < choice->count(); ++i)
                layouts << choice->itemText(i);
            keyPages = preview->pageCount();
            choice->setCurrentIndex(1);
            sheetPages = preview->pageCount();
        }
        dialog->reject();
    });
    menuItem("mnuPrint")->trigger();

    ASSERT_TRUE(seen);
    EXPECT_EQ(layouts, (QStringList{"Ключ для учителя", "Лист для класса"}));
    // Two halves of whole 70-character questions: at least two pages each.
    EXPECT_GE(keyPages, 4);
    EXPECT_GE(sheetPages, 4);
    EXPECT_EQ(menuItem("mnuPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

} // namespace
} // namespace printtest
