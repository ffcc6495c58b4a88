// The sbconvert command on real files: what it writes, that a failure leaves
// no output file behind, and that it never destroys a file it was not asked to replace.
#include "BankFile.h"
#include "BankTable.h"
#include "QuestionRecord.h"
#include "SbConvertFixture.h"
#include "SheetFiles.h"
#include "TableFixtures.h"
#include "TeachersTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace sbtable {
namespace {

// Runs the converter's two commands, to-sb and to-tsv, on real files and checks the exit status,
// the messages, the files written and the files left alone. Most tests call the converter in place
// through run, which clears the two message streams first, so out and err speak of the latest run
// only. Those that go through runProgram start the installed program instead. Many tests build a
// bank from validTable before the case proper, because to-tsv needs a good bank to start from.
// Where a loop uses one output name again, the file is removed in between, since an existing
// output is refused without --force.
TEST_F(SbConvertTest, TableToBankAndBackGivesTheSameTable)
{
    write("вопросы.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("вопросы.tsv"), path("Математика.sb")}), kDone) << err.str();
    // 11520 bytes are 40 questions of 288 bytes each.
    EXPECT_EQ(fs::file_size(testpaths::fromUtf8(path("Математика.sb"))), 11520u);
    // All 40 rows name variant 1 as the right one, so the summary counts 20 and 20 under 1 and
    // none under 2 and 3.
    EXPECT_NE(out.str().find("1 — 20/20, 2 — 0/0, 3 — 0/0"), std::string::npos) << out.str();

    const qb::QuestionBank bank = qb::readBankFile(path("Математика.sb"));
    // The bank counts its questions from 1, so index 7 is row 7 of the table and 40 is the last.
    EXPECT_EQ(bank[7].QuestionText, "Сколько будет 7 · 3?");
    EXPECT_EQ(bank[7].Variant3, "ни одно из чисел — «ёж»");
    EXPECT_EQ(bank[40].RightVariant, 1);

    ASSERT_EQ(run({"to-tsv", path("Математика.sb"), path("снова.tsv")}), kDone) << err.str();
    // Compared as whole text: tabs, line ends, the Cyrillic letters and the quotation marks all
    // have to survive both conversions.
    EXPECT_EQ(read("снова.tsv"), validTable());
    EXPECT_EQ(fileCount(), 3u); // no temporary file left beside them
}

// A bank the editor could not have written whole still becomes a table to
// mend, and the questions to-sb would not give back the same are named.
TEST_F(SbConvertTest, ABankThatCannotComeBackThroughItsTableNamesTheQuestions)
{
    write("вопросы.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("вопросы.tsv"), path("a.sb")}), kDone) << err.str();
    ASSERT_EQ(run({"to-tsv", path("a.sb"), path("a.tsv")}), kDone) << err.str();
    // A bank that comes back whole brings no warning; this is the contrast to the damaged one
    // below.
    EXPECT_EQ(err.str(), "");

    std::string bank = read("a.sb");
    // A record is four texts of 71 bytes, a length byte and room for 70, and four bytes more.
    // Question 5 starts at 4 * 288 = 1152, its first variant at 1223, and the 1 steps over the
    // length byte to the first letter at 1224. Windows-1251 has no character for 0x98.
    bank[4 * 288 + 71 + 1] = '\x98';                    // question 5, variant 1: a byte of no character
    write("b.sb", bank);
    // The run still counts as done. The warning goes to the error stream, and the table is written
    // so that the question can be mended there.
    ASSERT_EQ(run({"to-tsv", path("b.sb"), path("b.tsv")}), kDone) << err.str();
    EXPECT_EQ(err.str(), "tarvella-sbconvert: эти вопросы «" + path("b.sb") + "» команда to-sb не вернёт из таблицы"
                         " такими же, пока их не исправить:\n"
                         "  вопрос 5, вариант 1: управляющий знак U+0098 — его не видно и в банк его не записать, уберите его\n");
    EXPECT_TRUE(exists("b.tsv"));
    // This proves the warning right: the unmended table is refused on the way back.
    EXPECT_EQ(run({"to-sb", path("b.tsv"), path("b2.sb")}), kFailed);
}

TEST_F(SbConvertTest, BadTableWritesNothingAndKeepsAnOldBank)
{
    std::string table = validTable();
    // The first tab, 1 and line end in the text close row 1, so only its right variant becomes 4,
    // while 1 to 3 are allowed.
    table.replace(table.find("\t1\n"), 3, "\t4\n"); // line 1
    write("вопросы.tsv", table);

    EXPECT_EQ(run({"to-sb", path("вопросы.tsv"), path("new.sb")}), kFailed);
    EXPECT_FALSE(exists("new.sb"));
    EXPECT_NE(err.str().find("строка 1: номер правильного варианта «4»"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("не записан"), std::string::npos);

    write("old.sb", "an older bank");
    // Permission to replace is not enough: a bad table must leave the old bank as it was.
    EXPECT_EQ(run({"--force", "to-sb", path("вопросы.tsv"), path("old.sb")}), kFailed);
    EXPECT_EQ(read("old.sb"), "an older bank");
    // The table and the old bank, and no half-written file from either run.
    EXPECT_EQ(fileCount(), 2u);
}

TEST_F(SbConvertTest, EveryFaultIsListed)
{
    std::string table;
    // A row without a tab is one column, which gives one fault a row. The 40 faults stay below the
    // hundred at which the list is cut, so no line about a remainder may appear.
    for (int n = 1; n <= 40; ++n)
        table += "только вопрос\n";
    write("t.tsv", table);
    EXPECT_EQ(run({"to-sb", path("t.tsv"), path("t.sb")}), kFailed);
    for (int n = 1; n <= 40; ++n)
        EXPECT_NE(err.str().find("  строка " + std::to_string(n) + ": столбцов 1"), std::string::npos) << n;
    EXPECT_EQ(err.str().find("и ещё"), std::string::npos) << err.str();
}

TEST_F(SbConvertTest, ALongFaultListStopsAtAHundredWithTheCountOfTheRest)
{
    std::string table;
    // Four empty columns and a 7 where only 1 to 3 fit make the five. Over 40 rows that is 200
    // faults: rows 1 to 20 fill the first hundred, and the other hundred is only counted.
    for (int n = 1; n <= 40; ++n)
        table += "\t\t\t\t7\n"; // five faults a row
    write("t.tsv", table);
    EXPECT_EQ(run({"to-sb", path("t.tsv"), path("t.sb")}), kFailed);
    const std::string said = err.str();
    // The fault in the last column of row 20 is the hundredth, so it must still be listed, and row
    // 21 must not be.
    EXPECT_NE(said.find("  строка 20: номер правильного варианта"), std::string::npos) << said;
    EXPECT_EQ(said.find("строка 21"), std::string::npos) << said;
    EXPECT_NE(said.find("\n  … и ещё 100 ошибок того же рода\nФайл «"), std::string::npos) << said;
}

// Names as the terminal shows them: an escape sequence in a name could
// retitle or recolour it, a direction mark turn the line round.
TEST_F(SbConvertTest, ControlCharactersInNamesArePrintedEscaped)
{
    const struct {
        std::string name;
        std::string printed;
    } cases[] = {
        {"\x1B]0;Проверено\x07.csv", "\\x1B]0;Проверено\\x07.csv"},
        {"\x1B[31mкрасный\x1B[0m.csv", "\\x1B[31mкрасный\\x1B[0m.csv"},
        {"a\nb\rc\td.csv", "a\\x0Ab\\x0Dc\\x09d.csv"},
        {"\xC2\x9B" "2J\xE2\x80\xAE" "vsc.csv", "\\u{009B}2J\\u{202E}vsc.csv"},
        {"\xFF\xC3.csv", "\\xFF\\xC3.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        // No such files exist, so each run fails on reading and has to print the name in its
        // message.
        EXPECT_EQ(run({"to-sb", c.name, path("t.sb")}), kFailed);
        EXPECT_NE(err.str().find("не удаётся прочитать «" + c.printed + "»: "), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find('\x1B'), std::string::npos);
    }
    // An unknown option is echoed too, so it needs the same escaping as a file name.
    EXPECT_EQ(run({"to-sb", "--bad\x1B[2J"}), kBadUsage);
    EXPECT_NE(err.str().find("«--bad\\x1B[2J»"), std::string::npos) << err.str();
}

TEST_F(SbConvertTest, UnreadableInputsNameTheFileAndWriteNothing)
{
    // One byte short of the 11520 a bank needs.
    write("short.sb", std::string(11519, '\0'));
    // For the folder given as a table only its name in the message is checked, not the wording of
    // the reason.
    const struct {
        const char* command;
        std::string input;
        std::string inMessage;
    } cases[] = {
        {"to-sb", path("нет.tsv"), "«" + path("нет.tsv") + "»: нет такого файла"},
        {"to-tsv", path("нет.sb"), "«" + path("нет.sb") + "»: нет такого файла"},
        {"to-tsv", path("short.sb"), "это не банк вопросов: размер 11 519 байт, а нужно 11 520"},
        {"to-sb", testpaths::utf8(folder), "«" + testpaths::utf8(folder) + "»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(run({c.command, c.input, path("out")}), kFailed);
        EXPECT_NE(err.str().find(c.inMessage), std::string::npos) << err.str();
        // All the cases share this output name, so a file left by one of them would also show up
        // in the next.
        EXPECT_FALSE(exists("out"));
    }
}

TEST_F(SbConvertTest, AFileGivenToTheWrongCommandIsNamedAsSuch)
{
    write("t.tsv", validTable());
    // The capital letters in .SB are deliberate: the file must be known as a bank however its
    // ending is written.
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
    // The table, the bank and the false workbook; neither refused run added an output.
    EXPECT_EQ(fileCount(), 3u);
}

TEST_F(SbConvertTest, OutputIntoAMissingFolderIsReported)
{
    write("t.tsv", validTable());
    // The folder "нет" does not exist, and the converter must report that and not create it.
    EXPECT_EQ(run({"to-sb", path("t.tsv"), path("нет/t.sb")}), kFailed);
    EXPECT_NE(err.str().find("не удаётся записать"), std::string::npos) << err.str();

    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("t.sb")}), kDone);
    EXPECT_EQ(run({"to-tsv", path("t.sb"), path("нет/t.tsv")}), kFailed);
    EXPECT_NE(err.str().find("не удаётся записать"), std::string::npos) << err.str();
}

TEST_F(SbConvertTest, UsageMistakesSayWhatWasWrongThenShowTheHelpAndFail)
{
    // Help that was asked for is a success and goes to the output stream. After a mistake the same
    // help goes to the error stream, and the output stays empty.
    EXPECT_EQ(run({"--help"}), kDone);
    EXPECT_NE(out.str().find("sbconvert to-sb"), std::string::npos);
    EXPECT_TRUE(err.str().empty());

    EXPECT_EQ(run({"--version"}), kDone);
    EXPECT_EQ(out.str(), std::string("tarvella-sbconvert ") + TARVELLA_VERSION + "\n");

    // Each mistake is named on the first line, before the help.
    const struct {
        std::vector<std::string> args;
        const char* firstLine;
    } mistakes[] = {
        {{}, "tarvella-sbconvert: не указана команда (to-sb или to-tsv)"},
        {{"-f"}, "tarvella-sbconvert: не указана команда (to-sb или to-tsv)"},
        {{"to-sb"}, "tarvella-sbconvert: команде to-sb нужны два файла: исходный и тот, что записать"},
        {{"to-tsv", "a.sb"}, "tarvella-sbconvert: команде to-tsv нужны два файла: исходный и тот, что записать"},
        {{"to-sb", "a", "b", "c"}, "tarvella-sbconvert: лишнее в команде: «c»"},
        {{"convert", "a", "b"}, "tarvella-sbconvert: неизвестная команда «convert»: нужна to-sb или to-tsv"},
        {{"-x", "to-sb", "a", "b"}, "tarvella-sbconvert: неизвестный параметр «-x»"},
        {{"to-sb", "a", "b", "--version"}, "tarvella-sbconvert: неизвестный параметр «--version»"},
    };
    for (const auto& m : mistakes) {
        SCOPED_TRACE(m.firstLine);
        // These cases hold their arguments in vectors, which run cannot take, so the converter is
        // called directly and the streams have to be cleared by hand. Without that the first line
        // would still be the first mistake's.
        out.str({});
        err.str({});
        EXPECT_EQ(runSbconvert(m.args, out, err), kBadUsage);
        // Only the text up to the first line end is compared, so the mistake has to come before
        // the help.
        EXPECT_EQ(err.str().substr(0, err.str().find('\n')), m.firstLine);
        EXPECT_NE(err.str().find("sbconvert to-tsv"), std::string::npos);
        EXPECT_TRUE(out.str().empty());
    }
}

TEST_F(SbConvertTest, TheProgramReportsFailureInItsExitStatus)
{
    // One row with one column instead of 40 rows of five, so the program has to refuse it.
    write("t.tsv", "одна строка\n");
    const testprocess::ChildRun program = runProgram({"to-sb", path("t.tsv"), path("t.sb")});
    // Checked first, so that the exit status is judged only when the run itself reported no
    // trouble.
    ASSERT_EQ(program.failure, "");
    EXPECT_EQ(program.exitCode, kFailed);
    EXPECT_FALSE(exists("t.sb"));
}

TEST_F(SbConvertTest, OutputThatIsTheInputIsRefusedEvenWithForce)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();
    // A hard link is a second name for the same file. Comparing paths cannot show that, not even
    // after they are resolved.
    fs::create_hard_link(folder / "t.tsv", folder / "hard.tsv");
    fs::create_directory(folder / "sub");

    expectRefusedAsTheInput({
        {"table onto itself", "to-sb", path("t.tsv"), path("t.tsv")},
        {"bank onto itself", "to-tsv", path("b.sb"), path("b.sb")},
        {"table onto a hard link of it", "to-sb", path("t.tsv"), path("hard.tsv")},
        {"./x against x", "to-tsv", testpaths::utf8(folder / "." / "b.sb"), path("b.sb")},
        {"sub/../x against x", "to-sb", path("t.tsv"), testpaths::utf8(folder / "sub" / ".." / "t.tsv")},
    });

    // Relative names from the folder itself: "./b.sb" and "b.sb".
    const auto before = contentsOf(folder);
    // The current folder belongs to the whole process, so it is remembered here and put back
    // below. The checks in between are EXPECTs, which do not leave the test early, so the way back
    // is always reached.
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

        EXPECT_EQ(run({c.command, path(c.input), path(c.output)}), kFailed);
        EXPECT_NE(err.str().find("«" + path(c.output) + "»: такой файл уже есть; чтобы заменить его, добавьте --force (-f)"),
                  std::string::npos)
            << err.str();
        EXPECT_EQ(read(c.output), "older work");

        // Both spellings are tried, and behind the file names, where a user would add one after
        // the refusal.
        for (const char* force : {"-f", "--force"}) {
            // Written anew for each spelling, so the second run has an old file to replace as
            // well.
            write(c.output, "older work");
            EXPECT_EQ(run({c.command, path(c.input), path(c.output), force}), kDone) << force << err.str();
            EXPECT_EQ(read(c.output), c.expected) << force;
        }
    }
    EXPECT_EQ(fileCount(), 4u); // no temporary file left
}

// Through the bank library's writer, as the editor saves a bank: a read-only
// file is refused and left as it was.
TEST_F(SbConvertTest, AReadOnlyOutputIsRefusedAndUntouched)
{
    write("t.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("t.tsv"), path("b.sb")}), kDone) << err.str();

    for (const auto& [command, input, output] : {std::tuple{"to-sb", "t.tsv", "b2.sb"}, std::tuple{"to-tsv", "b.sb", "t2.tsv"}}) {
        SCOPED_TRACE(output);
        write(output, "older work");
        // Leaves read permission only, for the owner, the group and others, because
        // fs::permissions replaces the whole set unless told otherwise.
        fs::permissions(testpaths::fromUtf8(path(output)), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const auto before = contentsOf(folder);
        // The -f allows replacing a file but does not lift its write protection.
        EXPECT_EQ(run({"-f", command, path(input), path(output)}), kFailed);
        EXPECT_NE(err.str().find("«" + path(output) + "»: файл только для чтения"), std::string::npos) << err.str();
        EXPECT_EQ(contentsOf(folder), before);
        // The snapshot already covers this file; reading it alone makes a failure name the lost
        // text directly.
        EXPECT_EQ(read(output), "older work");
    }
}

TEST_F(SbConvertTest, AFolderAsTheOutputIsNamedInRussian)
{
    write("t.tsv", validTable());
    fs::create_directory(folder / "folder.sb");
    expectOutputRefused("folder.sb", "это папка, а не файл");
    // The snapshot inside expectOutputRefused lists a folder only by its name, so something
    // written into it would be missed there.
    EXPECT_TRUE(fs::is_empty(folder / "folder.sb"));
}

TEST_F(SbConvertTest, TheProgramTurnsEveryKindOfTableIntoTheSameBank)
{
    // One expected bank serves all the good tables, so any difference between the formats shows up
    // as a difference from it.
    const qb::QuestionBank expected = tablefixtures::expectedBank();
    for (const auto& name : tablefixtures::goodTables()) {
        SCOPED_TRACE(name);
        const testprocess::ChildRun run = runProgram({"to-sb", tablefixtures::path(name), path("out.sb")});
        ASSERT_EQ(run.exitCode, kDone) << run.failure << run.err;
        EXPECT_EQ(qb::readBankFile(path("out.sb")), expected);
        // Without this the next table would be refused, because the output would already exist.
        fs::remove(folder / "out.sb");
    }
    // The faulty tables carry the same three faults in rows 2, 3 and 4, and all three must be
    // named in one run.
    for (const auto& name : tablefixtures::faultyTables()) {
        SCOPED_TRACE(name);
        const testprocess::ChildRun run = runProgram({"to-sb", tablefixtures::path(name), path("out.sb")});
        EXPECT_EQ(run.exitCode, kFailed) << run.failure;
        EXPECT_NE(run.err.find("  строка 2: номер правильного варианта «4»"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("  строка 3: столбцов 6"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("  строка 4, вариант 2: пусто"), std::string::npos) << run.err;
        EXPECT_FALSE(exists("out.sb"));
    }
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
    // 60000 elements inside one another, far beyond the hundred levels allowed. A reader that went
    // one call deeper for each level could run out of stack, which is why this must be refused
    // early.
    const std::string deepRuns = "<row><c t=\"inlineStr\"><is>" + repeated("<r>", 60000) + "<t>x</t>"
        + repeated("</r>", 60000) + "</is></c></row>";

    // In the second case 0x92 can only continue a UTF-8 character and not begin one, so the first
    // byte of row 7 is named. The last case is good: its first row has a word where the number of
    // the right variant belongs, so it is taken for a heading.
    const struct {
        const char* what;
        const char* name;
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
        const testprocess::ChildRun run = runProgram({"to-sb", path(c.name), path("out.sb")});
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.exitCode, c.status);
        // The word about a skipped heading is no error, so it is looked for on the output stream.
        const std::string& said = c.status == kDone ? run.out : run.err;
        // The shown text is cut, as a message about a hostile file could be very long.
        EXPECT_NE(said.find(c.message), std::string::npos) << said.substr(0, 2000);
        if (c.status == kDone) {
            // Question 1 is the first row below the heading, so the skipped row did not take a
            // place in the bank.
            EXPECT_EQ(qb::readBankFile(path("out.sb"))[1].QuestionText, "Вопрос 1");
            fs::remove(folder / "out.sb");
        } else {
            EXPECT_FALSE(exists("out.sb"));
        }
        fs::remove(folder / c.name);
    }
}

} // namespace
// Files that only their name made banks: to-tsv says what each is and writes nothing.
TEST_F(SbConvertTest, FilesThatAreNoBankAreRefusedByWhatTheyLookLike)
{
    write("вопросы.tsv", validTable());
    // The size is that of a real bank, so the refusal has to come from the contents and not from
    // the length of the file.
    std::string longLength = std::string(qb::kFileSize, '\0');
    // Question 4 starts at 3 * 288 = 864, and 142 = 2 * 71 is the length byte of its third text.
    // 71 is the smallest length that does not fit into 70 bytes.
    longLength[3 * 288 + 142] = 71;
    // Each name ends in .sb, so the reason has to come from the bytes: tabs and rows for the
    // table, plain text for the letter, the ZIP signature PK 03 04 for the workbook. The
    // workbook's 12004 bytes are more than a bank has, and it is still named an archive and not a
    // wrong size.
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"таблица.sb", validTable(), "это таблица, а не банк вопросов: откройте её в редакторе вопросов"},
        {"письмо.sb", "Дорогие коллеги!\nВопросы пришлю завтра.\n", "это текстовый файл, а не банк вопросов"},
        {"книга.sb", std::string("PK\x03\x04", 4) + std::string(12000, '\0'), "это архив ZIP"},
        {"пустой.sb", "", "это не банк вопросов: размер 0 байт, а нужно 11 520"},
        {"длина.sb", longLength, "у текста в вопросе 4 длина больше 70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        EXPECT_EQ(run({"to-tsv", path(c.name), path("out.tsv")}), kFailed);
        EXPECT_NE(err.str().find("не удаётся прочитать «" + path(c.name) + "»: " + c.reason), std::string::npos)
            << err.str();
        EXPECT_FALSE(exists("out.tsv"));
    }
}

// A table is never written under a bank's name, nor a bank under a table's.
TEST_F(SbConvertTest, AnOutputNameOfTheOtherKindIsRefusedBeforeAnythingIsRead)
{
    write("вопросы.tsv", validTable());
    ASSERT_EQ(run({"to-sb", path("вопросы.tsv"), path("банк.sb")}), kDone) << err.str();
    // Y.SB shows that the ending is compared without regard to case. The second and the fourth
    // reason are checked only up to the point where the advice on a better name begins.
    const struct {
        const char* command;
        const char* input;
        const char* output;
        const char* reason;
    } cases[] = {
        {"to-tsv", "банк.sb", "y.sb", "это имя банка вопросов (.sb), а записывается таблица; дайте ей имя .tsv"},
        {"to-tsv", "банк.sb", "Y.SB", "это имя банка вопросов (.sb), а записывается таблица"},
        {"to-sb", "вопросы.tsv", "новый.tsv", "это имя таблицы, а записывается банк вопросов; дайте ему имя .sb"},
        {"to-sb", "вопросы.tsv", "новый.xlsx", "это имя таблицы, а записывается банк вопросов"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        // The -f is about replacing files and must not help here; both runs give the same reason.
        for (const bool force : {false, true}) {
            const int status = force ? run({"-f", c.command, path(c.input), path(c.output)})
                                     : run({c.command, path(c.input), path(c.output)});
            EXPECT_EQ(status, kFailed);
            EXPECT_NE(err.str().find("не удаётся записать «" + path(c.output) + "»: " + c.reason), std::string::npos)
                << err.str();
            EXPECT_FALSE(exists(c.output));
        }
    }
}

// The converter writes a bank only of what the game can show: a title and
// column names are skipped and said, a long text or a sign outside
// Windows-1251 is named, with its stand-in where there is an obvious one.
TEST_F(SbConvertTest, TeachersTablesAreTakenOrTheirTextsNamed)
{
    using namespace teacherstables;
    // The question of 87 characters exceeds the 70 bytes of a text in the bank, where each
    // character takes one byte in Windows-1251.
    const struct {
        const char* name;
        std::string bytes;
        int status;
        // The line about «ә» ends right after the name of the encoding, so it also proves that no
        // replacement is offered for that letter, unlike the three signs before it.
        std::vector<std::string> said; // in out when done, in err when refused
    } cases[] = {
        {"заголовок.csv", csv(titledRows()), kDone,
         {"строки 1 и 2 — заголовок таблицы (в них нет номера правильного варианта), они пропущены"}},
        {"заголовок.xlsx", sheetfiles::xlsx(sheetfiles::xlsxParts(sheetfiles::xlsxRows(titledRows()))), kDone,
         {"строки 1 и 2 — заголовок таблицы"}},
        {"длинный.csv", csv(longQuestionRows()), kFailed, {"строка 7, вопрос: знаков 87, а помещается не больше 70"}},
        {"знаки.csv", csv(signRows()), kFailed,
         {"строка 1, вопрос: знак «−» (U+2212) нельзя записать в кодировке Windows-1251 — замените его на «-»",
          "строка 2, вопрос: знак «×» (U+00D7) нельзя записать в кодировке Windows-1251 — замените его на «x»",
          "строка 3, вариант 1: знак «π» (U+03C0) нельзя записать в кодировке Windows-1251 — замените его на «пи»",
          "строка 4, вопрос: знак «ә» (U+04D9) нельзя записать в кодировке Windows-1251\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        EXPECT_EQ(run({"-f", "to-sb", path(c.name), path("out.sb")}), c.status) << err.str();
        const std::string& said = c.status == kDone ? out.str() : err.str();
        for (const std::string& line : c.said)
            EXPECT_NE(said.find(line), std::string::npos) << said;
        // One check for both outcomes: the bank must exist after a success and must not after a
        // refusal.
        EXPECT_EQ(exists("out.sb"), c.status == kDone);
        if (c.status == kDone) {
            // Two heading rows were skipped, and the first real question still lands at number 1.
            EXPECT_EQ(qb::readBankFile(path("out.sb"))[1].QuestionText, "Вопрос 1");
            fs::remove(testpaths::fromUtf8(path("out.sb")));
        }
    }
}

} // namespace sbtable
