// Finds and makes the user's state folder that holds the kept match, refusing a home that is not there.
#include "KeptMatchPlace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

const QString kNotKept = QStringLiteral("Игра не сохраняется на случай перерыва: ");

} // namespace

KeptMatchPlace findKeptMatchPlace()
{
#ifndef Q_OS_WIN
    // Without a home Qt would fall back on "/" and make the folders there.
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return {{}, kNotKept + QStringLiteral("не задана домашняя папка (переменная HOME).")};
    if (!QFileInfo(home).isDir())
        return {{}, kNotKept + QStringLiteral("домашней папки «%1» нет.").arg(QDir::toNativeSeparators(home))};
#endif
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {{}, kNotKept + QStringLiteral("не найдена папка для данных программ.")};
    if (!QDir().mkpath(folder))
        return {{}, kNotKept + QStringLiteral("не удаётся создать папку «%1».").arg(QDir::toNativeSeparators(folder))};
    return {QDir(folder).filePath(QStringLiteral("interrupted-match.txt")), {}};
}
