// Which folder the editor's open dialog starts in.
#pragma once

#include <QString>

namespace editor {

// Where "Открыть" starts: the program's own folder, where the game's files
// and Default.sb lie beside the program. An installed program lives apart
// from them (in bin/) and is started in the teacher's own folder, so there
// it starts in the working folder of the start instead.
QString openDialogFolder(const QString& programFolder, const QString& workingFolder);

} // namespace editor
