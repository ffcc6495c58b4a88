// Every entry point that takes a path, on a teacher's Cyrillic folder and file names.
#include "BankFile.h"
#include "CaseName.h"
#include "CellPicture.h"
#include "ChildProcess.h"
#include "FailureText.h"
#include "FileError.h"
#include "GameFixture.h"
#include "MediaError.h"
#include "ReplacementFile.h"
#include "ScratchFolder.h"
#include "SoundPlayer.h"
#include "TableFile.h"
#include "TestPaths.h"
#include "WholeFile.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testpaths::fromUtf8;
using testpaths::utf8;

// Runs each entry point against real files whose folders and names are Cyrillic. The parameter
// list at the end pairs a case name with a function, and the one parameterized test hands that
// function a new folder. The functions pass UTF-8 paths, or bare names after changing the working
// directory, to the code under test. They then check the outcome through the standard library, by
// reading back, or by the wording of a message. The bank built here is the sample that the bank
// file and converter cases compare with.
qb::QuestionBank historyBank()
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        bank[n].QuestionText = "В каком году было событие №" + std::to_string(n) + "?";
        bank[n].Variant1 = "в " + std::to_string(1700 + n);
        bank[n].Variant2 = "в " + std::to_string(1800 + n);
        bank[n].Variant3 = "ни в каком";
        // Cycles through 1 to 3, so that a lost or shifted answer shows: question 1 gets 2,
        // question 2 gets 3, question 3 gets 1.
        bank[n].RightVariant = n % 3 + 1;
    }
    return bank;
}

// The folder a teacher keeps the game's files in, with Cyrillic names all
// the way down; made fresh for each case.
class TeachersFolder {
public:
    TeachersFolder()
        : top_("tarvella-paths")
        , folder_(top_.path() / fromUtf8("Учитель") / fromUtf8("Документы") / fromUtf8("Тарвелла"))
    {
        fs::create_directories(folder_);
    }
    TeachersFolder(const TeachersFolder&) = delete;
    TeachersFolder& operator=(const TeachersFolder&) = delete;

    // The file's path in UTF-8, as every program of the family takes it.
    std::string at(const std::string& name) const { return utf8(folder_ / fromUtf8(name)); }

