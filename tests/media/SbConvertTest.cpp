// The sbconvert command on real files: what it writes, that a failure leaves
// no output file behind, and that it never destroys a file it was not asked to replace.
#include "BankFile.h"
#include "BankTable.h"
#include "SbConvert.h"
#include "SheetFiles.h"
#include "TableFixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace sbtable {
namespace {

namespace fs = std::filesystem;

// Tests the converter from two sides, on files in a temporary folder that each test gets for
// itself. Most tests call runSbconvert directly and read its messages from string streams; the
// others start the built program through the shell, where its exit status and redirected output
// can be seen. A test usually writes a table, converts it, and then compares the status, the
// message and what lies in the folder. The table made here has forty tab-separated rows in just
// the form the converter writes, so a round trip can be compared as text.
std::string validTable()
{
    std::string text;
    for (int n = 1; n <= 40; ++n) {
        text += "Сколько будет " + std::to_string(n) + " · 3?\t" + std::to_string(3 * n) + "\t"
            + std::to_string(3 * n + 1) + "\tни одно из чисел — «ёж»\t1\n";
    }
    return text;
}

class SbConvertTest : public ::testing::Test {
protected:
    // The test name and the process id keep tests that run side by side out of each other's
    // folder. A folder of the same name left by a broken run is cleared first, since fileCount
    // relies on an empty start.
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path()
            / (std::string("sbconvert-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    void write(const std::string& name, const std::string& content) const
    {
        // The unnamed stream is closed at the end of this statement, so the content is in the file
        // before the converter opens it. An existing file is cut to nothing and rewritten in
        // place, which keeps its mode.
        std::ofstream(path(name), std::ios::binary) << content;
    }

    std::string read(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty text, so a comparison with a text that is
        // not empty also proves that the file is there.
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Empties both streams before the call, so out and err hold only what the latest run said. A
    // test must look at a message before it starts the next run.
    int run(std::initializer_list<std::string> args)
    {
        out.str({});
        err.str({});
        return runSbconvert(std::vector<std::string>(args), out, err);
    }

    // Nothing but the files a test put there.
    std::size_t fileCount() const
    {
        // Counts the direct entries, links and folders among them, but does not look into
        // subfolders.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SbConvertTest, TableToBankAndBackGivesTheSameTable)
{
    write("вопросы.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("вопросы.tsv"), path("Математика.sb")}), kDone) << err.str();
    EXPECT_EQ(fs::file_size(path("Математика.sb")), 11520u);
    // Each row of the table names variant 1 as right, hence 20 in either half for it and none for
    // the other two.
    EXPECT_NE(out.str().find("1 — 20/20, 2 — 0/0, 3 — 0/0"), std::string::npos) << out.str();

    const qb::QuestionBank bank = qb::readBankFile(path("Математика.sb"));
    EXPECT_EQ(bank[7].QuestionText, "Сколько будет 7 · 3?");
    EXPECT_EQ(bank[7].Variant3, "ни одно из чисел — «ёж»");
    EXPECT_EQ(bank[40].RightVariant, 1);

    ASSERT_EQ(run({"to-tsv", path("Математика.sb"), path("снова.tsv")}), kDone) << err.str();
    EXPECT_EQ(read("снова.tsv"), validTable());
    EXPECT_EQ(fileCount(), 3u); // no temporary file left beside them
}

TEST_F(SbConvertTest, BadTableWritesNothingAndKeepsAnOldBank)
{
    std::string table = validTable();
    table.replace(table.find("\t1\n"), 3, "\t4\n"); // line 1
    write("вопросы.tsv", table);

    EXPECT_EQ(run({"to-sb", path("вопросы.tsv"), path("new.sb")}), kFailed);
    EXPECT_FALSE(fs::exists(path("new.sb")));
    EXPECT_NE(err.str().find("строка 1: номер правильного варианта «4»"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("не записан"), std::string::npos);

    write("old.sb", "an older bank");
    // Force permits a replacement, but a table with a fault must still leave the older bank as it
    // was.
    EXPECT_EQ(run({"--force", "to-sb", path("вопросы.tsv"), path("old.sb")}), kFailed);
    EXPECT_EQ(read("old.sb"), "an older bank");
    EXPECT_EQ(fileCount(), 2u);
}

TEST_F(SbConvertTest, EveryFaultIsListed)
{
    std::string table;
    for (int n = 1; n <= 40; ++n)
        table += "только вопрос\n";
    write("t.tsv", table);
    EXPECT_EQ(run({"to-sb", path("t.tsv"), path("t.sb")}), kFailed);
    // The leading spaces and the colon close the number in on both sides, so the message for row
    // 11 cannot pass for that of row 1.
    for (int n = 1; n <= 40; ++n)
        EXPECT_NE(err.str().find("  строка " + std::to_string(n) + ": столбцов 1"), std::string::npos) << n;
    // All forty faults must be printed, with no «и ещё» (and more) in place of some of them.
    EXPECT_EQ(err.str().find("и ещё"), std::string::npos) << err.str();
}

TEST_F(SbConvertTest, UnreadableInputsNameTheFileAndWriteNothing)
{
    // One byte less than a bank has, so the size check is tried right at its edge.
    write("short.sb", std::string(11519, 'x'));
    const struct {
        const char* command;
        std::string input;
        std::string inMessage;
    } cases[] = {
        {"to-sb", path("нет.tsv"), "«" + path("нет.tsv") + "»: нет такого файла"},
        {"to-tsv", path("нет.sb"), "«" + path("нет.sb") + "»: нет такого файла"},
        {"to-tsv", path("short.sb"), "это не банк вопросов: размер 11 519 байт, а нужно 11 520"},
        {"to-sb", folder.string(), "«" + folder.string() + "»"},
    };
    // For the last case, a folder given as the table, only the quoted path is required and not the
    // wording of the reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(run({c.command, c.input, path("out")}), kFailed);
        EXPECT_NE(err.str().find(c.inMessage), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(path("out")));
    }
}

TEST_F(SbConvertTest, AFileGivenToTheWrongCommandIsNamedAsSuch)
{
    write("t.tsv", validTable());
    // The extension is in capitals, so that the refusal below is tried on such a name too.
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.SB")}), kDone) << err.str();
    std::string big(20000, 'x'); // long enough to pass for a bank
    write("книга.xlsx", big);

    EXPECT_EQ(run({"to-sb", path("b.SB"), path("out.tsv")}), kFailed);
    EXPECT_NE(err.str().find("«" + path("b.SB") + "» — это банк вопросов, а не таблица; таблицу из него делает команда to-tsv"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(run({"to-tsv", path("книга.xlsx"), path("out.sb")}), kFailed);
    EXPECT_NE(err.str().find("«" + path("книга.xlsx") + "» — это таблица, а не банк вопросов; банк из неё делает команда to-sb"),
              std::string::npos)
        << err.str();
    // The table, the bank and the .xlsx file; neither refused run has added an output.
    EXPECT_EQ(fileCount(), 3u);
}

TEST_F(SbConvertTest, OutputIntoAMissingFolderIsReported)
{
    write("t.tsv", validTable());
    EXPECT_EQ(run({"to-sb", path("t.tsv"), path("нет/t.sb")}), kFailed);
    EXPECT_NE(err.str().find("не удаётся записать"), std::string::npos) << err.str();

    // The way back needs a good bank, so that the next run can fail only because of the missing
    // folder. ASSERT stops the test if there is none.
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("t.sb")}), kDone);
    EXPECT_EQ(run({"to-tsv", path("t.sb"), path("нет/t.tsv")}), kFailed);
    EXPECT_NE(err.str().find("не удаётся записать"), std::string::npos) << err.str();
}

TEST_F(SbConvertTest, UsageMistakesShowTheHelpAndFail)
{
    EXPECT_EQ(run({"--help"}), kDone);
    EXPECT_NE(out.str().find("sbconvert to-sb"), std::string::npos);
    // Help that was asked for goes to the normal output and counts as success; after a mistake it
    // goes to the error stream, as the loop below checks.
    EXPECT_TRUE(err.str().empty());

    EXPECT_EQ(run({"--version"}), kDone);
    EXPECT_EQ(out.str(), std::string("tarvella-sbconvert ") + TARVELLA_VERSION + "\n");

    // Too few and too many names, an unknown command, an option alone, an unknown option, and
    // --version mixed with a command. run takes only a braced list, so these calls go straight to
    // runSbconvert and empty the streams by hand.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"to-sb"}, {"to-sb", "a.tsv"}, {"to-sb", "a", "b", "c"}, {"convert", "a", "b"},
             {"-f"}, {"-x", "to-sb", "a", "b"}, {"to-sb", "a", "b", "--version"}}) {
        out.str({});
        err.str({});
        EXPECT_EQ(runSbconvert(args, out, err), kBadUsage);
        EXPECT_NE(err.str().find("sbconvert to-tsv"), std::string::npos);
    }
}

TEST_F(SbConvertTest, TheProgramReportsFailureInItsExitStatus)
{
    write("t.tsv", "одна строка\n");
    // The single quotes keep the shell from splitting the paths. The error text is thrown away,
    // since only the exit status matters here.
    const std::string command = std::string("'") + SBCONVERT_PROGRAM + "' to-sb '" + path("t.tsv") + "' '"
        + path("t.sb") + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // system returns a wait status and not the exit code. The code can be taken out only when the
    // process ended by itself, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kFailed);
    EXPECT_FALSE(fs::exists(path("t.sb")));
}

// What a refused run must leave: every file of the folder byte for byte.
std::map<std::string, std::string> contentsOf(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        // Links must be asked about first: is_directory follows them, so a link to a folder would
        // be noted as a folder and a link to a file by the content of its target.
        if (entry.is_symlink()) {
            contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            // What lies inside a folder is not noted, so a test that cares must look there itself,
            // as the later ones do with read(real) and is_empty.
            contents[name] = "folder";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[name] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    }
    return contents;
}

TEST_F(SbConvertTest, OutputThatIsTheInputIsRefusedEvenWithForce)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();
    // A relative target is resolved from the folder of the link, so this leads to the b.sb beside
    // it, whatever the current folder is.
    fs::create_symlink("b.sb", path("link.sb"));
    fs::create_symlink("t.tsv", path("link.tsv"));
    fs::create_hard_link(path("t.tsv"), path("hard.tsv"));
    // Must exist for sub/../t.tsv to lead anywhere, as the system looks up sub before it goes back
    // up.
    fs::create_directory(path("sub"));
    // The / operator only joins names and does not tidy them, so the dot here and the two dots
    // below reach the converter as written.
    const std::string dot = (folder / "." / "b.sb").string();
    const std::string up = (folder / "sub" / ".." / "t.tsv").string();

    const struct {
        const char* name;
        const char* command;
        std::string input;
        std::string output;
    } cases[] = {
        {"table onto itself", "to-sb", path("t.tsv"), path("t.tsv")},
        {"bank onto itself", "to-tsv", path("b.sb"), path("b.sb")},
        {"bank onto a link to it", "to-tsv", path("b.sb"), path("link.sb")},
        {"table through a link onto itself", "to-sb", path("link.tsv"), path("t.tsv")},
        {"table onto a hard link of it", "to-sb", path("t.tsv"), path("hard.tsv")},
        {"./x against x", "to-tsv", dot, path("b.sb")},
        {"sub/../x against x", "to-sb", path("t.tsv"), up},
    };
    // Taken once all links are in place. Each of the fourteen runs below must leave exactly this
    // state.
    const auto before = contentsOf(folder);
    for (const auto& c : cases) {
        // Without force the output would be refused anyway because it exists, so the message has
        // to name the real reason; with force the refusal must stand.
        for (const bool force : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (force ? " with --force" : ""));
            const int status = force ? run({"--force", c.command, c.input, c.output})
                                     : run({c.command, c.input, c.output});
            EXPECT_EQ(status, kFailed);
            EXPECT_NE(err.str().find("«" + c.output + "»: это тот же файл, что и исходный «" + c.input + "»"),
                      std::string::npos)
                << err.str();
            EXPECT_EQ(contentsOf(folder), before);
        }
    }

    // Relative names from the folder itself: "./b.sb" and "b.sb".
    const fs::path home = fs::current_path();
    fs::current_path(folder);
    EXPECT_EQ(run({"-f", "to-tsv", "./b.sb", "b.sb"}), kFailed);
    EXPECT_NE(err.str().find("«b.sb»: это тот же файл, что и исходный «./b.sb»"), std::string::npos) << err.str();
    fs::current_path(home);
    EXPECT_EQ(contentsOf(folder), before);
}

TEST_F(SbConvertTest, AnExistingOutputIsReplacedOnlyWithForce)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();
    const std::string bank = read("b.sb");

