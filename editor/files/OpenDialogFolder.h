// Which folder the editor's open and save dialogs start in.
#pragma once

#include <QString>

namespace editor {

// Where "Открыть" starts: the program's own folder, where the game's files
// and Default.sb lie beside the program. An installed program lives apart
// from them (in bin/) and is started in the teacher's own folder, so there
// it starts in the working folder of the start instead.
QString openDialogFolder(const QString& programFolder, const QString& workingFolder);

// Where «Сохранить как» starts when it remembers no folder: the working
// folder where it may be written, else the documents folder, else home —
// never the read-only shipped files a program fell back to.
QString saveDialogFolder(const QString& workingFolder, const QString& documents, const QString& home);

} // namespace editor
