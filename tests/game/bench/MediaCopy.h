// The game's media folder copied into a scratch folder that becomes the working folder, for the benchmarks and tools.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tarvella::testing {

// Copies every file of media into folder and makes folder the process's
// current folder, where the game reads its files; false if any step fails.
inline bool enterCopyOfMedia(const QString& media, const QTemporaryDir& folder)
{
    if (!folder.isValid())
        return false;
    const QStringList names = QDir(media).entryList(QDir::Files);
    for (const QString& name : names)
        if (!QFile::copy(QDir(media).filePath(name), QDir(folder.path()).filePath(name)))
            return false;
    return !names.isEmpty() && QDir::setCurrent(folder.path());
}

} // namespace tarvella::testing
