// Prepares a working folder as an installed program does, for the shell tests.
//   working_folder_probe <shipped folder> <home>
// prints the folder to work in, then the notice (nothing when there is none).
#include "FolderPreparation.h"
#include "UserFolders.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: working_folder_probe <shipped folder> <home>\n", stderr);
        return 2;
    }
    const QString shipped = QFile::decodeName(argv[1]);
    const QString folder = tarvella::chooseWorkingFolder({QFile::decodeName(argv[2]), {}});
    const tarvella::Preparation prepared = tarvella::prepareWorkingFolder(shipped, folder);
    std::printf("%s\n%s", QFile::encodeName(prepared.folder).constData(), prepared.notice.toUtf8().constData());
    return 0;
}
