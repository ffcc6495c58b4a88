// The real SDL2_mixer layer, on SDL's silent dummy output.
#include "GameFixture.h"
#include "ProcessThreads.h"
#include "SoundPlayer.h"
#include "WaitChecks.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <SDL_mixer.h>

#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvella::testing {
namespace {

// Threads of this process: an open audio output runs one of SDL's.
using testprocess::threadCount;

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(SoundPlayer::outputIsOpen()) << "an earlier test left the output open"; }

    // Runs the event loop until the output has closed; false if it stays open.
    static bool outputClosesSoon()
    {
        return QTest::qWaitFor([] { return !SoundPlayer::outputIsOpen(); }, kWaitCheckMs);
    }

    // The failure's Russian reason and its English message.
    static ErrorReport failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const MediaError& error) {
            return {error.what(), error.details()};
        }
        return {"no failure", "no failure"};
    }

    WorkingFolder folder;
};

TEST_F(SoundPlayerTest, OutputIsOpenOnlyWhileACueSounds)
{
    writeWav(folder.file(QStringLiteral("cue.wav")), 150);
    const int idleThreads = threadCount();
    SoundPlayer player;
    player.open("cue.wav");
    EXPECT_TRUE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(SoundPlayer::outputIsOpen()) << "opening a cue's file opened the output";

    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(SoundPlayer::outputIsOpen());
    EXPECT_EQ(player.lastPlayError(), "");

    // The cue ends by itself: the output closes and its thread is gone.
    ASSERT_TRUE(outputClosesSoon());
    EXPECT_FALSE(player.isPlaying());
    // The output's thread ends a moment after the output reports closed.
    EXPECT_SOON(threadCount() == idleThreads) << threadCount() << " threads, " << idleThreads << " before the cue";
    EXPECT_TRUE(player.isOpen()) << "the file stays open until the next cue";

    // Played again, the same cue opens the output afresh.
    player.play();
    EXPECT_TRUE(player.isPlaying());
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(outputClosesSoon());
}

TEST_F(SoundPlayerTest, ACueDuringACueCutsItShortAndTheOutputStaysForTheNewOne)
{
    writeWav(folder.file(QStringLiteral("first.wav")));
    writeWav(folder.file(QStringLiteral("second.wav")), 150);
    SoundPlayer player;
    player.open("first.wav");
    player.play();
    player.open("second.wav");
    EXPECT_EQ(player.fileName(), "second.wav");
    EXPECT_FALSE(player.isPlaying());
    ASSERT_TRUE(SoundPlayer::outputIsOpen()); // closed only after this event
    EXPECT_EQ(Mix_Playing(-1), 0) << "the first cue still sounds";

    player.play();
    QCoreApplication::processEvents(); // the first cue's end is handled
    EXPECT_TRUE(player.isPlaying()) << "the end of the cut cue stopped the next one";
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(outputClosesSoon());
}

TEST_F(SoundPlayerTest, WithTheSoundOffCuesAreCheckedButNothingSoundsAndNoOutputOpens)
{
    writeWav(folder.file(QStringLiteral("cue.wav")));
    SoundPlayer player;
    std::vector<bool> told;
    QObject::connect(&player, &SoundPlayer::mutedChanged, [&](bool muted) { told.push_back(muted); });

    // Turned off while a cue sounds: silent at once.
    player.open("cue.wav");
    player.play();
    ASSERT_TRUE(player.isPlaying());
    player.setMuted(true);
    EXPECT_TRUE(player.isMuted());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(outputClosesSoon());

    // Off: the next cue is opened and played as ever, and sounds nothing.
    player.open("cue.wav");
    player.play();
    EXPECT_TRUE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(SoundPlayer::outputIsOpen());
    // A cue that cannot be opened fails as with sound: the game's steps stay the same.
    EXPECT_THROW(player.open("missing.wav"), MediaError);

    player.setMuted(true); // no change: no word of it
    player.setMuted(false);
    player.open("cue.wav");
    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    player.close();
    EXPECT_TRUE(outputClosesSoon());
}

TEST_F(SoundPlayerTest, PlayerDestroyedMidCueLeavesNoOutputWithoutAnEventLoop)
{
    writeWav(folder.file(QStringLiteral("cue.wav")));
    {
        SoundPlayer player;
        player.open("cue.wav");
        player.play();
        ASSERT_TRUE(SoundPlayer::outputIsOpen());
    }
    EXPECT_FALSE(SoundPlayer::outputIsOpen());
}

