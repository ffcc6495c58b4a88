// The last folder and filter of each file dialog, kept per user between runs.
#pragma once

#include <QSettings>
#include <QString>

namespace editor {

inline constexpr const char* kOpenDialogKey = "OpenDialog";
inline constexpr const char* kSaveDialogKey = "SaveDialog";
inline constexpr const char* kPdfDialogKey = "PdfDialog";

struct DialogPlace {
    QString folder; // empty when none is remembered
    QString filter;
};

// The user's settings of the editor (QSettings, user scope).
QSettings userSettings();
DialogPlace rememberedPlace(const char* dialogKey);
void rememberPlace(const char* dialogKey, const QString& chosenPath, const QString& filter);

} // namespace editor
