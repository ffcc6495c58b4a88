// The kept match's file on Windows: a second copy of the game, and a folder that is a junction.
#include "FleetDraws.h"
#include "KeptFileFixture.h"
#include "KeptMatchText.h"
#include "MatchKeeper.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace tarvella::testing {
namespace {

namespace fs = std::filesystem;

// Another program holding the lock file unshared stands for another copy.
TEST_F(KeptFile, ASecondCopyNeitherOffersNorRemovesTheFirstsMatch)
{
    MatchKeeper(keptPath).keep(kept());
    const std::string before = bytesOf(place / "kept.txt");
    // A share mode of 0 makes other opens of this file fail until the handle is closed, and
    // OPEN_ALWAYS works whether or not an earlier keeper left the lock file behind.
    const HANDLE other = ::CreateFileW((place / "kept.txt.lock").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE) << ::GetLastError();
    {
        MatchKeeper second(keptPath);
        EXPECT_FALSE(second.keeps());
        EXPECT_EQ(second.look().found, KeptMatchLook::Found::OtherCopy);
        second.forget();
    }
    // Covers the forget above: a copy without the lock must leave the first one's file as it was.
    EXPECT_EQ(bytesOf(place / "kept.txt"), before);
    ::CloseHandle(other);
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::Match) << "the lock gone";
}

TEST_F(KeptFile, AFolderThatIsAJunctionKeepsNothing)
{
    // mklink is built into cmd, so it has to be run through it; the quotes keep paths with blanks
    // whole.
    const std::wstring command = L"cmd /c mklink /J \"" + scratch.at("Alias").wstring() + L"\" \"" + place.wstring()
        + L"\" >NUL";
    if (_wsystem(command.c_str()) != 0 || !fs::exists(scratch.at("Alias")))
        GTEST_SKIP() << "no junction could be made here";
    MatchKeeper keeper(scratch.inFolder("Alias") + "\\kept.txt");
    EXPECT_FALSE(keeper.keeps());
    const KeptMatchLook look = keeper.look();
    EXPECT_EQ(look.found, KeptMatchLook::Found::NoFolder);
    // The same error code as for a symbolic link on POSIX, so callers can treat both kinds of
    // linked folder alike.
    EXPECT_EQ(look.error, ELOOP);
    keeper.keep(kept());
    // Neither the match nor a lock file may reach the junction's target.
    EXPECT_TRUE(fs::is_empty(place));
}

} // namespace
} // namespace tarvella::testing
