// Asking for a bank's file name to open or save; tests answer in place of the dialogs.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace editor {

inline constexpr const char* kBankFilter = "Вопросы (*.sb)";
// What the open dialog shows at first: a table is opened as readily as a bank.
inline constexpr const char* kBankAndTableFilter = "Вопросы и таблицы (*.sb *.csv *.tsv *.txt *.xlsx *.ods)";
inline constexpr const char* kBankSuffix = "sb";
// The bank the game reads from its working folder at start.
inline constexpr const char* kGameBankName = "Default.sb";
inline constexpr const char* kSaveDialogTitle = "Сохранение файла вопросов";
inline constexpr const char* kPdfFilter = "PDF (*.pdf)";
inline constexpr const char* kPdfDialogTitle = "Экспорт в PDF";

// Where the main window asks for a file name; tests put their own answers here.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& initialFolder) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent) = 0;
    // Where to write a PDF; it offers fileName in the folder last chosen,
    // else in folder.
    virtual std::optional<QString> pdfFileName(QWidget* parent, const QString& folder, const QString& fileName) = 0;
};

// The real dialogs. Neither touches the process's working folder.
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> openFileName(QWidget* parent, const QString& initialFolder) override;
    std::optional<QString> saveFileName(QWidget* parent) override;
    std::optional<QString> pdfFileName(QWidget* parent, const QString& folder, const QString& fileName) override;
};

// Built apart from showing so their settings can be checked. The open dialog
// also offers spreadsheet tables. Each starts in the folder and with the
// filter last chosen in it (the open dialog otherwise in initialFolder); the
// desktop's own dialog is used where it has one (on Windows Qt's own, which
// keeps the size asked).
// The open dialog takes a typed name of a missing file; opening it then
// reports "File not found". The save dialog itself does not ask before
// replacing a file: the main window asks, in its own words.
std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& initialFolder);
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent);
std::unique_ptr<QFileDialog> makePdfDialog(QWidget* parent, const QString& folder, const QString& fileName);

} // namespace editor
