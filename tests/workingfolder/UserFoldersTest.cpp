// Where the working folder goes: the documents folder user-dirs.dirs names, and the choice between it and home.
#include "CaseName.h"
#include "UserFolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

using tarvella::chooseWorkingFolder;
using tarvella::documentsFromUserDirs;

// Handed over only as the value of $HOME; no test creates this folder. Its Cyrillic letters make a
// mix-up of bytes and characters show.
const QString kHome = QStringLiteral("/home/учитель");

// A user-dirs.dirs text → the documents folder it names; "~" is the home folder.
struct UserDirsCase {
    const char* name;
    const char* text;
    const char* documents;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, a failing case would be printed as raw bytes.
void PrintTo(const UserDirsCase& c, std::ostream* out)
{
    *out << c.name;
}

class UserDirs : public testing::TestWithParam<UserDirsCase> {};

TEST_P(UserDirs, NameTheDocumentsFolderAsTheDesktopReadsThem)
{
    // An empty text stands for "no folder named"; QString compares empty and null as equal, so
    // either result passes.
    QString expected = QString::fromUtf8(GetParam().documents);
    // Only a leading tilde is swapped: "~/Б" becomes "/home/учитель/Б", "~" becomes kHome itself,
    // and "/srv/документы" stays as it is.
    if (expected.startsWith(QLatin1Char('~')))
        expected.replace(0, 1, kHome);
    EXPECT_EQ(documentsFromUserDirs(QByteArray(GetParam().text), kHome), expected);
}

// The last well-formed line wins, so a commented line or one with an open quote leaves the earlier
// value standing. Closing slashes are dropped, and a relative path or a variable other than $HOME
// names nothing. The text must be parsed, not run by a shell: $(touch x) stays literal, and the
// endless loop in the last case would hang a shell that sourced it.
INSTANTIATE_TEST_SUITE_P(WorkingFolder, UserDirs, testing::Values(
    UserDirsCase{"InHome", "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\nXDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n", "~/Документы"},
    UserDirsCase{"HomeItself", "XDG_DOCUMENTS_DIR=\"$HOME\"", "~"},
    UserDirsCase{"HomeWithASlash", "XDG_DOCUMENTS_DIR=\"$HOME/\"", "~"},
    UserDirsCase{"Absolute", "XDG_DOCUMENTS_DIR=\"/srv/документы//\"", "/srv/документы"},
    UserDirsCase{"TheLastLineCounts",
                 "XDG_DOCUMENTS_DIR=\"$HOME/А\"\n# XDG_DOCUMENTS_DIR=\"$HOME/В\"\n  XDG_DOCUMENTS_DIR = \"$HOME/Б/\"\n",
                 "~/Б"},
    UserDirsCase{"ALineWithoutItsClosingQuoteIsSkipped",
                 "XDG_DOCUMENTS_DIR=\"$HOME/А\"\nXDG_DOCUMENTS_DIR=\"$HOME/Б\n", "~/А"},
    UserDirsCase{"EscapedQuotes", "XDG_DOCUMENTS_DIR=\"$HOME/Мои \\\"доки\\\"\" # comment", "~/Мои \"доки\""},
    UserDirsCase{"WindowsLineEnds", "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\r\n", "~/Документы"},
    UserDirsCase{"Relative", "XDG_DOCUMENTS_DIR=\"Документы\"", ""},
    UserDirsCase{"AnotherVariable", "XDG_DOCUMENTS_DIR=\"$XDG_DATA_HOME/Документы\"", ""},
    UserDirsCase{"ShellWordsAreText", "XDG_DOCUMENTS_DIR=\"$HOME/$(touch x)`touch y`\"", "~/$(touch x)`touch y`"},
    UserDirsCase{"NoDocumentsLine", "XDG_MUSIC_DIR=\"$HOME/Музыка\"\nwhile :; do :; done\n", ""}),
    testcases::ByName());

// Folders that exist in a scratch home, and the documents folder named
// (relative to home, or none) → the working folder, relative to home.
struct ChoiceCase {
    const char* name;
    // Made with mkpath, parents included: "Документы/Тарвелла" creates both levels.
    QStringList folders;
    const char* documents; // nullptr: the desktop names none
    const char* chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

class Choices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choices, KeepAFolderInUseAndPreferTheDocumentsFolder)
{
    QTemporaryDir home;
    for (const QString& folder : GetParam().folders)
        ASSERT_TRUE(QDir(home.path()).mkpath(folder));
    const char* documents = GetParam().documents;
    // cleanPath turns home + "/." into home itself, so the "." case passes a documents folder
    // equal to home, not merely equivalent to it.
    const tarvella::UserFolders user{
        home.path(), documents ? QDir::cleanPath(home.path() + "/" + QString::fromUtf8(documents)) : QString()};
    EXPECT_EQ(chooseWorkingFolder(user), home.path() + "/" + QString::fromUtf8(GetParam().chosen));
}

// A working folder that exists beats one yet to be made, even when it is in home; when both exist,
// the one in documents wins. A documents folder that is named but missing, or is home itself,
// leaves the choice in home.
INSTANTIATE_TEST_SUITE_P(WorkingFolder, Choices, testing::Values(
    ChoiceCase{"FreshHome", {}, nullptr, "Тарвелла"},
    ChoiceCase{"DocumentsFolder", {"Документы"}, "Документы", "Документы/Тарвелла"},
    ChoiceCase{"DocumentsFolderMissing", {}, "Документы", "Тарвелла"},
    ChoiceCase{"DocumentsFolderIsHome", {}, ".", "Тарвелла"},
    ChoiceCase{"FolderInUseInHomeStays", {"Документы", "Тарвелла"}, "Документы", "Тарвелла"},
    ChoiceCase{"FolderInUseInDocumentsComesFirst", {"Документы/Тарвелла", "Тарвелла"}, "Документы",
               "Документы/Тарвелла"},
    ChoiceCase{"DocumentsElsewhere", {"диск/Документы"}, "диск/Документы", "диск/Документы/Тарвелла"}),
    testcases::ByName());

#ifndef Q_OS_WIN
// The running user's folders come from HOME and the config folder's
// user-dirs.dirs, which is read only when it is a plain file.
class CurrentUserFolders : public testing::Test {
protected:
    void SetUp() override
    {
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home_.path()));
        // Otherwise a value from the environment of the test run would point away from the scratch
        // home's .config.
        qunsetenv("XDG_CONFIG_HOME");
        QDir(home_.path()).mkpath(QStringLiteral(".config"));
        QDir(home_.path()).mkpath(QStringLiteral("Документы"));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    // GoogleTest builds a new fixture for each test, so each starts with its own empty home,
    // deleted after TearDown.
    QTemporaryDir home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
    // Tells an unset variable from one set to an empty value, which savedConfig_ alone would blur.
    bool hadConfig_ = false;
};

TEST_F(CurrentUserFolders, ReadUserDirsInTheConfigFolder)
{
    QFile dirs(home_.path() + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n");
    // QFile buffers its writes and dirs is still in scope, so without closing, the reader could
    // find an empty file.
    dirs.close();
    const tarvella::UserFolders user = tarvella::currentUserFolders();
    EXPECT_EQ(user.home, home_.path());
    EXPECT_EQ(user.documents, home_.path() + QStringLiteral("/Документы"));

    // This folder has no user-dirs.dirs, while the one in .config is still there: an empty result
    // proves there is no falling back to it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    EXPECT_EQ(tarvella::currentUserFolders().documents, QString()) << "XDG_CONFIG_HOME names another folder";
}

// Opening a pipe for reading blocks until a writer comes, and none does here, so a regression
// shows as a hanging test rather than a failed check.
TEST_F(CurrentUserFolders, NeverWaitOnAPipeInPlaceOfUserDirs)
{
    const QByteArray pipe = QFile::encodeName(home_.path() + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    EXPECT_EQ(tarvella::currentUserFolders().documents, QString());
}
#endif

} // namespace
