// The sbconvert command on POSIX systems: symbolic links, permission bits and FIFOs around its files.
#include "BankFile.h"
#include "SbConvertFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace sbtable {
namespace {

// Runs the converter against things only a POSIX file system offers: symbolic links, permission
// bits, pipes and devices. The tests mostly make a good table and turn it into a bank first, so
// that both commands have a valid input and only the odd file can cause a refusal. A refusal is
// checked three ways: by the exit status, by the Russian reason on the error stream, and by
// comparing contentsOf before and after. Where an input could block or never end, the installed
// program is run as a child process instead of calling the converter in place.
TEST_F(SbConvertTest, OutputThatIsTheInputThroughALinkIsRefusedEvenWithForce)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();
    // A relative target is looked up from the folder of the link, so "b.sb" means the file beside
    // it.
    fs::create_symlink("b.sb", folder / "link.sb");
    fs::create_symlink("t.tsv", folder / "link.tsv");

    expectRefusedAsTheInput({
        {"bank onto a link to it", "to-tsv", path("b.sb"), path("link.sb")},
        {"table through a link onto itself", "to-sb", path("link.tsv"), path("t.tsv")},
    });
}

TEST_F(SbConvertTest, AReplacedOutputKeepsItsMode)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();
    for (const auto& [command, input, output] : {std::tuple{"to-sb", "t.tsv", "old.sb"}, std::tuple{"to-tsv", "b.sb", "old.tsv"}}) {
        SCOPED_TRACE(output);
        // chmod sets the bits exactly, whatever the umask. 0640 differs from the usual 0644 of a
        // new file, so a converter that simply made a new one would be noticed.
        write(output, "older work");
        ::chmod(path(output).c_str(), 0640);
        EXPECT_EQ(run({command, path(input), path(output), "-f"}), kDone) << err.str();
        struct stat info {};
        ASSERT_EQ(::stat(path(output).c_str(), &info), 0);
        // The mask drops the file type from st_mode and leaves the permission bits with setuid,
        // setgid and sticky.
        EXPECT_EQ(info.st_mode & 07777, 0640u) << "the replaced file's mode was not kept";
    }
}

// Through the bank library's writer: a link is written through, a read-only
// file is refused even for root, and whatever lies at a temporary name is
// never written through.
TEST_F(SbConvertTest, OutputsAreWrittenLikeTheEditorSavesABank)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();
    const std::string bank = read("b.sb");
    // The files behind the links lie in a folder of their own, so a link and its target can bear
    // the same name.
    fs::create_directory(path("real"));

    const struct {
        const char* command;
        const char* input;
        const char* output;
        std::string expected;
    } writes[] = {
        {"to-sb", "t.tsv", "b2.sb", bank},
        {"to-tsv", "b.sb", "t2.tsv", validTable()},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.output);
        const std::string real = std::string("real/") + w.output;

        // A link: its file is replaced, the link stays.
        write(real, "older work");
        // From here on the output name is a link and the older file stands behind it, so the run
        // has to replace the target and leave the link itself alone.
        fs::create_symlink(path(real), path(w.output));
        EXPECT_EQ(run({"-f", w.command, path(w.input), path(w.output)}), kDone) << err.str();
        EXPECT_TRUE(fs::is_symlink(path(w.output)));
        EXPECT_EQ(read(real), w.expected);

        // A read-only file behind the link, even for root: refused, untouched.
        write(real, "older work");
        ::chmod(path(real).c_str(), 0444);
        // Taken after the chmod, so the read-only file is already part of the state that must not
        // change.
        const auto before = contentsOf(folder);
        EXPECT_EQ(run({"-f", w.command, path(w.input), path(w.output)}), kFailed);
        // The message names the path the user gave, the link, and not the file it leads to.
        EXPECT_NE(err.str().find("«" + path(w.output) + "»: файл только для чтения"), std::string::npos) << err.str();
        EXPECT_EQ(contentsOf(folder), before);
        // contentsOf does not go into folders and records real only as "folder", so the file
        // inside has to be checked on its own.
        EXPECT_EQ(read(real), "older work");
        ::chmod(path(real).c_str(), 0644);
        // With the link gone the output name is free, and the next run can do without -f.
        fs::remove(path(w.output));

        // A link planted at the name the converter once used for its temporary file.
        write("victim", "not to be written");
        fs::create_symlink(path("victim"), path(std::string(w.output) + ".sbconvert-tmp"));
        EXPECT_EQ(run({w.command, path(w.input), path(w.output)}), kDone) << err.str();
        EXPECT_EQ(read(w.output), w.expected);
        // Had the converter opened that name for writing, the text would have gone through the
        // link into this file.
        EXPECT_EQ(read("victim"), "not to be written");
        EXPECT_TRUE(fs::is_symlink(path(std::string(w.output) + ".sbconvert-tmp")));
    }
    // The walk is recursive so that a temporary file left in real, beside a link's target, is
    // found too.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tarvella-")) << entry.path();
}

