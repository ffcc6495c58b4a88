// Finds and makes the user's state folder that holds the kept match.
#include "KeptMatchPlace.h"

#include <QDir>
#include <QStandardPaths>

QString keptMatchFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QDir(folder).filePath(QStringLiteral("interrupted-match.txt"));
}
