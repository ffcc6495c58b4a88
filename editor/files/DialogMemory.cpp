// The last folder and filter of each file dialog, kept per user between runs.
#include "DialogMemory.h"

#include <QFileInfo>
#include <QSettings>

namespace editor {

// Opens the settings store in which each dialog key is a group holding "folder" and "filter". Both
// functions below open it anew for each call, and rememberPlace writes what rememberedPlace later
// reads.
QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvella"),
                     QStringLiteral("TarvellaEditor"));
}

DialogPlace rememberedPlace(const char* dialogKey)
{
    QSettings settings = userSettings();
    settings.beginGroup(QString::fromLatin1(dialogKey));
    // A dialog with nothing stored yet gets two empty strings.
    return {settings.value(QStringLiteral("folder")).toString(), settings.value(QStringLiteral("filter")).toString()};
}

void rememberPlace(const char* dialogKey, const QString& chosenPath, const QString& filter)
{
    QSettings settings = userSettings();
    settings.beginGroup(QString::fromLatin1(dialogKey));
    // Only the folder is kept: "/t/banks/x.sb" is stored as "/t/banks".
    settings.setValue(QStringLiteral("folder"), QFileInfo(chosenPath).absolutePath());
    settings.setValue(QStringLiteral("filter"), filter);
}

} // namespace editor
