// Where the user's working folder goes: the home and documents folders and the choice between them.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvella {

// The working folder's own name, in the documents folder or the home folder.
QString workingFolderName();

// The running user's folders; documents is empty when the desktop names none.
struct UserFolders {
    QString home;
    QString documents;
};

// On Windows the profile folder and the documents folder (Документы). On
// other systems HOME (else the user database) and the documents folder that
// XDG user-dirs.dirs names.
UserFolders currentUserFolders();

// The folder a user-dirs.dirs text names in XDG_DOCUMENTS_DIR, read as data
// the way the desktop's own library reads it, never run: the last such line
// counts, and only "$HOME", "$HOME/…" or an absolute path; empty otherwise.
QString documentsFromUserDirs(const QByteArray& text, const QString& home);

// The working folder: one already there stays in use (documents first, then
// home), else a new one in the documents folder, else in the home folder.
QString chooseWorkingFolder(const UserFolders& user);

} // namespace tarvella