    const struct {
        const char* command;
        const char* input;
        const char* output;
        std::string expected; // what --force writes
    } cases[] = {
        {"to-sb", "t.tsv", "old.sb", bank},
        {"to-tsv", "b.sb", "old.tsv", validTable()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        write(c.output, "older work");
        ::chmod(path(c.output).c_str(), 0640);

        EXPECT_EQ(run({c.command, path(c.input), path(c.output)}), kFailed);
        EXPECT_NE(err.str().find("«" + path(c.output) + "»: такой файл уже есть; чтобы заменить его, добавьте --force (-f)"),
                  std::string::npos)
            << err.str();
        // The run without force must leave the text alone; the mode 0640 set above is there for
        // the check after each replacement.
        EXPECT_EQ(read(c.output), "older work");

        for (const char* force : {"-f", "--force"}) {
            // The round before has replaced the content, so the old text is put back for the
            // second spelling. The mode is not set again: it must have survived the first
            // replacement.
            write(c.output, "older work");
            // The option stands after the names here, while other tests put it first, so both
            // places are covered.
            EXPECT_EQ(run({c.command, path(c.input), path(c.output), force}), kDone) << force << err.str();
            EXPECT_EQ(read(c.output), c.expected) << force;
            struct stat info {};
            ASSERT_EQ(::stat(path(c.output).c_str(), &info), 0);
            // The mask keeps the permission bits together with the set-id and sticky bits, and
            // drops the file type that st_mode also carries.
            EXPECT_EQ(info.st_mode & 07777, 0640u) << "the replaced file's mode was not kept";
        }
    }
    // The two inputs and the two replaced outputs.
    EXPECT_EQ(fileCount(), 4u); // no temporary file left
}

// Through the bank library's writer: a link is written through, a read-only
// file is refused, and whatever lies at a temporary name is never written through.
TEST_F(SbConvertTest, OutputsAreWrittenLikeTheEditorSavesABank)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();
    const std::string bank = read("b.sb");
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
        // The target lies in another folder than the link. A writer that put a new file at the
        // link's own name would fail both checks below: the link would be gone and the file in
        // real would keep its old text.
        fs::create_symlink(path(real), path(w.output));
        EXPECT_EQ(run({"-f", w.command, path(w.input), path(w.output)}), kDone) << err.str();
        EXPECT_TRUE(fs::is_symlink(path(w.output)));
        EXPECT_EQ(read(real), w.expected);

