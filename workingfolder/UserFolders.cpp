// Finds the user's home and documents folders and picks the working folder among them.
#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QStandardPaths>
#else
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace tarvella {

namespace {

// More than any real user-dirs.dirs holds; a larger file is read no further.
constexpr qint64 kUserDirsLimit = 1 << 20;

QString withoutTrailingSlashes(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The unescaped text between the quotes of XDG_DOCUMENTS_DIR="…" on one
// line, or false when the line is no such assignment.
bool documentsValue(const QByteArray& line, QByteArray& value)
{
    static const QByteArray key("XDG_DOCUMENTS_DIR");
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && isBlank(line[at]))
            ++at;
    };
    skipBlanks();
    if (!line.mid(at).startsWith(key))
        return false;
    at += key.size();
    skipBlanks();
    if (at >= line.size() || line[at] != '=')
        return false;
    ++at;
    skipBlanks();
    if (at >= line.size() || line[at] != '"')
        return false;
    QByteArray text;
    for (++at; at < line.size(); ++at) {
        if (line[at] == '"') {
            value = text;
            return true;
        }
        if (line[at] == '\\') {
            if (++at == line.size())
                return false;
        }
        text += line[at];
    }
    return false; // no closing quote
}

#ifndef Q_OS_WIN
QString homeOfUser()
{
    const QString fromEnvironment = qEnvironmentVariable("HOME");
    if (!fromEnvironment.isEmpty() && QFileInfo(fromEnvironment).isDir())
        return withoutTrailingSlashes(fromEnvironment);
    // A start without HOME (or with a stale one) still finds the user's own folder.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return withoutTrailingSlashes(QFile::decodeName(found->pw_dir));
    return {};
}

QString documentsOfUser(const QString& home)
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = home + QStringLiteral("/.config");
    // A regular file only: a pipe or a device there would hold the start.
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    if (!QFileInfo(dirs).isFile() || !dirs.open(QIODevice::ReadOnly))
        return {};
    return documentsFromUserDirs(dirs.read(kUserDirsLimit), home);
}
#endif

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

QString workingFolderName()
{
    return QStringLiteral("Тарвелла");
}

UserFolders currentUserFolders()
{
#ifdef Q_OS_WIN
    return {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
#else
    const QString home = homeOfUser();
    return {home, documentsOfUser(home)};
#endif
}

QString documentsFromUserDirs(const QByteArray& text, const QString& home)
{
    QByteArray value;
    bool named = false;
    for (const QByteArray& line : text.split('\n')) {
        QByteArray lineValue;
        if (documentsValue(line, lineValue)) {
            value = lineValue;
            named = true;
        }
    }
    if (!named)
        return {};
    // UTF-8 by the file's own definition, whatever the system's code page.
    const QString path = QString::fromUtf8(value);
    const QString homeVariable = QStringLiteral("$HOME");
    QString documents;
    if (path == homeVariable)
        documents = home;
    else if (path.startsWith(homeVariable + QLatin1Char('/')))
        documents = home + path.mid(homeVariable.size());
    else if (path.startsWith(QLatin1Char('/')))
        documents = path;
    return withoutTrailingSlashes(documents);
}

QString chooseWorkingFolder(const UserFolders& user)
{
    const QString name = QLatin1Char('/') + workingFolderName();
    const bool hasDocuments = !user.documents.isEmpty();
    // One in use stays in use, even when a documents folder appears later.
    if (hasDocuments && isFolder(user.documents + name))
        return user.documents + name;
    if (isFolder(user.home + name))
        return user.home + name;
    if (hasDocuments && user.documents != user.home && isFolder(user.documents))
        return user.documents + name;
    return user.home + name;
}

} // namespace tarvella
