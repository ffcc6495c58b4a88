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

// Start-up runs from enterWorkingFolder through prepareUserFolder, which tries the chosen folder
// and then the home folder. The shipped path doubles as the failure mark: a Preparation whose
// folder equals it was not filled, so the same string must reach every comparison unchanged.
QString shippedFolderBeside(const QString& executableFolder)
{
    // The ".." is resolved in the text alone: /opt/t/bin gives /opt/t/share/tarvella, whether or
    // not it exists.
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/tarvella"));
}

Preparation prepareUserFolder(const QString& shipped, const UserFolders& user)
{
    const QString folder = chooseWorkingFolder(user);
    const Preparation prepared = prepareWorkingFolder(shipped, folder);
    // With an empty home the second try would land in the root folder, as "/Тарвелла".
    if (prepared.folder != shipped || user.home.isEmpty())
        return prepared;
    const QString inHome = user.home + QLatin1Char('/') + workingFolderName();
    // The choice may already have been the home folder; trying it again would only repeat the
    // failure.
    if (QDir::cleanPath(inHome) == QDir::cleanPath(folder))
        return prepared;
    const Preparation second = prepareWorkingFolder(shipped, inHome);
    if (second.folder == shipped)
        return prepared;
    return {second.folder, movedFolderNotice(folder, second.folder)};
}

bool enterWorkingFolder()
{
    const QString shipped = shippedFolderBeside(QCoreApplication::applicationDirPath());
    // A build tree has none: run.sh and the tests start it in the folder they choose.
    if (!QFileInfo(shipped).isDir())
        return false;
    const UserFolders user = currentUserFolders();
    Preparation prepared = prepareUserFolder(shipped, user);
    if (!QDir::setCurrent(prepared.folder)) {
        // Even a filled folder can refuse entry; this replaces any earlier notice and makes the
        // check below return false.
        prepared = {shipped, preparationNotice(prepared.folder, shipped, PreparationFailure::NoFolder)};
        QDir::setCurrent(shipped);
    }
    if (!prepared.notice.isEmpty())
        setStartNotice(prepared.notice);
    if (prepared.folder == shipped) {
        qWarning("cannot fill a working folder; starting in %s", qUtf8Printable(QDir::toNativeSeparators(shipped)));
        return false;
    }
    return true;
}

} // namespace tarvella