        // A read-only file, even for root: refused, untouched.
        write(real, "older work");
        ::chmod(path(real).c_str(), 0444);
        const auto before = contentsOf(folder);
        // Permission bits do not hold back root, so under root the refusal can only come from a
        // look at the mode.
        EXPECT_EQ(run({"-f", w.command, path(w.input), path(w.output)}), kFailed);
        EXPECT_NE(err.str().find("«" + path(w.output) + "»: файл только для чтения"), std::string::npos) << err.str();
        EXPECT_EQ(contentsOf(folder), before);
        EXPECT_EQ(read(real), "older work");
        ::chmod(path(real).c_str(), 0644);
        // With the link gone the output name is free, so the next run needs no force.
        fs::remove(path(w.output));

        // A link planted at the name the converter once used for its temporary file.
        write("victim", "not to be written");
        fs::create_symlink(path("victim"), path(std::string(w.output) + ".sbconvert-tmp"));
        // Success is required too: the foreign link must neither be written through nor get in the
        // way of the conversion.
        EXPECT_EQ(run({w.command, path(w.input), path(w.output)}), kDone) << err.str();
        EXPECT_EQ(read(w.output), w.expected);
        EXPECT_EQ(read("victim"), "not to be written");
        EXPECT_TRUE(fs::is_symlink(path(std::string(w.output) + ".sbconvert-tmp")));
    }
    // Goes into real as well, since a file left over from writing could lie beside the target of a
    // link.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tarvella-")) << entry.path();
}

