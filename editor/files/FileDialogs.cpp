// The open and save dialogs: their filters, the folder they start in and what they remember.
#include "FileDialogs.h"

#include "DialogMemory.h"
#include "OpenDialogFolder.h"
#include "TableImport.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace editor {

namespace {

// The teacher's usual places, then the folder the editor was started in.
QList<QUrl> sidebarPlaces()
{
    QList<QUrl> places;
    QStringList folders;
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation,
                                QStandardPaths::DesktopLocation})
        folders << QStandardPaths::writableLocation(location);
    // Added last, so when it equals one of the places above, the earlier entry stands and this one
    // is skipped.
    folders << QDir::currentPath();
    for (const QString& folder : folders) {
        // The absolute path gives equal folders equal addresses for the duplicate test. An empty
        // folder would turn into the current one here, so the test below looks at the folder
        // string itself.
        const QUrl url = QUrl::fromLocalFile(QDir(folder).absolutePath());
        // A desktop without XDG folders names the home folder for each.
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !places.contains(url)
            && QDir(folder) != QDir::home())
            places << url;
    }
    return places;
}

// Qt's own dialog (a desktop without one of its own): columns wide enough
// for whole names, sizes and dates.
void widenColumns(QFileDialog& dialog)
{
    // Only enlarges: a dialog already wider than 980 or taller than 580 keeps that dimension.
    dialog.resize(std::max(dialog.width(), 980), std::max(dialog.height(), 580));
    // Looked up by the object name Qt gives its detailed list; without that view there are no
    // columns to set.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr)
        return;
    // Widths are measured from sample texts in the view's own font and the system's locale, so
    // they follow larger fonts and longer date formats.
    const QFontMetrics metrics(view->font());
    const QLocale locale = QLocale::system();
    // One sample per column, in column order: name, size, type, date. The size is just under 1000
    // MiB, to get a text with many digits.
    const QString samples[] = {
        QStringLiteral("Вопросы для 10 класса — история, вариант 2.xlsx"),
        locale.formattedDataSize(Q_INT64_C(999) * 1024 * 1024 + 900 * 1024),
        QStringLiteral("Файл «xlsx»"),
        locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
    };
    // The count must match both the samples and the view's columns; 24 pixels are added for
    // margins.
    for (int column = 0; column < 4; ++column)
        view->header()->resizeSection(column, metrics.horizontalAdvance(samples[column]) + 24);
}

std::unique_ptr<QFileDialog> makeBankDialog(QWidget* parent, QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
#ifdef Q_OS_WIN
    // Windows' own dialog keeps its size, letters and language whatever it is
    // asked: Qt's, as on Linux. Chosen first, as the rest is set on the
    // dialog it chooses.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QString::fromUtf8(kBankFilter));
    dialog->setDefaultSuffix(QString::fromUtf8(kBankSuffix));
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setSidebarUrls(sidebarPlaces());
    widenColumns(*dialog);
    return dialog;
}

// Applies the remembered place over the defaults. It must run after the name filters are set,
// because it selects a filter only from those the dialog offers.
void recall(QFileDialog& dialog, const char* key, const QString& fallbackFolder)
{
    const DialogPlace place = rememberedPlace(key);
    // A folder that was never stored, or has since been removed, is not a directory and gives way
    // to the fallback.
    const QString folder = QFileInfo(place.folder).isDir() ? place.folder : fallbackFolder;
    // The save dialog passes an empty fallback; with nothing usable remembered, it keeps the
    // folder Qt gave it.
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.nameFilters().contains(place.filter))
        dialog.selectNameFilter(place.filter);
}

std::optional<QString> chosenPath(QFileDialog& dialog, const char* key)
{
    // Returns before anything is remembered, so a cancelled dialog leaves the last place
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // The key must be the one the dialog was recalled with, or the next run would start from the
    // other dialog's place.
    rememberPlace(key, path, dialog.selectedNameFilter());
    return path;
}

} // namespace

std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& initialFolder)
{
    auto dialog = makeBankDialog(parent, QFileDialog::AcceptOpen);
    // Banks and tables together first and chosen; a spreadsheet table is
    // opened as a bank to save.
    dialog->setNameFilters(
        {QString::fromUtf8(kBankAndTableFilter), QString::fromUtf8(kBankFilter), QString::fromUtf8(kTableFilter)});
    dialog->selectNameFilter(QString::fromUtf8(kBankAndTableFilter));
    recall(*dialog, kOpenDialogKey, initialFolder);
    return dialog;
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent)
{
    auto dialog = makeBankDialog(parent, QFileDialog::AcceptSave);
    dialog->setWindowTitle(QString::fromUtf8(kSaveDialogTitle));
    recall(*dialog, kSaveDialogKey,
           saveDialogFolder(QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                            QDir::homePath()));
    return dialog;
}

std::unique_ptr<QFileDialog> makePdfDialog(QWidget* parent, const QString& folder, const QString& fileName)
{
    auto dialog = makeBankDialog(parent, QFileDialog::AcceptSave);
    dialog->setWindowTitle(QString::fromUtf8(kPdfDialogTitle));
    dialog->setNameFilter(QString::fromUtf8(kPdfFilter));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    recall(*dialog, kPdfDialogKey, folder);
    dialog->selectFile(fileName);
    return dialog;
}

std::optional<QString> QtFileDialogs::openFileName(QWidget* parent, const QString& initialFolder)
{
    // The temporary dialog lives until the end of this statement, long enough for chosenPath to
    // run it and read its selection.
    return chosenPath(*makeOpenDialog(parent, initialFolder), kOpenDialogKey);
}

std::optional<QString> QtFileDialogs::saveFileName(QWidget* parent)
{
    return chosenPath(*makeSaveDialog(parent), kSaveDialogKey);
}

std::optional<QString> QtFileDialogs::pdfFileName(QWidget* parent, const QString& folder, const QString& fileName)
{
    return chosenPath(*makePdfDialog(parent, folder, fileName), kPdfDialogKey);
}

} // namespace editor
