// The kept match's file on POSIX systems: planted links, a linked folder, things that are no file, a second copy of the game.
#include "FleetDraws.h"
#include "KeptFileFixture.h"
#include "KeptMatchText.h"
#include "MatchKeeper.h"

#include "FileError.h"
#include "ReplacementFile.h"
#include "ScratchFolder.h"
#include "UnreadableFile.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tarvella::testing {
namespace {

namespace fs = std::filesystem;

// Runs the match keeper against what a POSIX system can put at or around the kept file's path:
// symbolic links, a linked folder, an unreadable file, a folder, a pipe, a bank that is no plain
// file, and a lock held elsewhere. Each test sets up its obstacle in the fixture's scratch home,
// lets a MatchKeeper look, keep or forget, and then checks both the reported outcome and what is
// left on disk. In the lock tests a second open descriptor or a forked child plays the other copy,
// and the lock has to be held before the keeper under test is made.
TEST_F(KeptFile, ALinkAtItsNameIsRemovedAndNothingIsReadOrWrittenThroughIt)
{
    // A file that reads as a kept match, and one that does not exist.
    MatchKeeper(scratch.inFolder("elsewhere.txt")).keep(kept());
    const std::string victim = bytesOf(scratch.at("elsewhere.txt"));
    for (const fs::path& target : {scratch.at("elsewhere.txt"), scratch.at("nowhere.txt")}) {
        fs::create_symlink(target, keptPath);
        MatchKeeper keeper(keptPath);
        EXPECT_EQ(keeper.look().found, KeptMatchLook::Found::LinkRemoved) << target;
        // Asks about the link itself, since fs::exists would follow it and say false for the
        // dangling one even if it were still there.
        EXPECT_FALSE(fs::is_symlink(keptPath)) << target;
        EXPECT_EQ(keeper.keep(kept()), MatchKeeper::Kept::Written);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(keptPath)));
        // Frees the name for the next round, as create_symlink fails on a name already taken.
        fs::remove(keptPath);
    }
    EXPECT_EQ(bytesOf(scratch.at("elsewhere.txt")), victim);
    EXPECT_FALSE(fs::exists(scratch.at("nowhere.txt")));
}

TEST_F(KeptFile, ALinkPlantedDuringTheMatchIsRemovedAndTheMatchKeptInItsPlace)
{
    MatchKeeper keeper(keptPath);
    keeper.keep(kept());
    const fs::path victim = scratch.write("victim.txt", "victim");

    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(keptPath);
    fs::create_symlink(victim, keptPath);

    // A new shot is needed because the keeper does not write a match again that it has already
    // kept unchanged.
    match.rules.shoot(kRightHaloCell);
    // Here keep, not look, meets the link; it reports the removal and still writes the match,
    // which the checks below read back.
    EXPECT_EQ(keeper.keep(kept()), MatchKeeper::Kept::LinkRemoved);

    EXPECT_EQ(bytesOf(victim), "victim");
    EXPECT_EQ(fs::status(victim).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(keptPath)));
    EXPECT_EQ(MatchKeeper(keptPath).look().match, kept());
    EXPECT_NE(keptLinkRemovedSentence(keptPath).find("ссылка"), std::string::npos);
}

TEST_F(KeptFile, AFolderThatIsALinkKeepsNothing)
{
    fs::create_directory_symlink(place, scratch.at("Alias"));
    MatchKeeper keeper(scratch.inFolder("Alias/kept.txt"));
    EXPECT_FALSE(keeper.keeps());
    const KeptMatchLook look = keeper.look();
    EXPECT_EQ(look.found, KeptMatchLook::Found::NoFolder);
    EXPECT_EQ(look.error, ELOOP);
    // A linked folder makes keep do nothing quietly, while a folder that does not exist makes it
    // throw a FileError.
    EXPECT_NO_THROW(keeper.keep(kept()));
    // An empty folder also means that no lock file was made through the link.
    EXPECT_TRUE(fs::is_empty(place)) << "nothing written in the link's target";
    EXPECT_NE(keptMatchDropLine(look, keeper.file()).find("символическая ссылка"), std::string::npos);
}

TEST_F(KeptFile, AnUnreadableFileIsNamedSoAndLeftInPlace)
{
    MatchKeeper(keptPath).keep(kept());
    const std::string before = bytesOf(keptPath);
    {
        testprocess::UnreadableFile unreadable(keptPath);
        // The superuser reads files whatever their permission bits say, so there the refusal
        // cannot be staged.
        if (!unreadable.refused())
            GTEST_SKIP() << "this system lets the test read any file";
        MatchKeeper keeper(keptPath);
        const KeptMatchLook look = keeper.look();
        EXPECT_EQ(look.found, KeptMatchLook::Found::Unreadable);
        EXPECT_EQ(look.error, EACCES);
        EXPECT_NE(keptMatchDropLine(look, keptPath).find("не удаётся прочитать (нет доступа); он оставлен"),
                  std::string::npos)
            << keptMatchDropLine(look, keptPath);
        EXPECT_NO_THROW(keeper.forget());
    }
    // Read after the block has ended: bytesOf gives an empty string for a file it cannot open,
    // which would look like lost content.
    EXPECT_EQ(bytesOf(keptPath), before);
}

