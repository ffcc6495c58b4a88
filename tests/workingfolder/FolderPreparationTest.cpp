// The working folder's preparation: what is copied, what is left alone, what the list records, and the fallback.
#include "CaseName.h"
#include "FolderPreparation.h"
#include "StartFolder.h"
#include "UserFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using tarvella::Preparation;
using tarvella::prepareWorkingFolder;

const QString kList = QString(tarvella::kShippedListName);
// Written at the start of every case outside the folder; links may point at it.
const std::string kOutsideText = "not to be written";

// The same path in the form std::filesystem takes natively: wide characters on Windows, elsewhere
// the bytes Qt itself would use for the file name. The Cyrillic names in these cases depend on it.
std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Replaces the whole content; the parent folder must exist already. It returns void because
// ASSERT_* needs that, and a failed one leaves only this helper: the calling test is marked failed
// but runs on.
void writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// A missing file, a folder or a dangling link gives the marker text instead of a failure, so a
// comparison shows it as a difference, and listLines can take it for "no list".
std::string readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

// One line of the list without its line end: the SHA-256 of the bytes in 64 hex digits, two
// spaces, then the name in UTF-8.
std::string sumLine(const QString& name, const std::string& bytes)
{
    const QByteArray sum = QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256);
    return sum.toHex().toStdString() + "  " + name.toStdString();
}

// Back by two hours, as a start killed that long ago left it.
void makeOld(const QString& path)
{
#ifdef Q_OS_WIN
    // std::filesystem cannot set a folder's time there.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                      FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // A folder can be opened this way only with FILE_FLAG_BACKUP_SEMANTICS, given above.
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // FILETIME holds its 64 bits in two halves; the union joins them so that the subtraction
    // borrows across both.
    ULARGE_INTEGER time;
    time.LowPart = now.dwLowDateTime;
    time.HighPart = now.dwHighDateTime;
    // Two hours are 7200 seconds of 10,000,000 units each, 72,000,000,000 in all.
    time.QuadPart -= 2ULL * 3600 * 10'000'000; // in 100 ns
    FILETIME old{time.LowPart, time.HighPart};
    EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &old));
    CloseHandle(handle);
#else
    using namespace std::chrono_literals;
    std::filesystem::last_write_time(fsPath(path), std::filesystem::file_time_type::clock::now() - 2h);
#endif
}