TEST_F(SbConvertTest, OutputsThatCannotBeWrittenAreNamedInRussian)
{
    write("t.tsv", validTable());
    fs::create_directory(path("folder.sb"));
    // A link may point to a name that is not there yet, so the ring can be closed by the second
    // one. Following either link leads from a to b and back without end.
    fs::create_symlink("loop-b.sb", path("loop-a.sb"));
    fs::create_symlink("loop-a.sb", path("loop-b.sb"));
    const struct {
        const char* output;
        const char* reason;
    } cases[] = {
        {"folder.sb", "это папка, а не файл"},
        {"loop-a.sb", "символические ссылки замкнуты в круг или их слишком много подряд"},
    };
    const auto before = contentsOf(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(run({"-f", "to-sb", path("t.tsv"), path(c.output)}), kFailed);
        // The line break right after the reason makes sure that no system text follows it.
        EXPECT_NE(err.str().find("«" + path(c.output) + "»: " + c.reason + "\n"), std::string::npos) << err.str();
        EXPECT_EQ(contentsOf(folder), before);
    }
    // contentsOf notes a folder only by its presence, so a file put inside it would show up only
    // here.
    EXPECT_TRUE(fs::is_empty(path("folder.sb")));
}

// The installed program, as a teacher runs it: its exit status and its report.
struct ProgramRun {
    // Exit codes run from 0 to 255, so -1 cannot be mistaken for one; it marks a run that did not
    // end normally.
    int status = -1;
    std::string err;
};

