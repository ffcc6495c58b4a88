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

#include <algorithm>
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

// The path in kBank need not exist, because tests that use this encode and decode in memory and
// open no bank.
KeptMatch keptOf(const KnownMatch& match)
{
    return match.rules.keptMatch(kBank);
}

// Hits and right answers on the left board until `hits` of its ships are hit,
// the last hit's question left waiting.
void hitLeftShips(KnownMatch& match, std::size_t hits)
{
    const auto ships = fixedShipCells(1);
    for (std::size_t i = 0; i < hits; ++i) {
        // The question before must be answered before the next shot. Left ship cells carry the
        // numbers 1 to 20 in the order of fixedShipCells(1), so with hits = 2 the loop shoots
        // ships[0], answers question 1, shoots ships[1] and leaves question 2 waiting.
        if (i > 0)
            match.answer(KnownMatch::rightVariantOf(static_cast<int>(i)));
        match.rules.shoot(ships[i]);
    }
}

// One way to bring a fresh match to a state worth keeping; the name labels the test case.
struct Step {
    const char* name;
    std::function<void(KnownMatch&)> play;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

const std::vector<Step>& steps()
{
    // Built at the first call and kept from then on, so the returned reference stays valid.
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
             // The miss handed the move to player 2, who shoots at the right board. Its ship cells
             // carry 21 to 40, so index 3 asks question 24, answered next, and index 4 leaves
             // question 25 waiting.
             m.rules.shoot(fixedShipCells(2)[3]);
             m.answer(KnownMatch::rightVariantOf(24));
             m.rules.shoot(fixedShipCells(2)[4]);
         }},
        // The question still on screen was asked last, from a cell before
        // the one hit earlier.
        {"answered_on_an_earlier_cell",
         [](KnownMatch& m) {
             const auto ships = fixedShipCells(1);
             // max and min pick the two cells by number, whatever order the fleet lists them in.
             // The higher is asked first and answered wrong, player 2 misses, and the lower is
             // asked last, so the order of asking and the order of cells differ.
             m.rules.shoot(std::max(ships[0], ships[1]));
             // The question number is read from the state because it depends on which of the two
             // cells was the higher.
             m.answer(KnownMatch::wrongVariantOf(m.state.CurrentQuestion));
             m.rules.shoot(kRightHaloCell);
             m.rules.shoot(std::min(ships[0], ships[1]));
             m.answer(KnownMatch::rightVariantOf(m.state.CurrentQuestion));
         }},
        {"last_hit", [](KnownMatch& m) { hitLeftShips(m, kShipCellsPerBoard); }},
        {"unfilled_hit",
         [](KnownMatch& m) {
             // Emptied before the hits: question 1 is answered as usual, then the second hit asks
             // question 2, which has no text.
             m.state.QuestionBank[2].QuestionText.clear();
             hitLeftShips(m, 2);
         }},
        {"bank_replaced_while_a_question_waits",
         [](KnownMatch& m) {
             m.rules.shoot(fixedShipCells(1)[0]);
             // Question 1 has already been asked when its record changes, so the bank no longer
             // agrees with the moment of asking. The new variant holds a line break and a "%",
             // which the file's lines cannot carry bare.
             m.state.QuestionBank[1].QuestionText = "Другой вопрос";
             m.state.QuestionBank[1].Variant2 = "С переводом строки\nи %";
         }},
        {"again_then_shot",
         [](KnownMatch& m) {
             m.rules.shoot(fixedShipCells(1)[0]);
             m.rules.offerNewMatch(); // as "Открыть" leaves it
             // The draws have to be scripted before the click, which uses them up while placing
             // both fleets.
             m.random.script(fixedMatchDraws());
             m.rules.btnAgainClick();
             m.rules.shoot(kHaloCell);
         }},
    };
    return table;
}

