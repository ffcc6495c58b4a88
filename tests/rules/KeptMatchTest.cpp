// The kept match: its file round trip after each kind of step, the damaged files it refuses, and its keeper on disk.
#include "CaseName.h"
#include "KeptMatch.h"
#include "MatchFixture.h"
#include "MatchKeeper.h"

#include "FileError.h"
#include "FleetPlacement.h"
#include "QuestionRecord.h"
#include "ReplacementFile.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvella::testing {
namespace {

// Any byte a file name may hold comes back, a line break and "%" too.
const KeptBank kBank{"/школа/100% История,\n7 класс.sb", 0x0123456789abcdefULL};

GameRules::Shown shownOn(const RecordingView& view)
{
    GameRules::Shown shown;
    shown.pictures = view.look;
    shown.again = view.againOffered;
    shown.question = view.question.value_or(ShownQuestion{});
    return shown;
}

KeptMatch keptOf(const KnownMatch& match)
{
    return match.rules.keptMatch(shownOn(match.view), kBank);
}

// Hits and right answers on the left board until `hits` of its ships are hit,
// the last hit's question left waiting.
void hitLeftShips(KnownMatch& match, std::size_t hits)
{
    const auto ships = fixedShipCells(1);
    for (std::size_t i = 0; i < hits; ++i) {
        if (i > 0)
            match.answer(KnownMatch::rightVariantOf(static_cast<int>(i)));
        match.rules.shoot(ships[i]);
    }
}

struct Step {
    const char* name;
    std::function<void(KnownMatch&)> play;
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

const std::vector<Step>& steps()
{
    static const std::vector<Step> table = {
        {"miss", [](KnownMatch& m) { m.rules.shoot(kOpenWaterCell); }},
        {"hit_waiting", [](KnownMatch& m) { m.rules.shoot(fixedShipCells(1)[0]); }},
        {"right_answer",
         [](KnownMatch& m) {
             m.rules.shoot(fixedShipCells(1)[0]);
             m.answer(KnownMatch::rightVariantOf(1));
         }},
        {"wrong_answer",
         [](KnownMatch& m) {
             m.rules.shoot(fixedShipCells(1)[0]);
             m.answer(KnownMatch::wrongVariantOf(1));
         }},
        {"miss_then_right_board_hit",
         [](KnownMatch& m) {
             m.rules.shoot(kOpenWaterCell);
             m.rules.shoot(fixedShipCells(2)[3]);
             m.answer(KnownMatch::rightVariantOf(24));
             m.rules.shoot(fixedShipCells(2)[4]);
         }},
        {"last_hit", [](KnownMatch& m) { hitLeftShips(m, kShipCellsPerBoard); }},
        {"bank_replaced_while_a_question_waits",
         [](KnownMatch& m) {
             m.rules.shoot(fixedShipCells(1)[0]);
             m.state.QuestionBank[1].QuestionText = "Другой вопрос";
             m.state.QuestionBank[1].Variant2 = "С переводом строки\nи %";
         }},
        {"again_then_shot",
         [](KnownMatch& m) {
             m.rules.shoot(fixedShipCells(1)[0]);
             m.view.newMatchOffered(true); // as "Открыть" leaves it
             m.random.script(fixedMatchDraws());
             m.rules.btnAgainClick();
             m.rules.shoot(kHaloCell);
         }},
    };
    return table;
}

class KeptMatchRoundTrip : public ::testing::TestWithParam<Step> {};

TEST_P(KeptMatchRoundTrip, ResumedMatchShowsWhatTheClassSaw)
{
    KnownMatch played;
    GetParam().play(played);
    const KeptMatch kept = keptOf(played);
    ASSERT_TRUE(worthKeeping(kept));

    const KeptMatchReading reading = decodeKeptMatch(encodeKeptMatch(kept));
    ASSERT_EQ(reading.fault, KeptMatchFault::None);
    EXPECT_EQ(reading.match, kept);

    // Resumed over a start-up whose fleets are gone, as a new run's would be.
    KnownMatch resumed;
    ClearBoard(resumed.state.Board1);
    ClearBoard(resumed.state.Board2);
    resumed.view.checked = 2;
    // The window loads the kept bank before it resumes.
    resumed.state.QuestionBank = played.state.QuestionBank;
    resumed.rules.ResumeMatch(reading.match);

    EXPECT_TRUE(sameState(resumed.state, played.state));
    EXPECT_EQ(resumed.state.QuestionShown, played.state.QuestionShown);
    EXPECT_EQ(resumed.view.mover, played.view.mover);
    EXPECT_EQ(resumed.view.questionLine, played.view.questionLine);
    EXPECT_EQ(resumed.view.question, played.view.question);
    EXPECT_EQ(resumed.view.points, played.view.points);
    EXPECT_EQ(resumed.view.againOffered, played.view.againOffered);
    EXPECT_EQ(resumed.view.look, played.view.look);
    // A waiting question can be answered at once; no variant is checked.
    EXPECT_EQ(resumed.view.variantsEnabled, played.state.AnswerPending == 1);
    EXPECT_EQ(resumed.view.checked, 0);
    EXPECT_TRUE(resumed.view.errors.empty());

    // And it plays on as the interrupted one would have.
    for (KnownMatch* match : {&played, &resumed}) {
        match->answer(1);
        match->rules.shoot(fixedShipCells(1)[1]);
        match->rules.shoot(kRightHaloCell);
    }
    EXPECT_TRUE(sameState(resumed.state, played.state));
}

INSTANTIATE_TEST_SUITE_P(EachKindOfStep, KeptMatchRoundTrip, ::testing::ValuesIn(steps()),
                         testcases::ByName());

TEST(KeptMatchWorth, OnlyARunningMatchWithAShotIsKept)
{
    KnownMatch fresh;
    EXPECT_FALSE(worthKeeping(keptOf(fresh)));

    KnownMatch lastHit;
    hitLeftShips(lastHit, kShipCellsPerBoard);
    EXPECT_TRUE(worthKeeping(keptOf(lastHit))) << "the last question still waits";
    lastHit.answer(KnownMatch::rightVariantOf(kShipCellsPerBoard));
    EXPECT_FALSE(worthKeeping(keptOf(lastHit))) << "a finished match";

    KnownMatch again;
    again.rules.shoot(kOpenWaterCell);
    again.random.script(fixedMatchDraws());
    again.rules.btnAgainClick();
    EXPECT_FALSE(worthKeeping(keptOf(again))) << "a new match with no shot";
}

// A kept file with one line's text replaced, its sum written anew: a hand
// edit that knows the format, so the fields' own checks must refuse it.
std::string withLine(std::string file, const std::string& key, const std::string& text, bool resum = true)
{
    const auto start = file.find("\n" + key + " ");
    if (start == std::string::npos)
        throw std::logic_error("no line " + key);
    const auto end = file.find('\n', start + 1);
    file.replace(start + 1, end - start - 1, key + " " + text);
    if (resum) {
        const auto sum = file.rfind("sum ");
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx",
                      static_cast<unsigned long long>(checksum64(std::string_view(file).substr(0, sum))));
        file.replace(sum + 4, 16, hex);
    }
    return file;
}

std::string lineText(const std::string& file, const std::string& key)
{
    const auto start = file.find("\n" + key + " ") + key.size() + 2;
    return file.substr(start, file.find('\n', start) - start);
}

// The left board's line with one cell's value replaced.
std::string withCellValue(const std::string& file, int cell, const std::string& value)
{
    std::vector<std::string> values;
    std::string board = lineText(file, "board1");
    for (std::size_t at = 0; at != std::string::npos;) {
        const auto blank = board.find(' ', at);
        values.push_back(board.substr(at, blank == std::string::npos ? blank : blank - at));
        at = blank == std::string::npos ? blank : blank + 1;
    }
    values.at(static_cast<std::size_t>(cell - 1)) = value;
    std::string joined;
    for (const auto& item : values)
        joined += (joined.empty() ? "" : " ") + item;
    return withLine(file, "board1", joined);
}

std::string replacedAt(std::string text, std::size_t at, char c)
{
    text[at] = c;
    return text;
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    KeptMatchFault fault;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// A match with a shot on each board and a question waiting on the right.
std::string goodFile()
{
    KnownMatch match;
    match.rules.shoot(kOpenWaterCell);
    match.rules.shoot(fixedShipCells(2)[0]);
    return encodeKeptMatch(keptOf(match));
}

const std::vector<Damage>& damages()
{
    using F = KeptMatchFault;
    static const std::vector<Damage> table = {
        {"empty", [](const std::string&) { return std::string(); }, F::NotKeptMatch},
        {"a_bank_file", [](const std::string&) { return std::string(qb::kFileSize, '\0'); }, F::NotKeptMatch},
        {"another_version", [](const std::string& f) { return replacedAt(f, f.find('1'), '2'); }, F::OtherVersion},
        {"cut_in_first_line", [](const std::string& f) { return f.substr(0, 22); }, F::Malformed},
        {"cut_in_boards", [](const std::string& f) { return f.substr(0, f.find("board2") + 40); }, F::Malformed},
        {"cut_before_sum", [](const std::string& f) { return f.substr(0, f.find("sum ")); }, F::Malformed},
        {"cut_in_sum", [](const std::string& f) { return f.substr(0, f.size() - 3); }, F::Malformed},
        {"no_last_line_break", [](const std::string& f) { return f.substr(0, f.size() - 1); }, F::Malformed},
        {"bytes_after_the_end", [](const std::string& f) { return f + "x"; }, F::Malformed},
        {"windows_line_ends",
         [](const std::string& f) {
             std::string crlf;
             for (char c : f)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         },
         F::OtherVersion},
        {"a_line_missing", [](const std::string& f) { return withLine(f, "on", "1\nmove 1"); }, F::Malformed},
        {"a_number_with_a_plus", [](const std::string& f) { return withLine(f, "cell", "+" + lineText(f, "cell")); },
         F::Malformed},
        {"a_leading_zero", [](const std::string& f) { return withLine(f, "points", "00 0"); }, F::Malformed},
        // The writer never leaves a blank at a line's end, nor two between numbers.
        {"a_blank_after_the_last_number",
         [](const std::string& f) { return withLine(f, "left", lineText(f, "left") + " "); }, F::Malformed},
        {"a_blank_after_a_lone_number",
         [](const std::string& f) { return withLine(f, "shown", lineText(f, "shown") + " "); }, F::Malformed},
        {"two_blanks_between_numbers", [](const std::string& f) { return withLine(f, "points", "0  0"); },
         F::Malformed},
        {"a_huge_number", [](const std::string& f) { return withLine(f, "question", "99999999999999999999"); },
         F::Malformed},
        {"a_text_escaped_needlessly", [](const std::string& f) { return withLine(f, "text", "%41"); },
         F::Malformed},
        {"a_text_escape_cut_short", [](const std::string& f) { return withLine(f, "text", "abc%0"); }, F::Malformed},
        {"a_text_too_long",
         [](const std::string& f) { return withLine(f, "text", std::string(kLongestKeptText + 1, 'x')); },
         F::OutOfRange},
        {"points_over_20", [](const std::string& f) { return withLine(f, "points", "21 0"); }, F::OutOfRange},
        {"move_of_player_3", [](const std::string& f) { return withLine(f, "move", "3"); }, F::OutOfRange},
        {"question_41", [](const std::string& f) { return withLine(f, "question", "41"); }, F::OutOfRange},
        {"cell_201", [](const std::string& f) { return withLine(f, "cell", "201"); }, F::OutOfRange},
        {"ships_left_255", [](const std::string& f) { return withLine(f, "left", "255 20"); }, F::OutOfRange},
        {"flag_of_2", [](const std::string& f) { return withLine(f, "pending", "2"); }, F::OutOfRange},
        {"ship_number_41",
         [](const std::string& f) { return withLine(f, "board1", "41" + lineText(f, "board1").substr(1)); },
         F::OutOfRange},
        {"water_of_minus_2",
         [](const std::string& f) { return withLine(f, "board1", "-2" + lineText(f, "board1").substr(1)); },
         F::OutOfRange},
        {"free_flag_2", [](const std::string& f) { return withLine(f, "free", "2" + lineText(f, "free").substr(1)); },
         F::OutOfRange},
        {"unknown_picture",
         [](const std::string& f) { return withLine(f, "pictures", "x" + lineText(f, "pictures").substr(1)); },
         F::OutOfRange},
        {"a_bare_line_break_in_the_bank_path",
         [](const std::string& f) { return withLine(f, "bank", lineText(f, "bank") + "\rmore"); }, F::Malformed},
        {"a_bank_path_too_long",
         [](const std::string& f) { return withLine(f, "bank", "0000000000000000 /" + std::string(4096, 'x')); },
         F::OutOfRange},
        {"a_point_for_no_hit", [](const std::string& f) { return withLine(f, "points", "1 0"); }, F::Inconsistent},
        {"ships_left_not_on_the_board",
         [](const std::string& f) { return withLine(f, "left", "20 20"); }, F::Inconsistent},
        {"match_over_while_ships_are_left", [](const std::string& f) { return withLine(f, "on", "0"); },
         F::Inconsistent},
        {"waiting_on_a_water_cell",
         [](const std::string& f) { return withLine(f, "cell", std::to_string(kOpenWaterCell)); },
         F::Inconsistent},
        {"a_question_not_shown", [](const std::string& f) { return withLine(f, "shown", "0"); }, F::Inconsistent},
        {"a_ship_number_twice", [](const std::string& f) { return withCellValue(f, fixedShipCells(1)[0], "2"); },
         F::Inconsistent},
        {"a_right_board_number_on_the_left",
         [](const std::string& f) { return withCellValue(f, fixedShipCells(1)[0], "21"); }, F::Inconsistent},
        {"halo_where_no_ship_is", [](const std::string& f) { return withCellValue(f, kOpenWaterCell, "-1"); },
         F::Inconsistent},
        {"open_water_beside_a_ship", [](const std::string& f) { return withCellValue(f, kHaloCell, "0"); },
         F::Inconsistent},
        {"no_shot_at_all",
         [](const std::string& f) {
             return withLine(withLine(withLine(withLine(withLine(f, "free", std::string(200, '1')), "pending", "0"),
                                               "shown", "0"),
                                      "left", "20 20"),
                             "question", "0");
         },
         F::Inconsistent},
        {"move_changed_by_hand", [](const std::string& f) { return withLine(f, "move", "1", false); },
         F::ChecksumWrong},
        {"bank_changed_by_hand",
         [](const std::string& f) { return withLine(f, "bank", "0000000000000000 /elsewhere.sb", false); },
         F::ChecksumWrong},
    };
    return table;
}

class DamagedKeptFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedKeptFile, IsRefusedForWhatIsWrong)
{
    const std::string good = goodFile();
    ASSERT_TRUE(decodeKeptMatch(good).ok());
    const std::string damaged = GetParam().damage(good);
    const KeptMatchReading reading = decodeKeptMatch(damaged);
    EXPECT_EQ(reading.fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedKeptFile, ::testing::ValuesIn(damages()),
                         testcases::ByName());

// The keeper on disk, in a folder of its own.
class MatchKeeperTest : public ::testing::Test {
protected:
    MatchKeeperTest()
    {
        folder = std::filesystem::temp_directory_path()
                 / ("kept-match-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        bankPath = (folder / "bank.sb").string();
        keptPath = (folder / "kept.txt").string();
        writeBank('a');
        match.rules.shoot(kOpenWaterCell);
    }
    ~MatchKeeperTest() override { std::filesystem::remove_all(folder); }

    void writeBank(char fill) { qb::platform::replaceWholeFile(bankPath, std::string(qb::kFileSize, fill)); }
    KeptMatch kept() const
    {
        return match.rules.keptMatch(shownOn(match.view), {bankPath, *bankChecksum(bankPath)});
    }
    bool keptFileThere() const { return std::filesystem::exists(keptPath); }

    std::filesystem::path folder;
    std::string bankPath;
    std::string keptPath;
    KnownMatch match;
};

TEST_F(MatchKeeperTest, KeptMatchIsFoundOnItsOwnBank)
{
    MatchKeeper keeper(keptPath);
    EXPECT_EQ(keeper.look().found, KeptMatchLook::Found::Nothing);
    keeper.keep(kept());
    const KeptMatchLook look = MatchKeeper(keptPath).look();
    ASSERT_EQ(look.found, KeptMatchLook::Found::Match);
    EXPECT_EQ(look.match, kept());
    // Bytes after the 40 records are not the game's: the bank is the same.
    std::ofstream(bankPath, std::ios::app) << "tail";
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::Match);
}

TEST_F(MatchKeeperTest, ChangedOrMissingBankDropsTheMatch)
{
    MatchKeeper keeper(keptPath);
    keeper.keep(kept());
    writeBank('b');
    EXPECT_EQ(keeper.look().found, KeptMatchLook::Found::BankChanged);
    std::filesystem::resize_file(bankPath, qb::kFileSize - 1);
    EXPECT_EQ(keeper.look().found, KeptMatchLook::Found::BankGone) << "a bank too short to load";
    std::filesystem::remove(bankPath);
    const KeptMatchLook look = keeper.look();
    EXPECT_EQ(look.found, KeptMatchLook::Found::BankGone);
    EXPECT_EQ(look.match.bank.path, bankPath);
}

TEST_F(MatchKeeperTest, AMatchNotWorthKeepingRemovesTheFile)
{
    MatchKeeper keeper(keptPath);
    keeper.keep(kept());
    ASSERT_TRUE(keptFileThere());
    match.random.script(fixedMatchDraws());
    match.rules.btnAgainClick();
    keeper.keep(kept());
    EXPECT_FALSE(keptFileThere());
    EXPECT_NO_THROW(keeper.forget());
    EXPECT_NO_THROW(MatchKeeper(keptPath).forget()) << "nothing to remove";
}

TEST_F(MatchKeeperTest, AnUnchangedMatchIsNotWrittenAgain)
{
    MatchKeeper keeper(keptPath);
    keeper.keep(kept());
    // Changed behind its back: a keeper that wrote anyway would put it right.
    std::ofstream(keptPath, std::ios::trunc) << "other";
    keeper.keep(kept());
    EXPECT_EQ(qb::readWholeFile(keptPath).bytes, "other");
    match.rules.shoot(kRightHaloCell);
    keeper.keep(kept());
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::Match);
}

TEST_F(MatchKeeperTest, WhatCannotBeTrustedIsRefused)
{
    std::filesystem::create_directories(keptPath);
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::NotAFile) << "a folder";
    std::filesystem::remove(keptPath);
    std::ofstream(keptPath) << std::string(kKeptMatchMaxBytes + 1, 'x');
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::Refused) << "too large";
}

TEST_F(MatchKeeperTest, AFolderThatCannotBeWrittenFailsAsAFileError)
{
    MatchKeeper keeper((folder / "no such folder" / "kept.txt").string());
    EXPECT_THROW(keeper.keep(kept()), qb::FileError);
}

} // namespace
} // namespace tarvella::testing
