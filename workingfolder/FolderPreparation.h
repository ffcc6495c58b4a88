// Fills the user's working folder with copies of the shipped files and keeps them in step.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace tarvella {

// Beside the folder: "sha256  name" lines, one for each copy made from a
// shipped file. A copy whose sum is still the one recorded was never changed
// by the user. Folders filled by the former shell launcher use the same list.
inline constexpr QLatin1StringView kShippedListName(".tarvella-shipped");
// Each preparation copies into a new folder of this prefix first.
inline constexpr QLatin1StringView kStagingPrefix(".tarvella-start-");

enum class PreparationFailure {
    NoFolder,     // the folder cannot be made or written to
    FilesMissing, // not every shipped file could be put there
};

// What the program is told when it starts from the shipped files instead.
QString preparationNotice(const QString& folder, const QString& shipped, PreparationFailure failure);

// What the program is told when it works in fallback, the home folder's
// Тарвелла, since folder could not be written.
QString movedFolderNotice(const QString& folder, const QString& fallback);

struct Preparation {
    QString folder; // where the program works: the user's folder, or the shipped one
    QString notice; // empty when the user's folder is ready
};

// Makes folder if need be and copies into it every shipped file that is
// missing there, or whose copy the user never changed and the installed
// version has changed. A file the user changed or added, and a link or a
// folder in a file's place, are never touched. Every copy is written in full
// elsewhere and renamed into place, so a second start at the same moment
// sees either the old file or the whole new one. When the folder cannot be
// filled, the result is the shipped folder and a notice saying why.
Preparation prepareWorkingFolder(const QString& shipped, const QString& folder);

} // namespace tarvella
