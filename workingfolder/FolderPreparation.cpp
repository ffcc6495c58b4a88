// Fills the user's working folder with copies of the shipped files and keeps them in step.
#include "FolderPreparation.h"
#include "UserFolders.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <thread>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvella {

namespace {

// More than a list of the shipped files ever holds; it is read no further.
constexpr qint64 kListLimit = 1 << 20;
constexpr qint64 kCopyChunk = 1 << 16;
// A staging folder this old is left by a start that was killed while copying;
// a younger one may belong to a start copying right now.
constexpr qint64 kStaleSeconds = 60 * 60;

QString inFolder(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Renames over the file there, in one step. QFile::rename never replaces a
// file on Windows and falls back to copying; this never copies. With
// replace off, a file that appeared there meanwhile stays and the rename
// fails, so nobody ever sees the name missing between the two.
bool renameOver(const QString& from, const QString& to, bool replace = true)
{
    std::error_code error;
#ifdef Q_OS_WIN
    const auto move = [&] {
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
        const bool moved = ::MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), flags) != 0;
        const DWORD code = moved ? 0 : ::GetLastError();
        error = code == 0 ? std::error_code() : std::error_code(int(code), std::system_category());
        return code;
    };
    // Windows refuses to replace a file another start has open at that
    // moment (to check its sum): a short wait lets that start finish.
    for (int attempt = 1; move() != 0 && replace && attempt <= 20; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
#else
    // A rename is atomic here: whoever looks sees the old file or the new
    // one, so a file that appeared meanwhile may as well be replaced.
    static_cast<void>(replace);
    std::filesystem::rename(nativePath(from), nativePath(to), error);
#endif
    return !error;
}

QByteArray sumOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

enum class Entry { Missing, PlainFile, Other };

// A link (even one to a file) or a folder in a file's place is the user's.
Entry entryAt(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
        return Entry::Other;
    if (!info.exists())
        return Entry::Missing;
    return info.isFile() ? Entry::PlainFile : Entry::Other;
}

bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Plain files, or links to them, and no hidden ones: what "*" gives a shell.
QStringList shippedNames(const QString& shipped)
{
    QStringList names;
    for (const QFileInfo& info : QDir(shipped).entryInfoList(QDir::Files, QDir::Name)) {
        if (!info.fileName().startsWith(QLatin1Char('.')))
            names << info.fileName();
    }
    return names;
}

struct ShippedList {
    QByteArray text; // as read, every line ending in a newline
    QHash<QString, QByteArray> sums; // by name, from the first line naming it
};

ShippedList readShippedList(const QString& path)
{
    ShippedList list;
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return list;
    list.text = file.read(kListLimit);
    if (!list.text.isEmpty() && !list.text.endsWith('\n'))
        list.text += '\n';
    for (const QByteArray& line : list.text.split('\n')) {
        const qsizetype gap = line.indexOf("  ");
        const QString name = QString::fromUtf8(line.mid(gap + 2));
        if (gap > 0 && !list.sums.contains(name))
            list.sums.insert(name, line.left(gap));
    }
    return list;
}

// On the disk itself before it is renamed into place, so that a crash
// leaves the old file or the whole new one.
bool flushToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Writes target anew: created here, so no link planted under its name is
// ever written through.
bool writeNew(const QString& target, const QByteArray& bytes)
{
    QFile out(target);
    return out.open(QIODevice::WriteOnly | QIODevice::NewOnly) && out.write(bytes) == bytes.size()
        && flushToDisk(out);
}

// Copies source to a new file target and says whether the copy's sum is sum.
bool copyWhole(const QString& source, const QString& target, const QByteArray& sum)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (QByteArray chunk; !(chunk = in.read(kCopyChunk)).isEmpty();) {
        hash.addData(chunk);
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return in.error() == QFileDevice::NoError && flushToDisk(out) && hash.result().toHex() == sum;
}

// A new private folder of a random name in folder, or empty and why not.
QString makeStaging(const QString& folder, std::error_code& error)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = kStagingPrefix;
        for (int i = 0; i < 8; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        const QString path = inFolder(folder, name);
#ifdef Q_OS_WIN
        if (std::filesystem::create_directory(nativePath(path), error))
            return path;
        if (error)
            return {};
#else
        if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
            return path;
        if (errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            return {};
        }
#endif
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

void removeStaleStaging(const QString& folder)
{
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-kStaleSeconds);
    const QStringList pattern{kStagingPrefix + QLatin1Char('*')};
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& info : QDir(folder).entryInfoList(pattern, all)) {
        if (info.isSymLink() || info.isJunction() || info.lastModified() >= limit)
            continue;
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

bool refusedForRights(const std::error_code& error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted
        || error == std::errc::read_only_file_system;
}

} // namespace

QString preparationNotice(const QString& folder, const QString& shipped, PreparationFailure failure)
{
    const QString reason = failure == PreparationFailure::NoFolder
        ? QStringLiteral("её нельзя создать или нет прав на запись в неё")
        : QStringLiteral("не все файлы удалось записать в неё — возможно, на диске нет места");
    return QStringLiteral("Не удалось подготовить папку «%1»: %2.\n\n"
                          "Программа запущена с файлами, установленными вместе с ней (папка «%3»). "
                          "Сохранять свои вопросы туда нельзя — выберите другую папку. "
                          "Когда место или права появятся, папка «%4» будет подготовлена при следующем запуске.")
        .arg(QDir::toNativeSeparators(folder), reason, QDir::toNativeSeparators(shipped), workingFolderName());
}

QString movedFolderNotice(const QString& folder, const QString& fallback)
{
    return QStringLiteral("Папку «%1» не удалось подготовить: её нельзя создать или нет прав на запись в неё.\n\n"
                          "Программа работает в папке «%2»: там банк вопросов игры, картинки и звуки, "
                          "туда сохраняйте свои вопросы.")
        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(fallback));
}

