// The sound layer on POSIX systems: the termination signals stay the system's.
#include "GameFixture.h"
#include "SoundPlayer.h"

#include <gtest/gtest.h>

#include <signal.h>

namespace tarvella::testing {
namespace {

TEST(SoundPlayerSignals, LeavesTheTerminationSignalsToTheirDefaultAction)
{
    WorkingFolder folder;
    writeWav(folder.file(QStringLiteral("cue.wav")));
    SoundPlayer player;
    player.open("cue.wav");
    player.play();
    ASSERT_TRUE(SoundPlayer::outputIsOpen());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal << " is caught";
    }
}

} // namespace
} // namespace tarvella::testing
