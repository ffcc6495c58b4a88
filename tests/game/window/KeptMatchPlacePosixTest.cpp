// Where the kept match goes on POSIX systems: only inside a home that exists.
#include "KeptMatchPlace.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// HOME and XDG_DATA_HOME as a test sets them, back as they were when it ends.
class HomeGuard {
public:
    // The values are saved in the initialisers, before the body clears XDG_DATA_HOME; with that
    // gone, HOME alone decides the place.
    HomeGuard() : home_(saved("HOME")), data_(saved("XDG_DATA_HOME")) { qunsetenv("XDG_DATA_HOME"); }
    ~HomeGuard()
    {
        restore("HOME", home_);
        restore("XDG_DATA_HOME", data_);
    }
    HomeGuard(const HomeGuard&) = delete;
    HomeGuard& operator=(const HomeGuard&) = delete;

private:
    static std::optional<QByteArray> saved(const char* name)
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so the two
        // are told apart here and restored as they were.
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    std::optional<QByteArray> home_;
    std::optional<QByteArray> data_;
};

TEST(KeptMatchPlace, NoHomeOrAMissingOneKeepsNothingMakesNothingAndSaysSoOnce)
{
    const HomeGuard guard;
    const testpaths::ScratchFolder scratch("kept-place");
    // Two levels deep, so that creating even the parent "gone" would be noticed at the end.
    const fs::path missing = scratch.at("gone") / "home";
    const struct {
        const char* name;
        std::optional<QByteArray> home;
        // Compared as a beginning, because in the last case the path of the missing folder
        // follows.
        const char* notice;
    } cases[] = {
        {"unset", std::nullopt, "Игра не сохраняется на случай перерыва: не задана домашняя папка (переменная HOME)."},
        {"empty", QByteArray(), "Игра не сохраняется на случай перерыва: не задана домашняя папка (переменная HOME)."},
        {"missing", QByteArray(missing.c_str()),
         "Игра не сохраняется на случай перерыва: домашней папки «"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.home)
            qputenv("HOME", *c.home);
        else
            qunsetenv("HOME");
        const KeptMatchPlace place = findKeptMatchPlace();
        EXPECT_TRUE(place.file.isEmpty()) << place.file.toStdString();
        EXPECT_TRUE(place.notice.startsWith(QString::fromUtf8(c.notice))) << place.notice.toStdString();
        // The notice has to stay a single line.
        EXPECT_EQ(place.notice.count(QLatin1Char('\n')), 0);
    }
    EXPECT_FALSE(fs::exists(scratch.at("gone")));
    // An empty HOME joined to the usual subfolders would give this path at the root.
    EXPECT_FALSE(fs::exists("/.local/share/Tarvella")) << "made at the root";
}

TEST(KeptMatchPlace, AHomeThatExistsGetsItsFolder)
{
    const HomeGuard guard;
    const testpaths::ScratchFolder scratch("kept-place");
    // The scratch folder exists, which is the one difference from the "missing" case.
    qputenv("HOME", QByteArray(scratch.path().c_str()));
    const KeptMatchPlace place = findKeptMatchPlace();
    EXPECT_TRUE(place.notice.isEmpty()) << place.notice.toStdString();
    EXPECT_TRUE(place.file.startsWith(QString::fromStdString(scratch.path().string())))
        << place.file.toStdString();
    // The folder for the file must exist once the call returns, though the file itself need not.
    EXPECT_TRUE(QDir(QFileInfo(place.file).path()).exists());
}

} // namespace