// Two tests share this suite, so each step goes through the newest file format and through the
// first version's.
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
    // KnownMatch starts with the same fixed fleet as the played match. Clearing the boards makes
    // sure that the fleets compared below came from the kept match and were not simply there
    // already.
    ClearBoard(resumed.state.Board1);
    ClearBoard(resumed.state.Board2);
    // Set to a variant so that the check for 0 below can tell a reset from a value nobody touched.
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
        // Some of these moves may do nothing in a given state, such as an answer when no question
        // waits. What counts is that both matches treat them alike.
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
    // With all 20 ship cells hit the match still runs, because the last question has no answer
    // yet; the answer to question 20 ends it.
    hitLeftShips(lastHit, kShipCellsPerBoard);
    EXPECT_TRUE(worthKeeping(keptOf(lastHit))) << "the last question still waits";
    lastHit.answer(KnownMatch::rightVariantOf(kShipCellsPerBoard));
    EXPECT_FALSE(worthKeeping(keptOf(lastHit))) << "a finished match";

    KnownMatch again;
    again.rules.shoot(kOpenWaterCell);
    again.random.script(fixedMatchDraws());
    // The shot belonged to the match before; the new one has none, so it counts like a fresh
    // start.
    again.rules.btnAgainClick();
    EXPECT_FALSE(worthKeeping(keptOf(again))) << "a new match with no shot";
}

// A kept file with one line's text replaced, its sum written anew: a hand
// edit that knows the format, so the fields' own checks must refuse it.
std::string withLine(std::string file, const std::string& key, const std::string& text, bool resum = true)
{
    // The line break before and the blank after the key pin it to a whole word at a line's start:
    // "cell" does not match "cells", nor a word inside a text. The first line cannot be found this
    // way, and of several lines with one key the first is taken.
    const auto start = file.find("\n" + key + " ");
    // A misspelt key stops the test here; otherwise the file would go on undamaged.
    if (start == std::string::npos)
        throw std::logic_error("no line " + key);
    const auto end = file.find('\n', start + 1);
    // The text may hold a line break of its own and so add a line: "1\nmove 1" for "on" puts a
    // second move line into the file.
    file.replace(start + 1, end - start - 1, key + " " + text);
    if (resum) {
        // Searched from the end, because a text earlier in the file might contain "sum " too.
        const auto sum = file.rfind("sum ");
        // Sixteen hexadecimal digits and the closing zero. The zero padding keeps the width fixed,
        // so the new sum fits exactly over the old one.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx",
                      static_cast<unsigned long long>(checksum64(std::string_view(file).substr(0, sum))));
        file.replace(sum + 4, 16, hex);
    }
    return file;
}

// Expects the key on some line after the first and gives what follows its blank. For "cell" the
// pattern is six characters long, which is key.size() + 2.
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
    // Splits at single blanks. The last number has no blank after it, so substr takes the rest and
    // at becomes npos, which ends the loop.
    for (std::size_t at = 0; at != std::string::npos;) {
        const auto blank = board.find(' ', at);
        values.push_back(board.substr(at, blank == std::string::npos ? blank : blank - at));
        at = blank == std::string::npos ? blank : blank + 1;
    }
    // Cells count from 1, so cell 1 is index 0. The line holds the left board's 100 values, and
    // at() throws for a cell of the right board instead of writing past them.
    values.at(static_cast<std::size_t>(cell - 1)) = value;
    std::string joined;
    for (const auto& item : values)
        joined += (joined.empty() ? "" : " ") + item;
    return withLine(file, "board1", joined);
}


// The same match as the game's first version wrote it: pictures for the
// cells' states, the question's place as the texts on screen (an unfilled
// question's line and the variants' own captions), no record.
std::string asFirstVersion(const std::string& file)
{
    std::string out;
    std::size_t at = 0;
    std::string placeLine;
    int textLine = 0;
    while (at < file.size()) {
        // Counts on each line ending in a line break, the last one included, as the encoded file
        // has it.
        const std::size_t end = file.find('\n', at);
        std::string line = file.substr(at, end - at);
        at = end + 1;
        const auto key = line.substr(0, line.find(' '));
        if (key == "tarvella-kept-match")
            line = "tarvella-kept-match 1";
        else if (key == "cells")
            line = "pictures" + line.substr(5);
        else if (key == "line") {
            // The line is dropped but its value is remembered for the text lines that follow, so
            // it has to come before them in the file.
            placeLine = line.substr(5);
            continue;
        } else if (key == "asked" || key == "q" || key == "sum")
            continue;
        else if (key == "text" && placeLine == "2") {
            // For an unfilled question the first text line becomes the sentence with its number,
            // and the next three become the captions: textLine 1 takes captions[0], textLine 3
            // takes captions[2].
            static const char* captions[] = {"Вариант 1", "Вариант 2", "Вариант 3"};
            const std::string shown = lineText(file, "shown");
            line = "text " + (textLine == 0 ? "Вопрос № " + shown + " в банке не заполнен" : captions[textLine - 1]);
            ++textLine;
        }
        out += line + "\n";
    }
    char sum[32];
    // The sum covers the rewritten lines up to here and not its own line, just as withLine counts
    // it.
    std::snprintf(sum, sizeof sum, "sum %016llx\n", static_cast<unsigned long long>(checksum64(out)));
    return out + sum;
}