TEST_F(SbConvertTest, LinksInACircleAsTheOutputAreNamedInRussian)
{
    write("t.tsv", validTable());
    // A link may be made before its target exists, so the two can point at each other. Opening
    // either one never reaches a file.
    fs::create_symlink("loop-b.sb", path("loop-a.sb"));
    fs::create_symlink("loop-a.sb", path("loop-b.sb"));
    expectOutputRefused("loop-a.sb", "символические ссылки замкнуты в круг или их слишком много подряд");
}

// A pipe in place of the table is refused at once instead of waiting for a writer.
TEST_F(SbConvertTest, TheProgramRefusesAFifoOrADeviceAtOnce)
{
    // Nobody opens the other end of this pipe, so a program that simply opened it for reading
    // would hang.
    ASSERT_EQ(::mkfifo(path("pipe.tsv").c_str(), 0600), 0);
    const testprocess::ChildRun pipe = runProgram({"to-sb", path("pipe.tsv"), path("out.sb")});
    EXPECT_EQ(pipe.exitCode, kFailed) << pipe.failure;
    EXPECT_NE(pipe.err.find("«" + path("pipe.tsv") + "»: это не обычный файл"), std::string::npos) << pipe.err;
    // This input never ends: reading it whole would not finish, so it has to be refused by its
    // kind.
    const testprocess::ChildRun zeros = runProgram({"to-sb", "/dev/zero", path("out.sb")});
    EXPECT_EQ(zeros.exitCode, kFailed) << zeros.failure;
    EXPECT_NE(zeros.err.find("это не обычный файл"), std::string::npos) << zeros.err;
    EXPECT_FALSE(exists("out.sb"));
}

// Both commands give one reason for one kind of file, in and out; "@name"
// is a file of the test's folder.
TEST_F(SbConvertTest, TheReasonsNameWhatTheFileIs)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("bank.sb")}), kDone);
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // /proc/self/status passes as a regular file but reports a size of 0, so it gets as far as the
    // check of the bank's size. The pipe as an output gives the same reason with and without -f:
    // its kind counts before the question of replacing it.
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"to-tsv", "@pipe", "@out.tsv"}, "не удаётся прочитать «@pipe»: это не обычный файл (канал или устройство)"},
        {{"to-tsv", "/dev/zero", "@out.tsv"},
         "не удаётся прочитать «/dev/zero»: это не обычный файл (канал или устройство)"},
        {{"to-tsv", "/proc/self/status", "@out.tsv"},
         "не удаётся прочитать «/proc/self/status»: это не банк вопросов: размер 0 байт"},
        {{"to-sb", "@pipe", "@out.sb"}, "не удаётся прочитать «@pipe»: это не обычный файл (канал или устройство)"},
        {{"-f", "to-sb", "@t.tsv", "@pipe"}, "не удаётся записать «@pipe»: это не обычный файл (канал или устройство)"},
        {{"to-sb", "@t.tsv", "@pipe"}, "не удаётся записать «@pipe»: это не обычный файл (канал или устройство)"},
        {{"-f", "to-tsv", "@bank.sb", "/dev/null"},
         "не удаётся записать «/dev/null»: это не обычный файл (канал или устройство)"},
    };
    // The pipe is in this snapshot as "pipe or device", without being opened.
    const auto before = contentsOf(folder);
    // Puts the full path in place of each "@name", both in the arguments and in the expected
    // message. The @ keeps "t.tsv" from being found inside "out.tsv".
    const auto inFolder = [&](std::string text) {
        for (const std::string name : {"pipe", "out.tsv", "out.sb", "t.tsv", "bank.sb"})
            for (auto at = text.find("@" + name); at != std::string::npos; at = text.find("@" + name))
                text.replace(at, name.size() + 1, path(name));
        return text;
    };
    for (const auto& c : cases) {
        std::vector<std::string> args;
        for (const std::string& arg : c.args)
            args.push_back(inFolder(arg));
        // Each case has at least three arguments, so these three can be read without a check.
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
        const testprocess::ChildRun converted = runProgram(args);
        EXPECT_EQ(converted.exitCode, kFailed) << converted.failure;
        EXPECT_NE(converted.err.find(inFolder(c.said)), std::string::npos) << converted.err;
        EXPECT_EQ(contentsOf(folder), before);
    }
}

} // namespace
} // namespace sbtable
