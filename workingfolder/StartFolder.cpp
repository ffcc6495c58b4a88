// Prepares an installed program's working folder at start-up and enters it.
#include "StartFolder.h"
#include "FolderPreparation.h"
#include "StartNotice.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace tarvella {

QString shippedFolderBeside(const QString& executableFolder)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/tarvella"));
}

bool enterWorkingFolder()
{
    const QString shipped = shippedFolderBeside(QCoreApplication::applicationDirPath());
    // A build tree has none: run.sh and the tests start it in the folder they choose.
    if (!QFileInfo(shipped).isDir())
        return false;
    const QString folder = chooseWorkingFolder(currentUserFolders());
    Preparation prepared = prepareWorkingFolder(shipped, folder);
    if (!QDir::setCurrent(prepared.folder)) {
        prepared = {shipped, preparationNotice(folder, shipped, PreparationFailure::NoFolder)};
        QDir::setCurrent(shipped);
    }
    if (!prepared.notice.isEmpty()) {
        qWarning("cannot fill %s; starting in %s", qUtf8Printable(QDir::toNativeSeparators(folder)),
                 qUtf8Printable(QDir::toNativeSeparators(shipped)));
        setStartNotice(prepared.notice);
        return false;
    }
    return true;
}

} // namespace tarvella