TEST_P(KeptMatchRoundTrip, AFileOfTheFirstVersionReadsBackToTheSameMatch)
{
    KnownMatch played;
    GetParam().play(played);
    KeptMatch expected = keptOf(played);
    const std::string old = asFirstVersion(encodeKeptMatch(expected));
    // The first line is 22 characters long with its line break; this shows that the conversion
    // really took place before the reader is tried.
    ASSERT_EQ(old.substr(0, 22), "tarvella-kept-match 1\n");

    const KeptMatchReading reading = decodeKeptMatch(old);
    ASSERT_EQ(reading.fault, KeptMatchFault::None) << old;
    // Its record is what the cells tell: in the cells' order, right answers
    // without their choice, the rest unrecorded, the question on screen
    // last (answered, or waiting).
    std::vector<AskedQuestion> record;
    // The waiting question is left out here and added last. A wrong answer turns into Unrecorded,
    // and the chosen variant into 0, because the old format says neither.
    for (const AskedQuestion& q : expected.Record)
        if (q.judgement != Judgement::Waiting)
            record.push_back({q.cell, q.question, q.shooter, 0,
                              q.judgement == Judgement::Right ? Judgement::Right : Judgement::Unrecorded});
    std::sort(record.begin(), record.end(), [](const auto& a, const auto& b) { return a.cell < b.cell; });
    // Moves the question on screen to the end and keeps the others in cell order. After
    // "answered_on_an_earlier_cell" the sort puts the lower cell first although it was asked last,
    // and this step puts it back at the end.
    std::stable_partition(record.begin(), record.end(),
                          [&](const AskedQuestion& q) { return q.question != expected.QuestionShown; });
    if (expected.AnswerPending == 1)
        record.push_back(expected.Record.back());
    expected.Record = record;
    EXPECT_EQ(reading.match, expected);
    // Kept again, it is written in the newest version.
    EXPECT_EQ(decodeKeptMatch(encodeKeptMatch(reading.match)).match, expected);
}

// Works on its own copy and leaves the sum as it was. A caller that needs a matching sum passes
// the result on through withLine.
std::string replacedAt(std::string text, std::size_t at, char c)
{
    text[at] = c;
    return text;
}

// One way to spoil the good file: the function gets its text and returns the damaged one, and
// fault is the exact reason the reader must give.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    KeptMatchFault fault;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// A match with a shot on each board and a question waiting on the right.
std::string goodFile()
{
    // The miss passes the move to player 2, whose hit asks question 21 and leaves 19 ship cells on
    // the right board. The edits in the table rely on this: "left" as "20 20" or "move" as "1" is
    // wrong because of these values.
    KnownMatch match;
    match.rules.shoot(kOpenWaterCell);
    match.rules.shoot(fixedShipCells(2)[0]);
    return encodeKeptMatch(keptOf(match));
}

// A left board's line from its ship numbers by place (row, column from 1),
// with the halo a placement would draw around them.
std::string boardLine(const std::vector<std::array<int, 3>>& ships)
{
    std::array<int, 100> grid{};
    // Row by row from 0: row 9, column 7 lands at index 86.
    for (const auto& [row, column, number] : ships)
        grid[static_cast<std::size_t>((row - 1) * 10 + column - 1)] = number;
    std::string line;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) {
            int value = grid[static_cast<std::size_t>((row - 1) * 10 + column - 1)];
            // Looks at the neighbours of a water cell, corners included and clipped at the board's
            // edges. Ship cells keep their number because the loop does not start for a value
            // other than 0.
            for (int r = row - 1; r <= row + 1 && value == 0; ++r)
                for (int c = column - 1; c <= column + 1; ++c)
                    if (r >= 1 && r <= 10 && c >= 1 && c <= 10 && grid[static_cast<std::size_t>((r - 1) * 10 + c - 1)] > 0)
                        value = -1;
            line += (line.empty() ? "" : " ") + std::to_string(value);
        }
    return line;
}

