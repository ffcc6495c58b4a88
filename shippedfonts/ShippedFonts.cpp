// Loads the fonts of the install's share/fonts folder into the application's font database.
#include "ShippedFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace tarvella {

QString shippedFontsFolderBeside(const QString& executableFolder)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/fonts"));
}

int loadShippedFonts(const QString& folder)
{
    int loaded = 0;
    const QDir fonts(folder);
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(fonts.absoluteFilePath(file)) != -1)
            ++loaded;
    }
    return loaded;
}

int loadShippedFonts()
{
#ifdef Q_OS_WIN
    return loadShippedFonts(shippedFontsFolderBeside(QCoreApplication::applicationDirPath()));
#else
    // The package depends on the system's fonts instead; /usr/share/fonts is theirs.
    return 0;
#endif
}

} // namespace tarvella