TEST_F(KeptFile, AFolderOrAPipeAtItsNameIsNamedAndLeftAlone)
{
    fs::create_directory(keptPath);
    // With something inside, a recursive removal by forget would show as the loss of this folder.
    fs::create_directory(fs::path(keptPath) / "inside");
    MatchKeeper keeper(keptPath);
    const KeptMatchLook look = keeper.look();
    EXPECT_EQ(look.found, KeptMatchLook::Found::NotAFile);
    EXPECT_NE(keptMatchDropLine(look, keptPath).find("папка"), std::string::npos);
    EXPECT_NO_THROW(keeper.forget());
    EXPECT_TRUE(fs::is_directory(fs::path(keptPath) / "inside"));
    // Unlike look and forget, keep has to tell its caller that it failed, so it throws with the
    // reason.
    try {
        keeper.keep(kept());
        ADD_FAILURE() << "kept in place of a folder";
    } catch (const qb::FileError& error) {
        EXPECT_EQ(error.russianReason(), "это папка, а не файл");
    }
    fs::remove_all(keptPath);
    ASSERT_EQ(::mkfifo(keptPath.c_str(), 0600), 0);
    // A plain open of a pipe for reading waits until a writer comes, so a keeper that tried it
    // would hang here.
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::NotAFile);
    MatchKeeper(keptPath).forget();
    EXPECT_TRUE(fs::is_fifo(keptPath));
}

// A pipe or a /proc file named as the bank is looked at, never opened: the
// watch on the pipe sees no open.
TEST_F(KeptFile, ABankThatIsNoPlainFileIsNeverOpened)
{
    const std::string fifo = scratch.inFolder("bank.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Without IN_NONBLOCK the read at the end would wait for an event that is not meant to come.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, fifo.c_str(), IN_OPEN | IN_ACCESS), 0);

    for (const std::string& bank : {fifo, std::string("/proc/self/status"), std::string("/dev/zero")}) {
        fs::remove(keptPath);
        // kept(bank) takes the bank's checksum too, so the watch covers that step as well as the
        // look that follows.
        MatchKeeper(keptPath).keep(kept(bank));
        EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::BankGone) << bank;
    }
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the pipe was opened";
    ::close(watch);
}

// Another program holding the lock stands for another copy of the game.
TEST_F(KeptFile, ASecondCopyNeitherOffersNorRemovesTheFirstsMatch)
{
    MatchKeeper(keptPath).keep(kept());
    const std::string before = bytesOf(keptPath);
    const int other = ::open((keptPath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    // flock ties a lock to the open file description, so this descriptor shuts out a keeper even
    // within the same process. Taking it at once also needs the temporary keeper above to have let
    // go.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    {
        MatchKeeper second(keptPath);
        EXPECT_FALSE(second.keeps());
        const KeptMatchLook look = second.look();
        EXPECT_EQ(look.found, KeptMatchLook::Found::OtherCopy);
        EXPECT_EQ(keptMatchDropLine(look, keptPath),
                  "Игра уже запущена в другом окне: эта копия не продолжает и не сохраняет прерванную игру.");
        second.forget();
        // The match now differs from the one on disk, so a write by the second copy would change
        // the bytes compared below.
        match.rules.shoot(kRightHaloCell);
        second.keep(kept());
    }
    EXPECT_EQ(bytesOf(keptPath), before);
    ::close(other);
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::Match) << "the lock gone";
}

// A copy killed while it keeps a match leaves no lock behind.
TEST_F(KeptFile, ACrashedCopyLeavesNoLock)
{
    // The child writes its byte after its keeper is made, so once the parent has read it the lock
    // question is settled and the look below does not race.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const MatchKeeper keeper(keptPath);
        const char yes = keeper.keeps() ? 'y' : 'n';
        if (::write(ready[1], &yes, 1) != 1)
            ::_exit(2);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::OtherCopy) << "while the child runs";
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child makes sure its descriptors are closed, and the kernel drops a flock
    // with the last of them, before the next keeper tries.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    MatchKeeper after(keptPath);
    EXPECT_TRUE(after.keeps());
    // The child took the lock but kept no match, so there is nothing to find.
    EXPECT_EQ(after.look().found, KeptMatchLook::Found::Nothing);
}

} // namespace
} // namespace tarvella::testing
