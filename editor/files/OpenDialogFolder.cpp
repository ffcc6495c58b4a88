// Chooses the program's folder or the working folder for the open dialog.
#include "OpenDialogFolder.h"

#include <QDir>
#include <QFileInfo>

namespace editor {

QString openDialogFolder(const QString& programFolder, const QString& workingFolder)
{
    if (QFileInfo(QDir(programFolder).filePath(QStringLiteral("Default.sb"))).isFile())
        return programFolder;
    return workingFolder;
}

} // namespace editor
