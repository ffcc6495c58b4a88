// The real SDL2_mixer layer, on SDL's silent dummy output.
#include "GameFixture.h"
#include "SoundPlayer.h"

#include <QFile>

#include <SDL_mixer.h>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace tarvella::testing {
namespace {

// Drives the player through opening, playing and closing WAV files, and checks both its own state
// and the mixer's channels. Sounds are written through the folder but opened by bare name, so the
// tests need that folder to be the working directory. The last test swaps the audio driver in the
// environment and captures stderr around a whole player's life.
class SoundPlayerTest : public ::testing::Test {
protected:
    // Catches MediaError alone; another exception type escapes and fails the test. The fallback
    // text does not begin with the expected prefix, so an open that wrongly succeeds is noticed.
    std::string failureOf(SoundPlayer& player, const std::string& fileName)
    {
        try {
            player.open(fileName);
        } catch (const MediaError& error) {
            return error.what();
        }
        return "no failure";
    }

    WorkingFolder folder;
};

TEST_F(SoundPlayerTest, OpensAWavSilentlyThenPlaysItWithoutWaiting)
{
    writeWav(folder.file(QStringLiteral("cue.wav")));
    SoundPlayer player;
    player.open("cue.wav");
    EXPECT_TRUE(player.isOpen());
    // Opening must not start the sound: play() is a separate step.
    EXPECT_FALSE(player.isPlaying());
    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.lastPlayError(), "");
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(SoundPlayerTest, OpeningTheNextCueStopsThePreviousOne)
{
    writeWav(folder.file(QStringLiteral("first.wav")));
    writeWav(folder.file(QStringLiteral("second.wav")));
    SoundPlayer player;
    player.open("first.wav");
    player.play();
    player.open("second.wav");
    EXPECT_EQ(player.fileName(), "second.wav");
    EXPECT_FALSE(player.isPlaying());
    // Channel -1 makes the mixer count all its channels, so a sound the player has lost track of
    // would still show up here.
    EXPECT_EQ(Mix_Playing(-1), 0) << "the first cue still sounds";
}

TEST_F(SoundPlayerTest, FailedOpenNamesTheFileAndTheReasonAndLeavesNothingOpen)
{
    writeWav(folder.file(QStringLiteral("good.wav")));
    writeBytes(folder.file(QStringLiteral("noise.wav")), QByteArray(4000, 'x'));
    struct Case {
        const char* file;
        // An empty reason means the wording is not fixed, and only some text after the prefix is
        // required.
        std::string reason;
    };
    const Case cases[] = {
        {"absent.wav", "No such file or directory"},
        {"noise.wav", ""}, // the decoder's own words
    };
    SoundPlayer player;
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.file);
        // A good cue is opened and started in each round, so the checks below show that the failed
        // open ended it.
        player.open("good.wav");
        player.play();
        const std::string message = failureOf(player, bad.file);
        const std::string prefix = "Cannot open sound file \"" + folder.fullPath(QString::fromLatin1(bad.file)) + "\". ";
        EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
        if (!bad.reason.empty())
            EXPECT_EQ(message.substr(prefix.size()), bad.reason);
        else
            EXPECT_GT(message.size(), prefix.size()) << "no reason given";
        // The previous cue was closed before the open failed.
        EXPECT_FALSE(player.isOpen());
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

TEST_F(SoundPlayerTest, LeavesTheTerminationSignalsToTheirDefaultAction)
{
    // The player exists before the handlers are read, since SDL can install its own for these two
    // signals during initialisation.
    SoundPlayer player;
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        // With a null new action, sigaction() only reports the current one and changes nothing.
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal << " is caught";
    }
}

// What the process writes to its stderr while `action` runs.
template <typename Action>
QByteArray stderrDuring(const QString& file, Action&& action)
{
    // Text buffered earlier must go out first, or it would land in the capture.
    std::fflush(stderr);
    // The swap is made on the descriptor, so output from C libraries is caught as well as the
    // program's own.
    const int saved = ::dup(STDERR_FILENO);
    const int capture = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, STDERR_FILENO);
    ::close(capture);
    action();
    // Flushed while the descriptor still points to the capture; later the text would reach the
    // real stderr.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QFile written(file);
    // The fallback is not empty, so an unreadable capture cannot pass for silence.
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
            SoundPlayer player; // no other player is open: the output is probed afresh
            used = SoundPlayer::driverName();
            player.open("cue.wav");
            player.play();
            played = player.isPlaying();
        });
        EXPECT_TRUE(played);
        EXPECT_EQ(said, QByteArray());
        // With "alsa" the driver in use depends on the machine's sound card, so only the invented
        // name has a fixed outcome.
        if (std::string(driver) != "alsa") {
            EXPECT_EQ(used, "dummy");
        }
    }
    qputenv("SDL_AUDIODRIVER", previous);
}

} // namespace
} // namespace tarvella::testing