    void write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the entry point opens it. Binary mode keeps line ends as given on Windows.
        std::ofstream(folder_ / fromUtf8(name), std::ios::binary) << bytes;
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(folder_ / fromUtf8(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names the system lists in the folder, in UTF-8.
    std::vector<std::string> names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(utf8(entry.path().filename()));
        // Directory iteration has no set order, so the names are sorted by their UTF-8 bytes to
        // compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    QString qtPath(const std::string& name) const { return QString::fromStdString(at(name)); }
    const fs::path& path() const { return folder_; }

private:
    // Must stay declared before folder_, whose initializer calls top_.path(); members are built in
    // declaration order.
    testpaths::ScratchFolder top_;
    fs::path folder_;
};

// The process works in the folder while it lives, as the game does.
class WorkingIn {
public:
    // The old directory is saved before the change. The working directory belongs to the whole
    // process, so a case left inside its folder would affect later ones, and Windows will not
    // remove a directory that is some process's current one.
    explicit WorkingIn(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~WorkingIn() { fs::current_path(previous_); }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    fs::path previous_;
};

// Turns the outcome into a string, so that success and an expected message are both checked with
// EXPECT_EQ. Only MediaError is caught; another exception goes on to the test framework and fails
// the case.
std::string mediaFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const tarvella::MediaError& error) {
        return error.details();
    }
    return "no failure";
}

void bankFile(const TeachersFolder& folder)
{
    qb::writeBankFile(folder.at("История.sb"), historyBank());
    // The exact list also proves that writing left no temporary file beside the bank, nor one
    // under a garbled name.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"История.sb"});
    EXPECT_EQ(qb::readBankFile(folder.at("История.sb")), historyBank());
    // Saved again over itself, as the editor does.
    qb::writeBankFile(folder.at("История.sb"), qb::QuestionBank{});
    EXPECT_EQ(qb::readBankFile(folder.at("История.sb")), qb::QuestionBank{});
    EXPECT_EQ(folder.names(), std::vector<std::string>{"История.sb"});
}

void wholeFileRead(const TeachersFolder& folder)
{
    folder.write("Заметки.txt", "Вопросы к уроку");
    const qb::WholeFile file = qb::readWholeFile(folder.at("Заметки.txt"));
    ASSERT_TRUE(file.ok()) << file.reason(qb::Language::English);
    EXPECT_EQ(file.bytes, "Вопросы к уроку");
    // A missing file is reported through the error field, not by an exception.
    EXPECT_EQ(qb::readWholeFile(folder.at("Нет такого.txt")).error, ENOENT);
}

void wholeFileReplaced(const TeachersFolder& folder)
{
    // The first call creates the file and the second replaces an existing one, so both situations
    // are covered.
    qb::platform::replaceWholeFile(folder.at("Ответы.tsv"), "первый");
    qb::platform::replaceWholeFile(folder.at("Ответы.tsv"), "второй");
    EXPECT_EQ(folder.read("Ответы.tsv"), "второй");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Ответы.tsv"});
}

void tableRead(const TeachersFolder& folder)
{
    std::string table;
    // Row n becomes question n, with no heading row: row 40 is "Вопрос 40;а;б;в;2", as 40 % 3 + 1
    // is 2.
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        table += "Вопрос " + std::to_string(n) + ";а;б;в;" + std::to_string(n % 3 + 1) + "\n";
    folder.write("Вопросы.csv", table);
    const banktable::TableFileRead read = banktable::readTableFile(folder.at("Вопросы.csv"));
    ASSERT_TRUE(read.ok()) << read.failure;
    EXPECT_EQ(read.table.bank[40].QuestionText, "Вопрос 40");
}

void cuePlayed(const TeachersFolder& folder)
{
    tarvella::testing::writeWav(folder.qtPath("Залп.wav"), 300);
    // The player gets a bare name from here on, so it is found only through the Cyrillic working
    // directory.
    const WorkingIn here(folder.path());
    {
        // Whether the cue then sounds is the audio library's part, not the path's.
        tarvella::SoundPlayer player;
        EXPECT_EQ(mediaFailure([&] {
                      player.open("Залп.wav");
                      player.play();
                  }),
                  "no failure");
        EXPECT_TRUE(player.isOpen());
    }
    // The file was asked for by its bare name, yet the message must give the full path.
    EXPECT_EQ(mediaFailure([] { tarvella::SoundPlayer().open("Тишина.wav"); }),
              "Cannot open sound file \"" + folder.at("Тишина.wav") + "\". No such file or directory");
}

void cellPictureRead(const TeachersFolder& folder)
{
    tarvella::testing::writeBmp(folder.qtPath("Море.bmp"), tarvella::testing::kWaterColour);
    const WorkingIn here(folder.path());
    const QImage picture = tarvella::decodeCellPicture(tarvella::readCellPictureFile("Море.bmp"));
    EXPECT_EQ(picture.size(), QSize(37, 37));
    // The missing picture already fails at reading, before any decoding.
    EXPECT_EQ(mediaFailure([] { tarvella::readCellPictureFile("Корабль.bmp"); }),
              "Cannot open file \"" + folder.at("Корабль.bmp") + "\". No such file or directory");
}

// The game's boxes name the folder and the bank as the teacher knows them.
void failureSentences(const TeachersFolder& folder)
{
    const WorkingIn here(folder.path());
    // The failures are built by hand and no bank is opened; only the sentence is checked. With the
    // third argument true it must name the folder, and below, with false, the bank's full path.
    const std::string atStart
        = tarvella::bankFailure(qb::FileError(qb::FileError::FileNotFound), "Default.sb", true, false).text;
    EXPECT_NE(atStart.find("«" + utf8(folder.path()) + "»"), std::string::npos) << atStart;
    const std::string opened = tarvella::bankFailure(qb::ShortBankFile(3), "История.sb", false, false).text;
    EXPECT_NE(opened.find("«" + folder.at("История.sb") + "»"), std::string::npos) << opened;
}

void converterBothWays(const TeachersFolder& folder)
{
    qb::writeBankFile(folder.at("История.sb"), historyBank());
    const testprocess::ChildRun toTable
        = testprocess::runChild(SBCONVERT_PROGRAM, {"to-tsv", folder.at("История.sb"), folder.at("История.tsv")});
    // Stops here on failure, since the second run reads the table that the first one wrote.
    ASSERT_EQ(toTable.exitCode, 0) << toTable.failure << toTable.err;
    EXPECT_NE(toTable.out.find("«" + folder.at("История.tsv") + "»"), std::string::npos) << toTable.out;
    const testprocess::ChildRun toBank
        = testprocess::runChild(SBCONVERT_PROGRAM, {"to-sb", folder.at("История.tsv"), folder.at("Снова.sb")});
    ASSERT_EQ(toBank.exitCode, 0) << toBank.failure << toBank.err;
    // Comparing with the original bank checks both directions at once: a text or answer damaged on
    // either way would differ.
    EXPECT_EQ(qb::readBankFile(folder.at("Снова.sb")), historyBank());
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"История.sb", "История.tsv", "Снова.sb"}));
}

struct EntryPoint {
    const char* name;
    // The functions return void because the ASSERT macros leave them with a plain return. That
    // ends only the function, so nothing in the test after the call may rely on its success.
    void (*use)(const TeachersFolder& folder);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryPoint. Failures then show the case name instead of the raw bytes of the struct.
void PrintTo(const EntryPoint& entry, std::ostream* out)
{
    *out << entry.name;
}

class CyrillicPaths : public testing::TestWithParam<EntryPoint> {};

TEST_P(CyrillicPaths, ReachTheFileTheTeacherNamed)
{
    // Outlives the call, so players and working directory guards inside the function are gone
    // before the folder is.
    const TeachersFolder folder;
    GetParam().use(folder);
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, CyrillicPaths, testing::Values(
    EntryPoint{"BankFileWrittenAndRead", bankFile},
    EntryPoint{"WholeFileRead", wholeFileRead},
    EntryPoint{"WholeFileReplaced", wholeFileReplaced},
    EntryPoint{"TableFileRead", tableRead},
    EntryPoint{"CueOpenedAndPlayed", cuePlayed},
    EntryPoint{"CellPictureRead", cellPictureRead},
    EntryPoint{"FailureSentencesOfTheGame", failureSentences},
    EntryPoint{"ConverterToTableAndBack", converterBothWays}),
    testcases::ByName());

} // namespace