TEST_F(SbConvertTest, TheProgramTurnsEveryKindOfTableIntoTheSameBank)
{
    // timeout ends the program after 60 seconds, so a converter that hangs cannot hold up the
    // tests. The errors go into a file of the test folder, which each run overwrites.
    const auto runProgram = [this](const std::string& table, const std::string& bank) {
        const std::string command = std::string("timeout 60 '") + SBCONVERT_PROGRAM + "' to-sb '" + table + "' '"
            + bank + "' >/dev/null 2>'" + path("err.txt") + "'";
        const int status = std::system(command.c_str());
        return ProgramRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("err.txt")};
    };

    const qb::QuestionBank expected = tablefixtures::expectedBank();
    // However the tables differ in kind, each is compared with the same expected bank, so a reader
    // that alters even one field is found.
    for (const auto& name : tablefixtures::goodTables()) {
        SCOPED_TRACE(name);
        const ProgramRun run = runProgram(tablefixtures::path(name), path("out.sb"));
        ASSERT_EQ(run.status, kDone) << run.err;
        EXPECT_EQ(qb::readBankFile(path("out.sb")), expected);
        // The program is run without force and refuses an output that exists, so the next table
        // would fail if the bank stayed.
        fs::remove(path("out.sb"));
    }
    for (const auto& name : tablefixtures::faultyTables()) {
        SCOPED_TRACE(name);
        const ProgramRun run = runProgram(tablefixtures::path(name), path("out.sb"));
        EXPECT_EQ(run.status, kFailed);
        // The three faults must be reported together and under the same row numbers, whichever
        // kind of file the table comes in.
        EXPECT_NE(run.err.find("  строка 2: номер правильного варианта «4»"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("  строка 3: столбцов 6"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("  строка 4, вариант 2: пусто"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(path("out.sb")));
    }

    // A pipe in place of the table is refused at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(path("pipe.tsv").c_str(), 0600), 0);
    const ProgramRun pipe = runProgram(path("pipe.tsv"), path("out.sb"));
    EXPECT_EQ(pipe.status, kFailed);
    EXPECT_NE(pipe.err.find("«" + path("pipe.tsv") + "»: это не обычный файл"), std::string::npos) << pipe.err;
    // This device never runs out of bytes, so an attempt to read it whole would not come to an
    // end.
    const ProgramRun zeros = runProgram("/dev/zero", path("out.sb"));
    EXPECT_EQ(zeros.status, kFailed);
    EXPECT_NE(zeros.err.find("это не обычный файл"), std::string::npos) << zeros.err;
    EXPECT_FALSE(fs::exists(path("out.sb")));
}

// Files a pupil could send or a broken exporter write, through the installed
// program: each refused with its reason and no output, or, for a header row,
// converted with a word on the row it skipped.
TEST_F(SbConvertTest, TheProgramRefusesHostileTablesWithTheirReason)
{
    using namespace sheetfiles;
    std::string csv;
    for (const auto& row : fortyRows())
        csv += row[0] + ";" + row[1] + ";" + row[2] + ";" + row[3] + ";" + row[4] + "\n";
    const auto withLine = [&csv](int line, const std::string& text) {
        std::string table = csv;
        std::size_t at = 0;
        for (int i = 1; i < line; ++i)
            at = table.find('\n', at) + 1;
        return table.replace(at, table.find('\n', at) - at, text);
    };
    // Each of the 60000 elements is closed again, so the markup is well formed and its depth alone
    // is the reason to refuse it.
    const std::string deepRuns = "<row><c t=\"inlineStr\"><is>" + repeated("<r>", 60000) + "<t>x</t>"
        + repeated("</r>", 60000) + "</is></c></row>";

    const struct {
        const char* what;
        const char* name;
        // In bad.csv the byte 0x92 stands where the first letter of the question should begin. In
        // UTF-8 such a byte can only continue a character, never start one, so the fault is
        // reported at byte 1 of the row.
        std::string bytes;
        int status;
        std::string message; // on stderr when refused, on stdout when done
    } cases[] = {
        {"deep nesting in an .xlsx", "deep.xlsx", xlsx(xlsxParts(deepRuns)), kFailed,
         "вложены глубже ста уровней"},
        {"one bad byte in UTF-8", "bad.csv", withLine(7, "\x92опрос 7;а;б;в;2"), kFailed,
         "  строка 7: байт 1 строки (0x92) — не знак UTF-8"},
        {"a control character", "control.csv", withLine(3, "Вопрос\x01;а;б;в;2"), kFailed,
         "  строка 3, вопрос: управляющий знак U+0001"},
        {"a header row", "header.csv", "Вопрос;Вариант 1;Вариант 2;Вариант 3;Верный\n" + csv, kDone,
         "Таблица «" + path("header.csv") + "»: строка 1 — заголовок таблицы (в ней нет номера правильного"
         " варианта), она пропущена.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.name, c.bytes);
        const std::string command = std::string("timeout 60 '") + SBCONVERT_PROGRAM + "' to-sb '" + path(c.name)
            + "' '" + path("out.sb") + "' >'" + path("out.txt") + "' 2>'" + path("err.txt") + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        const std::string said = read(c.status == kDone ? "out.txt" : "err.txt");
        // The printed text is cut at 2000 bytes, so that a long report does not flood the test
        // log.
        EXPECT_NE(said.find(c.message), std::string::npos) << said.substr(0, 2000);
        if (c.status == kDone) {
            EXPECT_EQ(qb::readBankFile(path("out.sb"))[1].QuestionText, "Вопрос 1");
            fs::remove(path("out.sb"));
        } else {
            EXPECT_FALSE(fs::exists(path("out.sb")));
        }
        fs::remove(path(c.name));
    }
}

} // namespace
} // namespace sbtable