// Twenty numbers laid out row by row from the top left, `columns` wide.
std::vector<std::array<int, 3>> blockOf(int columns)
{
    // With 5 columns number 7 lands in row 2, column 2, and the block is 4 rows high; with 10
    // columns it is 2 rows. The numbers 1 to 20 each appear once and boardLine draws a fitting
    // halo, so just the ships' shape is impossible.
    std::vector<std::array<int, 3>> ships;
    for (int number = 1; number <= 20; ++number)
        ships.push_back({(number - 1) / columns + 1, (number - 1) % columns + 1, number});
    return ships;
}

// The fixed fleet's left board with its last one-cell ship moved.
std::vector<std::array<int, 3>> fixedFleetWithLastAt(int row, int column)
{
    std::vector<std::array<int, 3>> ships;
    const auto cells = fixedShipCells(1);
    // Turns a cell number back into its place: cell 58 gives 57 / 10 + 1 = 6 for the row and 57 %
    // 10 + 1 = 8 for the column. The index plus one is the ship number.
    for (std::size_t i = 0; i < cells.size(); ++i)
        ships.push_back({(cells[i] - 1) / 10 + 1, (cells[i] - 1) % 10 + 1, static_cast<int>(i) + 1});
    // The last entry is number 20, a ship of one cell, so moving it leaves the shapes of the other
    // ships whole.
    ships.back() = {row, column, 20};
    return ships;
}

// One cell's letter on the cells line replaced.
std::string withCellLook(const std::string& file, int cell, char letter)
{
    // The cells line has one letter for each of the 200 cells, with no blanks, so cell n is letter
    // n - 1. withLine writes a fitting sum afterwards.
    return withLine(file, "cells", replacedAt(lineText(file, "cells"), static_cast<std::size_t>(cell - 1), letter));
}

// A miss only, and a right answer on the left with a miss after it.
std::string missFile()
{
    KnownMatch match;
    match.rules.shoot(kOpenWaterCell);
    return encodeKeptMatch(keptOf(match));
}

std::string answeredFile()
{
    KnownMatch match;
    match.rules.shoot(fixedShipCells(1)[0]);
    match.answer(KnownMatch::rightVariantOf(1));
    // A right answer keeps the move, so the same player shoots at the left board again and the
    // match is kept with no question waiting.
    match.rules.shoot(kOpenWaterCell);
    return encodeKeptMatch(keptOf(match));
}

