// The recent files list and keeping the editor's memory in the user's settings.
#include "EditorMemory.h"

#include "DialogMemory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace editor {

namespace {

// Works out the recent files list and moves the editor's remembered state to and from the user's
// settings. withRecentFile only computes a new list and stores nothing; each SettingsMemory method
// reads or writes one of these keys through a fresh userSettings() object.
const char* const kRecentKey = "RecentFiles";
const char* const kPlaceKey = "MainWindow/place";
const char* const kPreviewPlaceKey = "PrintPreview/place";
const char* const kPreviewLayoutKey = "PrintPreview/layout";

// Compares names, not the disk: "/t/a/../x.sb" and "/t/x.sb" become equal, but a symbolic link
// stays apart from its target.
QString sameFile(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList withRecentFile(const QStringList& recent, const QString& path)
{
    const QString added = sameFile(path);
    QStringList list{added};
    for (const QString& file : recent) {
        const QString cleaned = sameFile(file);
        if (!list.contains(cleaned))
            list << cleaned;
        // With eight kept and a new path, the path and the first seven stay and the oldest drops
        // out.
        if (list.size() == kRecentFilesKept)
            break;
    }
    return list;
}

QStringList SettingsMemory::recentFiles() const
{
    // Cut here as well, since setRecentFiles stores a list of any length.
    return userSettings().value(QString::fromLatin1(kRecentKey)).toStringList().mid(0, kRecentFilesKept);
}

void SettingsMemory::setRecentFiles(const QStringList& files)
{
    userSettings().setValue(QString::fromLatin1(kRecentKey), files);
}

QByteArray SettingsMemory::windowPlace() const
{
    return userSettings().value(QString::fromLatin1(kPlaceKey)).toByteArray();
}

void SettingsMemory::setWindowPlace(const QByteArray& place)
{
    userSettings().setValue(QString::fromLatin1(kPlaceKey), place);
}

QByteArray SettingsMemory::previewPlace() const
{
    return userSettings().value(QString::fromLatin1(kPreviewPlaceKey)).toByteArray();
}

void SettingsMemory::setPreviewPlace(const QByteArray& place)
{
    userSettings().setValue(QString::fromLatin1(kPreviewPlaceKey), place);
}

int SettingsMemory::previewLayout() const
{
    return userSettings().value(QString::fromLatin1(kPreviewLayoutKey), 0).toInt();
}

void SettingsMemory::setPreviewLayout(int layout)
{
    userSettings().setValue(QString::fromLatin1(kPreviewLayoutKey), layout);
}

} // namespace editor
