/*
 * Builds the open and save dialogs from one shared setup, runs them modally and hands back the
 * chosen path. The two make functions return a configured dialog without showing it. The
 * openFileName and saveFileName methods build one, run it through chosenPath and destroy it, so no
 * dialog object is reused.
 */
#include "FileDialogs.h"

#include "TableImport.h"

#include <QFileDialog>

namespace editor {

namespace {

std::unique_ptr<QFileDialog> makeBankDialog(QWidget* parent, QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setAcceptMode(mode);
    // Accepts a typed name that does not exist yet, which a save to a new file needs.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QString::fromUtf8(kBankFilter));
    // Completes a name typed without a suffix: "bank" becomes "bank.sb".
    dialog->setDefaultSuffix(QString::fromUtf8(kBankSuffix));
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

std::optional<QString> chosenPath(QFileDialog& dialog)
{
    // An accepted dialog may still hold no file, and constFirst needs a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& initialFolder)
{
    auto dialog = makeBankDialog(parent, QFileDialog::AcceptOpen);
    // Banks first and chosen; a spreadsheet table is opened as a bank to save.
    dialog->setNameFilters({QString::fromUtf8(kBankFilter), QString::fromUtf8(kTableFilter)});
    dialog->selectNameFilter(QString::fromUtf8(kBankFilter));
    dialog->setDirectory(initialFolder);
    return dialog;
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent)
{
    auto dialog = makeBankDialog(parent, QFileDialog::AcceptSave);
    dialog->setWindowTitle(QString::fromUtf8(kSaveDialogTitle));
    return dialog;
}

std::optional<QString> QtFileDialogs::openFileName(QWidget* parent, const QString& initialFolder)
{
    return chosenPath(*makeOpenDialog(parent, initialFolder));
}

std::optional<QString> QtFileDialogs::saveFileName(QWidget* parent)
{
    return chosenPath(*makeSaveDialog(parent));
}

} // namespace editor