// The cases run from broken form through values out of range to matches that contradict
// themselves. Edits made through withLine carry a fitting sum, so the checksum cannot be what
// refuses them; the last two pass false to keep the old sum and must fail on just that.
const std::vector<Damage>& damages()
{
    using F = KeptMatchFault;
    static const std::vector<Damage> table = {
        {"empty", [](const std::string&) { return std::string(); }, F::NotKeptMatch},
        {"a_bank_file", [](const std::string&) { return std::string(qb::kFileSize, '\0'); }, F::NotKeptMatch},
        {"another_version", [](const std::string& f) { return replacedAt(f, f.find('2'), '3'); }, F::OtherVersion},
        {"cut_in_first_line", [](const std::string& f) { return f.substr(0, 22); }, F::Malformed},
        {"cut_in_boards", [](const std::string& f) { return f.substr(0, f.find("board2") + 40); }, F::Malformed},
        {"cut_before_sum", [](const std::string& f) { return f.substr(0, f.find("sum ")); }, F::Malformed},
        {"cut_in_sum", [](const std::string& f) { return f.substr(0, f.size() - 3); }, F::Malformed},
        {"no_last_line_break", [](const std::string& f) { return f.substr(0, f.size() - 1); }, F::Malformed},
        {"bytes_after_the_end", [](const std::string& f) { return f + "x"; }, F::Malformed},
        {"windows_line_ends",
         [](const std::string& f) {
             // The carriage return becomes part of the first line, so the version reads as "2\r",
             // which is no known version. That is why OtherVersion is expected and not Malformed.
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
         [](const std::string& f) { return withLine(f, "cells", "x" + lineText(f, "cells").substr(1)); },
         F::OutOfRange},
        {"a_bare_line_break_in_the_bank_path",
         [](const std::string& f) { return withLine(f, "bank", lineText(f, "bank") + "\rmore"); }, F::Malformed},
        {"a_bank_path_too_long",
         [](const std::string& f) { return withLine(f, "bank", "0000000000000000 /" + std::string(4096, 'x')); },
         F::OutOfRange},
        {"a_point_for_no_hit", [](const std::string& f) { return withLine(f, "points", "1 0"); }, F::Inconsistent},
        // Matches no play can reach, each with its sum put right.
        {"a_fleet_drawn_as_a_block", [](const std::string& f) { return withLine(f, "board1", boardLine(blockOf(5))); },
         F::FleetImpossible},
        {"a_fleet_drawn_as_a_bar", [](const std::string& f) { return withLine(f, "board1", boardLine(blockOf(10))); },
         F::FleetImpossible},
        {"ships_touching_at_a_corner",
         [](const std::string& f) { return withLine(f, "board1", boardLine(fixedFleetWithLastAt(9, 7))); },
         F::FleetImpossible},
        {"a_question_waiting_for_the_other_player", [](const std::string& f) { return withLine(f, "move", "1"); },
         F::MoveDisagrees},
        {"an_untouched_ship_cell_drawn_hit",
         [](const std::string& f) { return withCellLook(f, fixedShipCells(1)[0], 's'); }, F::CellsDisagree},
        {"an_untouched_ship_cell_drawn_answered",
         [](const std::string& f) { return withCellLook(f, fixedShipCells(1)[5], 'a'); }, F::CellsDisagree},
        {"water_drawn_as_a_hit", [](const std::string& f) { return withCellLook(f, kOpenWaterCell, 's'); },
         F::CellsDisagree},
        {"every_cell_answered", [](const std::string& f) { return withLine(f, "cells", std::string(200, 'a')); },
         F::CellsDisagree},
        {"a_question_text_no_bank_holds",
         [](const std::string& f) { return withLine(f, "text", std::string(71, 'x')); }, F::QuestionImpossible},
        {"ships_left_not_on_the_board",
         [](const std::string& f) { return withLine(f, "left", "20 20"); }, F::Inconsistent},
        {"match_over_while_ships_are_left", [](const std::string& f) { return withLine(f, "on", "0"); },
         F::Inconsistent},
        {"waiting_on_a_water_cell",
         [](const std::string& f) { return withLine(f, "cell", std::to_string(kOpenWaterCell)); },
         F::Inconsistent},
        // The first version's record is rebuilt from the cell line, which
        // must not take the reader off the boards: a question never hit
        // waiting on no cell.
        {"first_version_waiting_on_no_cell",
         [](const std::string& f) {
             // The conversion comes first, as it writes a fitting sum of its own; each edit after
             // it renews the sum. Question 1 belongs to a left ship cell that the good file's
             // shots did not touch.
             return withLine(withLine(withLine(asFirstVersion(f), "cell", "0"), "question", "1"), "shown", "1");
         },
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
             // Each nested call changes one line and renews the sum. The result has 200 free
             // cells, no ship cell lost and no question, which is a match the keeper would not
             // have written.
             return withLine(withLine(withLine(withLine(withLine(f, "free", std::string(200, '1')), "pending", "0"),
                                               "shown", "0"),
                                      "left", "20 20"),
                             "question", "0");
         },
         F::Inconsistent},
        {"a_text_changed_by_hand", [](const std::string& f) { return withLine(f, "text", "Другой вопрос", false); },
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
    // If the undamaged file were refused too, a case could pass for a reason that has nothing to
    // do with its damage.
    ASSERT_TRUE(decodeKeptMatch(good).ok());
    const std::string damaged = GetParam().damage(good);
    const KeptMatchReading reading = decodeKeptMatch(damaged);
    // Comparing the exact fault, not merely a refusal, also pins which check speaks first when a
    // damage offends several.
    EXPECT_EQ(reading.fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedKeptFile, ::testing::ValuesIn(damages()),
                         testcases::ByName());

// Impossible matches made from other good files: a question shown that no
// shot hit, and a right answer the record does not hold.
TEST(ImpossibleKeptMatch, IsRefusedForWhatNoPlayReaches)
{
    const std::string miss = missFile();
    ASSERT_TRUE(decodeKeptMatch(miss).ok());
    // The four lines are changed together so that they agree with one another; what remains wrong
    // is that no shot hit the ship cell of question 5.
    const std::string neverHit =
        withLine(withLine(withLine(withLine(miss, "question", "5"), "shown", "5"), "line", "1"), "text", "Вопрос 5");
    EXPECT_EQ(decodeKeptMatch(neverHit).fault, KeptMatchFault::QuestionImpossible);

    const std::string answered = answeredFile();
    ASSERT_TRUE(decodeKeptMatch(answered).ok());
    const std::string right = lineText(answered, "q");
    ASSERT_EQ(right.back(), '1') << "judged right";
    // Swaps the last digit of the one record line, the judgement, from 1 to 2. The points and the
    // cell's letter still tell of a right answer, so the record and the score contradict each
    // other.
    EXPECT_EQ(decodeKeptMatch(withLine(answered, "q", right.substr(0, right.size() - 1) + "2")).fault,
              KeptMatchFault::ScoreDisagrees);
}

// The keeper on disk, in a folder of its own.
class MatchKeeperTest : public ::testing::Test {
protected:
    MatchKeeperTest()
    {
        folder = std::filesystem::temp_directory_path()
                 / ("kept-match-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder's name can repeat from one run to the next, so leftovers of a run that was
        // cut short are cleared first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        bankPath = (folder / "bank.sb").string();
        keptPath = (folder / "kept.txt").string();
        // The bank has to exist before kept() is called, since kept() takes its checksum.
        writeBank('a');
        // One shot makes the match worth keeping; without it keep would remove the file instead of
        // writing it.
        match.rules.shoot(kOpenWaterCell);
    }
    ~MatchKeeperTest() override { std::filesystem::remove_all(folder); }

    // A bank of full length with one repeated byte is enough here: the length makes it loadable,
    // and another fill letter gives another checksum.
    void writeBank(char fill) { qb::platform::replaceWholeFile(bankPath, std::string(qb::kFileSize, fill)); }
    KeptMatch kept() const
    {
        // The checksum is an optional taken without a test, so the bank must be readable at this
        // point. Tests that spoil the bank call kept() before they do so.
        return match.rules.keptMatch({bankPath, *bankChecksum(bankPath)});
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
    // A new keeper knows nothing of the one that wrote, so the match found must come from the
    // disk.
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
    // One byte less than the 40 records need counts as no bank at all, not as a changed one.
    std::filesystem::resize_file(bankPath, qb::kFileSize - 1);
    EXPECT_EQ(keeper.look().found, KeptMatchLook::Found::BankGone) << "a bank too short to load";
    std::filesystem::remove(bankPath);
    const KeptMatchLook look = keeper.look();
    EXPECT_EQ(look.found, KeptMatchLook::Found::BankGone);
    // The match is still handed over with its bank's path, so a message can name the file that is
    // missing.
    EXPECT_EQ(look.match.bank.path, bankPath);
}

TEST_F(MatchKeeperTest, AMatchNotWorthKeepingRemovesTheFile)
{
    MatchKeeper keeper(keptPath);
    keeper.keep(kept());
    ASSERT_TRUE(keptFileThere());
    match.random.script(fixedMatchDraws());
    match.rules.btnAgainClick();
    // The new match has no shot yet, so the same call that wrote the file now deletes it.
    keeper.keep(kept());
    EXPECT_FALSE(keptFileThere());
    // Forgetting must do no harm when the file is already gone, both for the keeper that removed
    // it and for a new one.
    EXPECT_NO_THROW(keeper.forget());
    EXPECT_NO_THROW(MatchKeeper(keptPath).forget()) << "nothing to remove";
}

TEST_F(MatchKeeperTest, AnUnchangedMatchIsNotWrittenAgain)
{
    MatchKeeper keeper(keptPath);
    keeper.keep(kept());
    // Changed behind its back: a keeper that wrote anyway would put it right.
    std::ofstream(keptPath, std::ios::trunc) << "other";
    // The keeper compares with what it last kept, not with the disk, so "other" stays until a new
    // shot changes the match.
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
    // remove takes away a folder only when it is empty, as this one is, and frees the name for a
    // file.
    std::filesystem::remove(keptPath);
    // One byte above the limit, the smallest size that must be refused for its length.
    std::ofstream(keptPath) << std::string(kKeptMatchMaxBytes + 1, 'x');
    EXPECT_EQ(MatchKeeper(keptPath).look().found, KeptMatchLook::Found::Refused) << "too large";
}

TEST_F(MatchKeeperTest, AFolderThatCannotBeWrittenFailsAsAFileError)
{
    // The keeper is made outside EXPECT_THROW, so a missing folder must not fail the constructor;
    // the error has to come from keep.
    MatchKeeper keeper((folder / "no such folder" / "kept.txt").string());
    EXPECT_THROW(keeper.keep(kept()), qb::FileError);
}

} // namespace
} // namespace tarvella::testing
