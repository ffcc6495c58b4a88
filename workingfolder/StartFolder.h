// The working folder an installed program starts in, prepared before anything reads it.
#pragma once

#include <QString>

namespace tarvella {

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