// Another start's copying is fast where files live in memory.
QString scratchBase()
{
    // On Linux this folder is kept in memory. Where it is missing or not writable, the usual
    // temporary folder serves as well, only slower.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// One entry of a folder, as a case makes it or expects it.
struct Entry {
    enum Kind { File, Link, Folder, OldFolder } kind;
    std::string text; // a file's bytes or a link's target; "{outside}" is the file outside
};
Entry file(std::string bytes) { return {Entry::File, std::move(bytes)}; }
Entry link(std::string target) { return {Entry::Link, std::move(target)}; }
Entry folder() { return {Entry::Folder, {}}; }
// A folder two hours old, with a file in it.
Entry oldFolder() { return {Entry::OldFolder, {}}; }

using Entries = std::map<QString, Entry>;
// The list of copies: each name with the bytes its sum is of.
using Sums = std::map<QString, std::string>;

// The files of one case, all under a temporary folder that goes away with the object: the shipped
// folder, the user's working folder, and a file outside both that must never change. make and
// writeList set up the start; entries and listLines read back the result in the form that
// described and lines give the expectation.
class Scratch {
public:
    Scratch() : dir_(scratchBase() + QStringLiteral("/working-folder-XXXXXX"))
    {
        outside = dir_.filePath(QStringLiteral("outside"));
        shipped = dir_.filePath(QStringLiteral("share/tarvella"));
        // Only a name so far: neither this folder nor its parent is made here, so a case that adds
        // nothing tests the making of both.
        folder = dir_.filePath(QStringLiteral("home/Тарвелла"));
        QDir().mkpath(shipped);
        writeFile(outside, kOutsideText);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Puts the real path of the outside file in place of the marker. A text without the marker
    // comes back as it is, so a link to "nowhere" dangles.
    std::string placed(std::string text) const
    {
        const std::string marker = "{outside}";
        if (const auto at = text.find(marker); at != std::string::npos)
            text.replace(at, marker.size(), QFile::encodeName(outside).toStdString());
        return text;
    }

    void make(const QString& where, const Entries& entries) const
    {
        // Made even when there are no entries, which gives an empty folder and not a missing one.
        QDir().mkpath(where);
        for (const auto& [name, entry] : entries) {
            const QString path = where + QLatin1Char('/') + name;
            switch (entry.kind) {
            case Entry::File:
                writeFile(path, entry.text);
                break;
            case Entry::Link:
                std::filesystem::create_symlink(placed(entry.text), fsPath(path));
                break;
            case Entry::Folder:
                QDir().mkpath(path);
                break;
            case Entry::OldFolder:
                QDir().mkpath(path);
                writeFile(path + QStringLiteral("/Default.sb"), "half a copy");
                // Last of the three steps, since writing a file into the folder would set its time
                // to now again.
                makeOld(path);
                break;
            }
        }
    }

    // The working folder must exist by now. The sums need not match the files in it: a case gives
    // the bytes once copied, and a file with other bytes is then one the user has changed.
    void writeList(const Sums& sums) const
    {
        std::string text;
        for (const auto& [name, bytes] : sums)
            text += sumLine(name, bytes) + '\n';
        writeFile(folder + QLatin1Char('/') + kList, text);
    }

    // Every entry of the folder but the list, as "kind: what".
    std::map<QString, std::string> entries() const
    {
        std::map<QString, std::string> found;
        // Hidden shows the names that begin with a dot, such as a staging folder left behind.
        // System is needed too, or Qt would leave out links whose target does not exist.
        const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QFileInfo& info : QDir(folder).entryInfoList(all)) {
            if (info.fileName() == kList)
                continue;
            // Links are asked about first, because isDir follows them. The target is noted and not
            // the content, so a link replaced by a file with the same bytes is still noticed.
            if (info.isSymLink())
                found[info.fileName()] = "link: " + std::filesystem::read_symlink(fsPath(info.filePath())).string();
            else if (info.isDir())
                found[info.fileName()] = "folder";
            else
                found[info.fileName()] = "file: " + readFile(info.filePath());
        }
        return found;
    }

    // The expected entries in the very words entries() uses, so the two maps compare directly and
    // a failure prints both. An old folder reads like any other: age decides whether it survives,
    // not how it is described.
    std::map<QString, std::string> described(const Entries& entries) const
    {
        std::map<QString, std::string> expected;
        for (const auto& [name, entry] : entries) {
            switch (entry.kind) {
            case Entry::File:
                expected[name] = "file: " + entry.text;
                break;
            case Entry::Link:
                expected[name] = "link: " + placed(entry.text);
                break;
            case Entry::Folder:
            case Entry::OldFolder:
                expected[name] = "folder";
                break;
            }
        }
        return expected;
    }

    // The list's lines, sorted; its last line must end it.
    std::vector<std::string> listLines() const
    {
        const std::string text = readFile(folder + QLatin1Char('/') + kList);
        std::vector<std::string> lines;
        // A missing list and an empty one both give no lines, so a case that expects no sums
        // accepts either.
        if (text == "(unreadable)" || text.empty())
            return lines;
        EXPECT_EQ(text.back(), '\n') << "the list's last line is cut";
        for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines.push_back(line.toStdString());
        // Both sides are sorted, here and in lines(), so the order in which the list is written is
        // left open.
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    QString outside;
    QString shipped;
    QString folder;

private:
    QTemporaryDir dir_;
};

// The counterpart of listLines: the lines expected for these sums, in the same sorted order.
std::vector<std::string> lines(const Sums& sums)
{
    std::vector<std::string> result;
    for (const auto& [name, bytes] : sums)
        result.push_back(sumLine(name, bytes));
    std::sort(result.begin(), result.end());
    return result;
}

// A small installation for the cases that need no special one, with a Cyrillic file name among the
// others. kShippedSums repeats its bytes, so the two must be changed together.
const Entries kShipped = {
    {QStringLiteral("Default.sb"), file("shipped bank")},
    {QStringLiteral("Help.html"), file("<html>help</html>")},
    {QStringLiteral("море.bmp"), file("picture")},
};
const Sums kShippedSums = {
    {QStringLiteral("Default.sb"), "shipped bank"},
    {QStringLiteral("Help.html"), "<html>help</html>"},
    {QStringLiteral("море.bmp"), "picture"},
};

// The installed files and the folder as an earlier start and the user left
// it (no entries and no list: no folder yet) → the folder afterwards.
struct PreparationCase {
    // Becomes part of the test's name through ByName, so it must be unique and made of letters and
    // digits.
    const char* name;
    Entries shipped;
    Entries before;
    Sums listBefore;
    Entries after; // every entry but the list
    // The sums of the bytes last copied, not of what the folder holds: a file the user changed
    // keeps the older sum.
    Sums listAfter;
    // Last and false by default, so that only the cases with links have to mention it.
    bool needsLinks = false;
};

// Google Test finds this by the argument's type and prints the case's name in its messages;
// without it they would show the struct's raw bytes.
void PrintTo(const PreparationCase& c, std::ostream* out)
{
    *out << c.name;
}

class Preparations : public testing::TestWithParam<PreparationCase> {};

TEST_P(Preparations, LeaveTheFolderAndItsListAsExpected)
{
    const PreparationCase& c = GetParam();
#ifdef Q_OS_WIN
    if (c.needsLinks)
        GTEST_SKIP() << "links need rights of their own on Windows";
#endif
    Scratch scratch;
    scratch.make(scratch.shipped, c.shipped);
    // With neither entries nor a list the folder is not made, as at a user's first start. A list
    // alone still makes it, which is how a case shows a copy the user has removed.
    if (!c.before.empty() || !c.listBefore.empty()) {
        scratch.make(scratch.folder, c.before);
        if (!c.listBefore.empty())
            scratch.writeList(c.listBefore);
    }

    // A second start finds nothing more to do.
    for (const char* start : {"first start", "second start"}) {
        // Names the start in the message of any check that fails below, as both go through the
        // same lines.
        SCOPED_TRACE(start);
        const Preparation prepared = prepareWorkingFolder(scratch.shipped, scratch.folder);
        EXPECT_EQ(prepared.folder, scratch.folder);
        EXPECT_EQ(prepared.notice, QString());
        // The expectation is the same for both starts, though the second begins with what the
        // first left. A start that copied, recorded or removed something more would show here.
        EXPECT_EQ(scratch.entries(), scratch.described(c.after));
        EXPECT_EQ(scratch.listLines(), lines(c.listAfter));
        EXPECT_EQ(readFile(scratch.outside), kOutsideText) << "written through a link";
    }
}

// The list tells the program's copies from the user's files. With "help 1" both in the folder and
// in the list, the file is an unchanged copy, so it becomes "help 2" and its sum follows. With "my
// help" in the folder the sums differ, so the file stays, and so does the line of "help 1". A file
// without a line is the user's, unless its bytes equal the shipped ones; then it is only recorded.
INSTANTIATE_TEST_SUITE_P(WorkingFolder, Preparations, testing::Values(
    PreparationCase{"FreshFolder", kShipped, {}, {}, kShipped, kShippedSums},
    PreparationCase{"UnchangedCopyFollowsANewerVersion",
                    {{"Help.html", file("help 2")}},
                    {{"Help.html", file("help 1")}}, {{"Help.html", "help 1"}},
                    {{"Help.html", file("help 2")}}, {{"Help.html", "help 2"}}},
    PreparationCase{"ChangedCopyIsKept",
                    {{"Help.html", file("help 2")}},
                    {{"Help.html", file("my help")}}, {{"Help.html", "help 1"}},
                    {{"Help.html", file("my help")}}, {{"Help.html", "help 1"}}},
    PreparationCase{"UnrecordedFileOfAShippedNameIsTheUsers",
                    {{"Default.sb", file("bank 2")}},
                    {{"Default.sb", file("my bank")}}, {},
                    {{"Default.sb", file("my bank")}}, {}},
    PreparationCase{"UnrecordedFileLikeTheShippedOneIsRecorded",
                    {{"Default.sb", file("bank 2")}},
                    {{"Default.sb", file("bank 2")}}, {},
                    {{"Default.sb", file("bank 2")}}, {{"Default.sb", "bank 2"}}},
    PreparationCase{"UsersOwnFilesAreUntouched",
                    {{"Default.sb", file("bank")}},
                    {{"Химия.sb", file("мои вопросы")}, {"старые", folder()}}, {},
                    {{"Default.sb", file("bank")}, {"Химия.sb", file("мои вопросы")}, {"старые", folder()}},
                    {{"Default.sb", "bank"}}},
    PreparationCase{"RemovedCopyIsCopiedAgain",
                    {{"море.bmp", file("sea 2")}},
                    {}, {{"море.bmp", "sea 1"}},
                    {{"море.bmp", file("sea 2")}}, {{"море.bmp", "sea 2"}}},
    PreparationCase{"FolderInAFilesPlaceIsLeftAlone",
                    {{"Default.sb", file("bank 2")}},
                    {{"Default.sb", folder()}}, {{"Default.sb", "bank 1"}},
                    {{"Default.sb", folder()}}, {{"Default.sb", "bank 1"}}},
    PreparationCase{"LinkInAFilesPlaceIsLeftAlone",
                    {{"Default.sb", file("bank 2")}, {"Help.html", file("help 2")}},
                    {{"Default.sb", link("{outside}")}, {"Help.html", link("nowhere")}},
                    {{"Default.sb", kOutsideText}, {"Help.html", "help 1"}},
                    {{"Default.sb", link("{outside}")}, {"Help.html", link("nowhere")}},
                    {{"Default.sb", kOutsideText}, {"Help.html", "help 1"}}, true},
    // Links planted where a copy, the list or a staging folder could go.
    PreparationCase{"PlantedLinksAreNotWrittenThrough", kShipped,
                    {{"Default.sb.part", link("{outside}")}, {".tarvella-shipped", link("{outside}")},
                     {".tarvella-start-planted", link("{outside}")}}, {},
                    {{"Default.sb", file("shipped bank")}, {"Help.html", file("<html>help</html>")},
                     {"море.bmp", file("picture")}, {"Default.sb.part", link("{outside}")},
                     {".tarvella-start-planted", link("{outside}")}},
                    kShippedSums, true},
    // Left by a start killed while copying; one younger may be copying now.
    PreparationCase{"StaleStagingFolderIsRemoved",
                    {{"Default.sb", file("bank")}},
                    {{".tarvella-start-killed", oldFolder()}, {".tarvella-start-running", folder()}}, {},
                    {{"Default.sb", file("bank")}, {".tarvella-start-running", folder()}}, {{"Default.sb", "bank"}}},
    PreparationCase{"OnlyTheShippedFolderTopPlainFilesAreCopied",
                    {{"Default.sb", file("bank")}, {".hidden", file("not for users")}, {"sub", folder()}},
                    {}, {},
                    {{"Default.sb", file("bank")}}, {{"Default.sb", "bank"}}}),
    testcases::ByName());

// A folder filled by the former shell launcher: its list, in the same
// format, goes on telling unchanged copies from changed ones.
TEST(WorkingFolder, AListOfTheFormerLauncherGoesOnWorking)
{
    Scratch scratch;
    scratch.make(scratch.shipped, {{"Default.sb", file("bank 2")}, {"Help.html", file("help 2")}});
    scratch.make(scratch.folder, {{"Default.sb", file("bank 1")}, {"Help.html", file("my help")}});
    // Written by hand and not with writeList: the lines are not in the order of their names and
    // the last has no line end. Both must be read all the same.
    writeFile(scratch.folder + "/" + kList, sumLine("Help.html", "help 1") + "\n" + sumLine("Default.sb", "bank 1"));

    EXPECT_EQ(prepareWorkingFolder(scratch.shipped, scratch.folder).notice, QString());
    // "bank 1" matches its recorded sum and is replaced; "my help" does not match the sum of "help
    // 1" and is kept, with its old line.
    EXPECT_EQ(readFile(scratch.folder + "/Default.sb"), "bank 2");
    EXPECT_EQ(readFile(scratch.folder + "/Help.html"), "my help");
    EXPECT_EQ(scratch.listLines(), lines({{"Default.sb", "bank 2"}, {"Help.html", "help 1"}}));
}

#ifndef Q_OS_WIN
TEST(WorkingFolder, ACopyHasTheModeOfANewFile)
{
    Scratch scratch;
    scratch.make(scratch.shipped, {{"Default.sb", file("bank")}});
    // The shipped file gets 0755, so a copy that took over its source's mode would be told from a
    // new file's 0644.
    ASSERT_TRUE(QFile::setPermissions(scratch.shipped + "/Default.sb",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // The umask belongs to the whole process. It is set to a known value for the expected mode,
    // 0666 without 022 being 0644, and put back straight after the preparation for the tests that
    // follow.
    const mode_t mask = ::umask(022);
    prepareWorkingFolder(scratch.shipped, scratch.folder);
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(scratch.folder + "/Default.sb").constData(), &status), 0);
    // 07777 drops the file type from st_mode and keeps the permission bits together with the
    // set-id and sticky ones.
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}
#endif

// Two starts at the same moment, many times over: each finds every file
// whole once its preparation ends. Many files give them many chances to meet.
TEST(WorkingFolder, TwoPreparationsAtOnceBothFindEveryFileWhole)
{
    Scratch scratch;
    Entries shipped;
    // Each file has its own content, so a mixed-up or shortened copy is seen. The letter repeats
    // after 26 files but the length does not: file 1 is 4097 times 'b', file 27 is 4123 times 'b'.
    for (int n = 1; n <= 40; ++n)
        shipped[QStringLiteral("file-%1.bmp").arg(n)] = file(std::string(4096 + n, char('a' + n % 26)));
    scratch.make(scratch.shipped, shipped);

    for (int round = 1; round <= 20; ++round) {
        // A new folder each round, its parent missing as well, so the two starts also compete in
        // making the folders.
        const QString folder = scratch.path(QStringLiteral("round-%1/Тарвелла").arg(round));
        // Each thread writes only its own element, and they are read after the joins, so no lock
        // is needed. A std::vector<bool> would not do for whole, since it packs its elements into
        // shared bytes.
        Preparation results[2];
        bool whole[2] = {false, false};
        std::vector<std::thread> starts;
        for (int start = 0; start < 2; ++start) {
            starts.emplace_back([&, start] {
                results[start] = prepareWorkingFolder(scratch.shipped, folder);
                // Checked in the thread as soon as its own preparation returns, while the other
                // may still be copying. After the joins a file that was briefly missing or half
                // written would already be whole.
                whole[start] = std::all_of(shipped.begin(), shipped.end(), [&](const auto& entry) {
                    return readFile(folder + "/" + entry.first) == entry.second.text;
                });
            });
        }
        for (std::thread& start : starts)
            start.join();
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(results[start].notice, QString()) << "round " << round;
            EXPECT_TRUE(whole[start]) << "round " << round << ", start " << start;
        }
        // The 40 files and the list make 41. Hidden entries are counted, so a staging folder that
        // stayed behind would make it 42.
        EXPECT_EQ(QDir(folder).entryList({"*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                  qsizetype(shipped.size() + 1)) << "round " << round << " left something behind";
    }
}

// Where the folder cannot be made, the program works with the shipped files
// and the user is told so, in the words the shell launcher used.
TEST(WorkingFolder, AFolderThatCannotBeMadeFallsBackToTheShippedFiles)
{
    Scratch scratch;
    scratch.make(scratch.shipped, kShipped);
    const QString home = scratch.path(QStringLiteral("home"));
    // Nothing has made "home" yet, so it can be a plain file. No folder can be made under a file,
    // whoever runs the test, so this holds for root too.
    writeFile(home, "a file where the home folder should be");

    const Preparation prepared = prepareWorkingFolder(scratch.shipped, home + QStringLiteral("/Тарвелла"));
    EXPECT_EQ(prepared.folder, scratch.shipped);
    // The notice shows paths as the user's system writes them, with backslashes on Windows, so the
    // expected text is built from the same form.
    const QString folder = QDir::toNativeSeparators(home + QStringLiteral("/Тарвелла"));
    const QString shipped = QDir::toNativeSeparators(scratch.shipped);
    EXPECT_EQ(prepared.notice,
              QStringLiteral("Не удалось подготовить папку «") + folder
                  + QStringLiteral("»: её нельзя создать или нет прав на запись в неё.\n\n"
                                   "Программа запущена с файлами, установленными вместе с ней (папка «")
                  + shipped
                  + QStringLiteral("»). Сохранять свои вопросы туда нельзя — выберите другую папку. Когда место или "
                                   "права появятся, папка «Тарвелла» будет подготовлена при следующем запуске."));
    // The file in the way must be left as it was, not removed to make room for the folder.
    EXPECT_EQ(readFile(home), "a file where the home folder should be");
}

#ifndef Q_OS_WIN
TEST(WorkingFolder, AFolderWithoutTheRightToWriteFallsBackToTheShippedFiles)
{
    // Root is not held back by permission bits, so the preparation would succeed and the checks
    // below would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere; the small-disk test mounts a read-only folder instead";
    Scratch scratch;
    scratch.make(scratch.shipped, kShipped);
    // The folder exists and holds one right copy, but the other shipped files and the list are
    // still to be written, so being able to read it is not enough.
    scratch.make(scratch.folder, {{"Default.sb", file("shipped bank")}});
    ASSERT_TRUE(QFile::setPermissions(scratch.folder, QFile::ReadOwner | QFile::ExeOwner));

    const Preparation prepared = prepareWorkingFolder(scratch.shipped, scratch.folder);
    // Given back before the checks, whose failure could end the test early, and so that the
    // temporary folder can be removed with its content.
    QFile::setPermissions(scratch.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(prepared.folder, scratch.shipped);
    EXPECT_TRUE(prepared.notice.contains(QStringLiteral("её нельзя создать или нет прав на запись в неё")))
        << prepared.notice.toStdString();
}
#endif

// A Documents folder that cannot be written (here a file stands where the
// folder would go): the program prepares the home folder's Тарвелла, says so
// at that start only, and falls back to the shipped files only when the home
// folder cannot be written either.
TEST(WorkingFolder, ADocumentsFolderThatCannotBeWrittenMovesToTheHomeFolderToldOnce)
{
    Scratch scratch;
    scratch.make(scratch.shipped, kShipped);
    const QString home = scratch.path(QStringLiteral("home"));
    const QString documents = home + QStringLiteral("/Документы");
    // The Documents folder itself exists and can be written; only the name Тарвелла in it is
    // taken, by a file.
    ASSERT_TRUE(QDir().mkpath(documents));
    writeFile(documents + QStringLiteral("/Тарвелла"), "a file where the folder should be");
    const tarvella::UserFolders user{home, documents};

    const Preparation first = tarvella::prepareUserFolder(scratch.shipped, user);
    EXPECT_EQ(first.folder, home + QStringLiteral("/Тарвелла"));
    EXPECT_EQ(first.notice, tarvella::movedFolderNotice(documents + QStringLiteral("/Тарвелла"), first.folder));
    // The comparison above takes its text from the program's own function and would agree with any
    // wording. This one makes sure that the user is really told the new place.
    EXPECT_TRUE(first.notice.contains(QDir::toNativeSeparators(home + QStringLiteral("/Тарвелла"))));
    for (const auto& entry : kShipped)
        EXPECT_EQ(readFile(first.folder + "/" + entry.first), entry.second.text) << entry.first.toStdString();

    // Documents is still blocked, so the empty notice cannot come from the first choice having
    // worked this time; the unchanged folder shows that too.
    const Preparation second = tarvella::prepareUserFolder(scratch.shipped, user);
    EXPECT_EQ(second.folder, first.folder);
    EXPECT_EQ(second.notice, QString());

    // Neither writable: the shipped files, and the notice names the folder first chosen.
    QDir(first.folder).removeRecursively();
    // The prepared folder had to go first, as a file cannot be written where a folder of that name
    // stands. Now both places are blocked in the same way.
    writeFile(home + QStringLiteral("/Тарвелла"), "a file here too");
    const Preparation neither = tarvella::prepareUserFolder(scratch.shipped, user);
    EXPECT_EQ(neither.folder, scratch.shipped);
    // These words belong to the notice about the shipped files, spelled out in full in
    // AFolderThatCannotBeMadeFallsBackToTheShippedFiles.
    EXPECT_TRUE(neither.notice.contains(QStringLiteral("Сохранять свои вопросы туда нельзя"))) << neither.notice.toStdString();
}

} // namespace