Preparation prepareWorkingFolder(const QString& shipped, const QString& folder)
{
    const auto fallBack = [&](PreparationFailure failure) {
        return Preparation{shipped, preparationNotice(folder, shipped, failure)};
    };
    // On Windows, mkpath fails when another start makes the same folder at
    // that moment; a second try finds it there.
    const bool made = QDir().mkpath(folder) || QDir().mkpath(folder);
    if (!made || !QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable())
        return fallBack(PreparationFailure::NoFolder);
    removeStaleStaging(folder);

    const QStringList names = shippedNames(shipped);
    const QString listPath = inFolder(folder, kShippedListName);
    const ShippedList recorded = readShippedList(listPath);

    // What to copy: a missing file, or a copy the user never changed of an
    // older version. kept is what the list goes on saying about the rest.
    QHash<QString, QByteArray> shippedSums;
    QHash<QString, QByteArray> kept;
    QStringList wanted;
    for (const QString& name : names) {
        QByteArray record = recorded.sums.value(name);
        // An unreadable shipped file has nothing to give, and says nothing about its copy.
        const QByteArray sum = sumOf(inFolder(shipped, name));
        if (!sum.isEmpty()) {
            shippedSums.insert(name, sum);
            const QString copy = inFolder(folder, name);
            switch (entryAt(copy)) {
            case Entry::Missing:
                wanted << name;
                break;
            case Entry::PlainFile: {
                const QByteArray copySum = sumOf(copy);
                if (copySum == sum)
                    record = sum;
                else if (!record.isEmpty() && copySum == record)
                    wanted << name;
                break;
            }
            case Entry::Other:
                break;
            }
        }
        if (!record.isEmpty())
            kept.insert(name, record);
    }

    // Each copy is made in a new private folder first, checked against the
    // shipped sum and renamed into place in one step.
    QString staging;
    std::error_code stagingError;
    QSet<QString> moved;
    if (!wanted.isEmpty())
        staging = makeStaging(folder, stagingError);
    if (!staging.isEmpty()) {
        for (const QString& name : wanted) {
            const QString staged = inFolder(staging, name);
            const QString copy = inFolder(folder, name);
            const QByteArray sum = shippedSums.value(name);
            // Another start at the same moment may have put it there whole:
            // replacing it again would only race that start's readers.
            const Entry before = entryAt(copy);
            if (before == Entry::PlainFile && sumOf(copy) == sum) {
                kept.insert(name, sum);
                continue;
            }
            if (copyWhole(inFolder(shipped, name), staged, sum) && renameOver(staged, copy, before != Entry::Missing))
                moved.insert(name);
            else if (entryAt(copy) == Entry::PlainFile && sumOf(copy) == sum)
                kept.insert(name, sum); // put there by another start at the same moment
        }
    }

    bool complete = true;
    QByteArray entries;
    for (const QString& name : names) {
        complete = complete && isThere(inFolder(folder, name));
        const QByteArray sum = moved.contains(name) ? shippedSums.value(name) : kept.value(name);
        if (!sum.isEmpty())
            entries += sum + "  " + name.toUtf8() + '\n';
    }
    // Not worth failing the start over: without the list, a copy equal to
    // the shipped file is still known as one next time.
    if (entries != recorded.text) {
        std::error_code ignored;
        if (staging.isEmpty())
            staging = makeStaging(folder, ignored);
        // A hidden name, which no shipped file has.
        const QString stagedList = inFolder(staging, kShippedListName);
        if (!staging.isEmpty() && writeNew(stagedList, entries) && renameOver(stagedList, listPath)) {
#ifdef Q_OS_WIN
            // A dot does not hide a file in Explorer; the attribute does.
            ::SetFileAttributesW(nativePath(listPath).c_str(), FILE_ATTRIBUTE_HIDDEN);
#endif
        }
    }
    if (!staging.isEmpty())
        QDir(staging).removeRecursively();

    if (!complete)
        return fallBack(refusedForRights(stagingError) ? PreparationFailure::NoFolder : PreparationFailure::FilesMissing);
    return {folder, {}};
}

} // namespace tarvella