TEST_F(SoundPlayerTest, FailedOpenNamesTheFileAndTheReasonAndLeavesNothingOpen)
{
    writeWav(folder.file(QStringLiteral("good.wav")));
    writeBytes(folder.file(QStringLiteral("noise.wav")), QByteArray(4000, 'x'));
    writeBytes(folder.file(QStringLiteral("empty.wav")), QByteArray());
    writeBytes(folder.file(QStringLiteral("text.mp3")), "ID3 tags and MPEG frames are what an MP3 holds.\n");
    QDir(folder.path()).mkdir(QStringLiteral("folder.wav"));
#ifndef _WIN32
    // Nobody writes to it: opening it must not wait for a writer.
    ASSERT_EQ(::mkfifo(folder.fullPath(QStringLiteral("pipe.wav")).c_str(), 0600), 0);
#endif
    // A WAV header the decoder cannot follow: an unknown encoding.
    {
        QFile::copy(folder.file(QStringLiteral("good.wav")), folder.file(QStringLiteral("codec.wav")));
        QFile codec(folder.file(QStringLiteral("codec.wav")));
        ASSERT_TRUE(codec.open(QIODevice::ReadWrite));
        codec.seek(20);
        codec.write(QByteArray("\x34\x12", 2));
    }
    struct Case {
        const char* file;
        std::string reason; // "" for the decoder's own words
        std::string russian;
    };
    const Case cases[] = {
        {"absent.wav", "No such file or directory", "нет такого файла или папки"},
        {"folder.wav", "Is a directory", "это папка, а не файл"},
#ifndef _WIN32
        {"pipe.wav", "Not a regular file", "это не обычный файл (канал или устройство)"},
#endif
        {"empty.wav", "Unrecognized audio format", "это не звук WAV или MP3"},
        {"noise.wav", "Unrecognized audio format", "это не звук WAV или MP3"},
        {"text.mp3", "Unrecognized audio format", "это не звук WAV или MP3"},
        {"codec.wav", "", "звук в файле повреждён"},
    };
    SoundPlayer player;
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.file);
        player.open("good.wav");
        player.play();
        // Opening checks the header; playing decodes: either may find the fault.
        const ErrorReport failure = failureOf([&] {
            player.open(bad.file);
            player.play();
        });
        EXPECT_EQ(failure.text, bad.russian);
        const std::string& message = failure.details;
        const std::string prefix = "Cannot open sound file \"" + folder.fullPath(QString::fromLatin1(bad.file)) + "\". ";
        EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
        if (!bad.reason.empty())
            EXPECT_EQ(message.substr(prefix.size()), bad.reason);
        else
            EXPECT_GT(message.size(), prefix.size()) << "no reason given";
        // The previous cue was closed before the failure.
        EXPECT_FALSE(player.isOpen());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_TRUE(outputClosesSoon());
    }
}

// What the process writes to its stderr while `action` runs.
template <typename Action>
QByteArray stderrDuring(const QString& file, Action&& action)
{
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int capture = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, STDERR_FILENO);
    ::close(capture);
    action();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QFile written(file);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("cannot read the capture");
}

TEST_F(SoundPlayerTest, DriverThatCannotOpenFallsBackToSilenceWithoutAWord)
{
    writeWav(folder.file(QStringLiteral("cue.wav")));
    const QByteArray previous = qgetenv("SDL_AUDIODRIVER");
    // ALSA without a sound card talks a lot on stderr while it fails.
    for (const char* driver : {"no-such-audio-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        qputenv("SDL_AUDIODRIVER", driver);
        std::string used;
        bool played = false;
        const QByteArray said = stderrDuring(folder.file(QStringLiteral("stderr.txt")), [&] {
            SoundPlayer player; // the output is closed: the next cue probes afresh
            player.open("cue.wav");
            player.play();
            used = SoundPlayer::driverName();
            played = player.isPlaying();
        });
        EXPECT_TRUE(played);
        EXPECT_EQ(said, QByteArray());
        if (std::string(driver) != "alsa") {
            EXPECT_EQ(used, "dummy");
        }
    }
    qputenv("SDL_AUDIODRIVER", previous);
}

} // namespace
} // namespace tarvella::testing
