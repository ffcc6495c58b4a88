// The working folder an installed program starts in, prepared before anything reads it.
#pragma once

#include "FolderPreparation.h"
#include "UserFolders.h"

#include <QString>

namespace tarvella {

// The user's working folder chosen and prepared: where chooseWorkingFolder
// puts it, else, when that cannot be written (a read-only Documents), a
// Тарвелла folder in the home folder, told in a notice; only when neither can
// be written, the shipped files. At the next start the home folder is the one
// in use, and nothing more is told.
Preparation prepareUserFolder(const QString& shipped, const UserFolders& user);

// The shipped files' folder of an installed program: share/tarvella beside
// the folder of its executable (bin/).
QString shippedFolderBeside(const QString& executableFolder);

// For an installed program (one whose shipped folder exists): prepares the
// user's working folder, makes it the current folder, and leaves any notice
// for showStartNotice. A program run from a build tree keeps its folder.
// Call it once, after the application object exists. True when the program
// works in the user's own folder, where a shipped file deleted comes back at
// the next start.
bool enterWorkingFolder();

} // namespace tarvella
