// Chooses the folders the open and save dialogs start in.
#include "OpenDialogFolder.h"

#include <QDir>
#include <QFileInfo>

namespace editor {

// Picks a start folder from what is on disk at the moment of the call: by a Default.sb that is a
// file, or, for saving, by the first candidate that passes.
QString openDialogFolder(const QString& programFolder, const QString& workingFolder)
{
    if (QFileInfo(QDir(programFolder).filePath(QStringLiteral("Default.sb"))).isFile())
        return programFolder;
    return workingFolder;
}

QString saveDialogFolder(const QString& workingFolder, const QString& documents, const QString& home)
{
    for (const QString& folder : {workingFolder, documents, home}) {
        const QFileInfo info(folder);
        if (!folder.isEmpty() && info.isDir() && info.isWritable())
            return folder;
    }
    // Home is returned even when it has just failed the same test.
    return home;
}

} // namespace editor
