// The kept match's file: text lines written in one order, read back with every field checked.
#include "KeptMatch.h"

#include "CellNumbers.h"
#include "QuestionRecord.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace tarvella {

namespace {

// Turns a match into a block of text lines, each led by its key and closed by a checksum line, and
// turns such a block back into a match. Both directions walk the same fixed line order, so a line
// added to the encoder needs its reader at the same place in the decoder. Reading stops at the
// first line of the wrong shape but merely notes a value out of range. Once all lines are taken,
// the filled match goes through the range verdict, consistent, impossibility and the checksum, in
// that order.
constexpr std::string_view kMagic = "tarvella-kept-match ";
constexpr std::string_view kVersion = "2";
// The first version: cells as pictures, the question's place as its texts, no record.
constexpr std::string_view kFirstVersion = "1";
// Counted in bytes after unescaping, so a "%0A" in the file counts as one.
constexpr std::size_t kLongestPath = 4096;

// Writing indexes this table by the numeric value of CellLook and reading turns the found index
// back into one, so the order here must follow that enum.
constexpr char kPictureLetters[] = {'.', 'f', 'w', 's', 'a'};

// The fixed width of 16 digits matters: the decoder finds the bank's path and the start of the sum
// line by counting characters.
std::string hex64(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

const BoardGrid& boardOf(const KeptMatch& match, int board)
{
    return board == 1 ? match.Board1 : match.Board2;
}

BoardGrid& boardOf(KeptMatch& match, int board)
{
    return board == 1 ? match.Board1 : match.Board2;
}

// The question line's text, then each variant's, in the order they are written.
template <typename Question>
auto textsOf(Question& question)
{
    // The element type follows the constness of the question, so the encoder reads through these
    // pointers and the decoder fills the texts through them. They point into the question passed
    // in and must not outlive it.
    std::array<decltype(&question.text), 1 + qb::kVariantCount> texts{};
    texts[0] = &question.text;
    for (std::size_t i = 0; i < question.variants.size(); ++i)
        texts[i + 1] = &question.variants[i];
    return texts;
}

// The line a question the bank left unfilled puts in the question's place.
std::string unfilledLine(int question)
{
    return "Вопрос № " + std::to_string(question) + " в банке не заполнен";
}

// A positive result is both a ship cell's number and the number of the question hidden there; zero
// and -1 are water.
std::int32_t cellValue(const KeptMatch& match, int cell)
{
    const BoardCell where = BoardCell::ofNumber(cell);
    return boardOf(match, where.board).at(where.row, where.column);
}

// The lines of a file, each taken whole; a file that does not end in a line
// break is cut short.
class Lines {
public:
    // Keeps a view, not a copy, so the bytes must outlive this object and the views it hands out.
    explicit Lines(std::string_view bytes) : rest_(bytes) {}

    // The next line's text after "key ", or nothing when the line is not that.
    std::optional<std::string_view> next(std::string_view key)
    {
        const auto end = rest_.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = rest_.substr(0, end);
        // The size test comes first so that the character after the key exists. "left 20 20"
        // matches the key "left"; "leftover 1" and a bare "left" do not. "text " matches and
        // yields an empty text.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
            return std::nullopt;
        // The line is dropped only once it has matched, so a failed call leaves the position where
        // it was.
        rest_.remove_prefix(end + 1);
        return line.substr(key.size() + 1);
    }

    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// A decimal number in its one spelling: no sign but a minus, no leading
// zeros, no "-0".
std::optional<long> number(std::string_view text)
{
    // Six characters at most keep the value far from overflow, which is why the conversion below
    // needs no check of its own.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // "0", "7" and "-1" pass; "", "-", "007" and "-0" do not.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || (negative && digits == "0"))
        return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Numbers parted by one blank each.
std::optional<std::vector<long>> numbers(std::string_view text, std::size_t count)
{
    std::vector<long> values;
    for (std::size_t i = 0; i < count; ++i) {
        const auto blank = text.find(' ');
        // The last number ends the line; a blank follows each other one.
        const bool last = i + 1 == count;
        // The line must hold exactly count numbers. For a count of 2, "3 4" passes, "3" lacks its
        // blank and "3 4 5" still has one at the last number. A doubled blank fails too, either
        // here or as an empty number.
        if (last != (blank == std::string_view::npos))
            return std::nullopt;
        const auto value = number(text.substr(0, blank));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (!last)
            text.remove_prefix(blank + 1);
    }
    return values;
}

std::optional<std::uint64_t> hexNumber(std::string_view text)
{
    // Exactly 16 digits fill the 64 bits, so the shift below never pushes one out. Capital letters
    // are refused, because hex64 writes small ones.
    if (text.size() != 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

// A text or a path on one line: bytes below a blank, '%' and DEL as %XX.
std::string escaped(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        // A line break becomes "%0A" and so cannot end the line early, and '%' itself becomes
        // "%25" so that it cannot be taken for a code. The unsigned type keeps UTF-8 bytes above
        // 0x7f out of the first test, and they pass unchanged.
        if (c < 0x20 || c == '%' || c == 0x7f) {
            // Room for '%', two digits and the closing zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The text back, only from its one spelling.
std::optional<std::string> unescaped(std::string_view line)
{
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // Such bytes are written only as codes, so a bare one did not come from escaped.
        if (c < 0x20 || c == 0x7f)
            return std::nullopt;
        if (c != '%') {
            text += static_cast<char>(c);
            continue;
        }
        // Both digits must be there: in "%4" the index is 0 and the size 2, so 0 + 2 reaches the
        // end and the text is refused.
        if (i + 2 >= line.size())
            return std::nullopt;
        int value = 0;
        for (char digit : line.substr(i + 1, 2)) {
            if (digit >= '0' && digit <= '9')
                value = value * 16 + (digit - '0');
            else if (digit >= 'A' && digit <= 'F')
                value = value * 16 + (digit - 'A' + 10);
            else
                return std::nullopt;
        }
        // A code is accepted only for a byte that needs one. "%25" is a percent sign, but "%41" is
        // refused because 'A' is written as itself.
        if (value >= 0x20 && value != '%' && value != 0x7f)
            return std::nullopt;
        text += static_cast<char>(value);
        // Skips the two digits; the loop's own step moves past the '%'.
        i += 2;
    }
    return text;
}

bool inRange(long value, long lowest, long highest)
{
    return value >= lowest && value <= highest;
}

// Ship numbers once each on their own board, halo water exactly where a ship
// is near: the grid a placement leaves.
bool fleetHolds(const BoardGrid& grid, int firstShip)
{
    // Counts each ship number by its distance from firstShip, which is 1 for the first board and
    // one past the first board's last number for the second.
    std::array<int, kShipCellsPerBoard> seen{};
    for (int row = 1; row <= kBoardRows; ++row)
        for (int column = 1; column <= kBoardColumns; ++column) {
            const std::int32_t value = grid.at(row, column);
            if (value > 0) {
                if (value < firstShip || value >= firstShip + kShipCellsPerBoard)
                    return false;
                ++seen[static_cast<std::size_t>(value - firstShip)];
                continue;
            }
            bool nearShip = false;
            // Looks at the cell and its eight neighbours, with those beyond the board's edge left
            // out. The cell itself is not a ship here, so it cannot set the flag.
            for (int r = row - 1; r <= row + 1; ++r)
                for (int c = column - 1; c <= column + 1; ++c)
                    if (r >= 1 && r <= kBoardRows && c >= 1 && c <= kBoardColumns && grid.at(r, c) > 0)
                        nearShip = true;
            // Refuses both a -1 away from all ships and a plain water cell beside one.
            if ((value == -1) != nearShip)
                return false;
        }
    // A number that is missing or stands twice fails here.
    for (int count : seen)
        if (count != 1)
            return false;
    return true;
}

// Each question asked once, on a spent ship cell holding it; only the last
// may wait, and it waits exactly while an answer is pending. The record a
// first-version file's cells give is rebuilt from its fields unchecked, so
// a cell number off the boards is refused here too.
bool recordHolds(const KeptMatch& m)
{
    // One place more than there are questions, so that a question number, counted from 1, is the
    // index itself.
    std::array<bool, qb::kQuestionCount + 1> asked{};
    for (std::size_t i = 0; i < m.Record.size(); ++i) {
        const AskedQuestion& q = m.Record[i];
        // Must come before the next test, which uses the cell as an index.
        if (!isCellNumber(q.cell))
            return false;
        if (asked[q.question] || m.CellFree[q.cell] != 0 || cellValue(m, q.cell) != q.question)
            return false;
        asked[q.question] = true;
        const bool waits = q.judgement == Judgement::Waiting;
        // With an answer pending the last entry must be waiting and the ones before it not;
        // without one, no entry may wait. An empty record passes even with an answer pending, and
        // decodeKeptMatch refuses that case for the newest version.
        if (waits != (i + 1 == m.Record.size() && m.AnswerPending == 1))
            return false;
        // A choice is made only of a question judged right or wrong; an older
        // game did not record it.
        if (q.chosen != 0 && q.judgement != Judgement::Right && q.judgement != Judgement::Wrong)
            return false;
    }
    return true;
}

// Compares what the file states twice: the counters and flags against what the cells themselves
// say. Call it only when the values are in range, as they serve as indexes here.
bool consistent(const KeptMatch& m)
{
    if (!fleetHolds(m.Board1, 1) || !fleetHolds(m.Board2, kShipCellsPerBoard + 1))
        return false;
    // Indexed by board number, 1 or 2; place 0 stays unused.
    std::array<int, 3> shipsLeft{};
    std::array<int, 3> shipsHit{};
    bool shot = false;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const bool free = m.CellFree[static_cast<std::size_t>(cell)] == 1;
        shot = shot || !free;
        // A ship cell that is still free counts as left, a spent one as hit.
        if (cellValue(m, cell) > 0)
            ++(free ? shipsLeft : shipsHit)[static_cast<std::size_t>(BoardCell::ofNumber(cell).board)];
    }
    if (m.ShipCellsLeft1 != shipsLeft[1] || m.ShipCellsLeft2 != shipsLeft[2])
        return false;
    // The match runs exactly while both boards have a ship cell left.
    if (m.GameOn != (m.ShipCellsLeft1 > 0 && m.ShipCellsLeft2 > 0 ? 1 : 0))
        return false;
    if (m.GameOn == 0 && !m.AgainOffered)
        return false;
    if (m.QuestionShown != 0 && m.QuestionShown != m.CurrentQuestion)
        return false;
    if ((m.QuestionShown == 0) != (m.Place == QuestionPlace::Empty))
        return false;
    // Only a question really shown may carry texts; an empty or unfilled place must come with all
    // of them empty.
    if (m.Place != QuestionPlace::Question)
        for (const std::string* text : textsOf(m.Shown))
            if (!text->empty())
                return false;
    if (m.AnswerPending == 1 && m.Place != QuestionPlace::Question)
        return false;
    if (!recordHolds(m))
        return false;
    int waitingOn = 0;
    if (m.AnswerPending == 1) {
        // A waiting question must be the current one, be on screen and have a cell. The zero tests
        // also keep the lookup below from using cell 0.
        if (m.CurrentQuestion == 0 || m.CurrentCell == 0 || m.QuestionShown != m.CurrentQuestion)
            return false;
        if (m.CellFree[m.CurrentCell] != 0 || cellValue(m, m.CurrentCell) != m.CurrentQuestion)
            return false;
        // The number called here is the one that turns a player into 1 or 2, not the text reader
        // above.
        waitingOn = number(sideOfQuestion(m.CurrentQuestion));
    }
    // A point is an answered hit on the board that hides its question.
    if (m.Points1 > shipsHit[1] - (waitingOn == 1 ? 1 : 0) || m.Points2 > shipsHit[2] - (waitingOn == 2 ? 1 : 0))
        return false;
    // A match without a shot, or one that is over with nothing waiting, is refused as well.
    return shot && worthKeeping(m);
}

// The ship a number belongs to on a board whose first number is firstShip:
// its index in the fleet's order.
int shipOf(std::int32_t number, int firstShip)
{
    // Runs one past the last number of the ship being looked at. If the first ship has 4 cells and
    // firstShip is 1, end becomes 5 and the numbers 1 to 4 give index 0.
    int end = firstShip;
    for (std::size_t ship = 0; ship < kFleet.size(); ++ship) {
        end += kFleet[ship];
        if (number < end)
            return static_cast<int>(ship);
    }
    // The number lies beyond the whole fleet.
    return -1;
}

// The fleet as the placement draws it: each ship straight, its numbers
// growing from its left or top end in the fleet's order, no two ships
// touching, not even at a corner.
bool fleetAsPlaced(const BoardGrid& grid, int firstShip)
{
    // The number the next ship starts with; each ship takes as many consecutive numbers as it has
    // cells.
    std::int32_t number = firstShip;
    for (int size : kFleet) {
        int row = 0;
        int column = 0;
        // The break leaves only the inner loop; the test of row ends the outer one once the cell
        // is found.
        for (int r = 1; r <= kBoardRows && row == 0; ++r)
            for (int c = 1; c <= kBoardColumns; ++c)
                if (grid.at(r, c) == number) {
                    row = r;
                    column = c;
                    break;
                }
        if (row == 0)
            return false;
        // The right-hand neighbour decides the direction. If it does not hold the next number, the
        // ship is taken to run down, and the loop below proves or refutes that. A ship of one cell
        // has no direction and counts as lying across.
        const bool across = size == 1 || (column < kBoardColumns && grid.at(row, column + 1) == number + 1);
        for (int i = 0; i < size; ++i) {
            const int r = across ? row : row + i;
            const int c = across ? column + i : column;
            // The edge tests come first, so that a ship running off the board is refused before
            // the grid is read there.
            if (r > kBoardRows || c > kBoardColumns || grid.at(r, c) != number + i)
                return false;
        }
        number += size;
    }
    for (int row = 1; row <= kBoardRows; ++row)
        for (int column = 1; column <= kBoardColumns; ++column) {
            const std::int32_t value = grid.at(row, column);
            if (value <= 0)
                continue;
            // Neighbours of the same ship are expected; any from another ship, corners included,
            // means that two ships touch.
            for (int r = row - 1; r <= row + 1; ++r)
                for (int c = column - 1; c <= column + 1; ++c)
                    if (r >= 1 && r <= kBoardRows && c >= 1 && c <= kBoardColumns && grid.at(r, c) > 0
                        && shipOf(grid.at(r, c), firstShip) != shipOf(value, firstShip))
                        return false;
        }
    return true;
}

// How many characters a UTF-8 text holds.
std::size_t charactersOf(const std::string& text)
{
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a Cyrillic letter of
    // two bytes counts once.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// What makes a match the rules can reach impossible, beyond each field's
// range: the fleet, the cells against the shots, the move against the
// question waiting, the score against the record, the question on screen.
KeptMatchFault impossibility(const KeptMatch& m, bool firstVersion)
{
    if (!fleetAsPlaced(m.Board1, 1) || !fleetAsPlaced(m.Board2, kShipCellsPerBoard + 1))
        return KeptMatchFault::FleetImpossible;

    std::array<int, 3> answered{};
    std::array<int, 3> hits{};
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const auto index = static_cast<std::size_t>(cell);
        const CellLook look = m.Cells[index];
        const std::int32_t value = cellValue(m, cell);
        const auto board = static_cast<std::size_t>(BoardCell::ofNumber(cell).board);
        bool agrees = false;
        // A free cell shows nothing spent, a spent water cell shows water, and a spent ship cell
        // shows a hit or an answered hit. Any other pairing is a disagreement.
        if (m.CellFree[index] == 1)
            agrees = look == CellLook::None || look == CellLook::Free;
        else if (value <= 0)
            agrees = look == CellLook::Water;
        else
            agrees = look == CellLook::Hit || look == CellLook::Answered;
        if (!agrees)
            return KeptMatchFault::CellsDisagree;
        if (m.CellFree[index] == 0 && value > 0)
            ++hits[board];
        if (look == CellLook::Answered)
            ++answered[board];
    }
    // A point is a hit answered right on the board that hides its question.
    if (answered[1] != m.Points1 || answered[2] != m.Points2)
        return KeptMatchFault::CellsDisagree;

    // While an answer is awaited the move belongs to the side that the question is for, which is
    // the side that made the hit.
    if (m.AnswerPending == 1 && m.Mover != sideOfQuestion(m.CurrentQuestion))
        return KeptMatchFault::MoveDisagrees;

    if (m.QuestionShown != 0) {
        // A question on screen, answered or not, must come from a ship cell already spent.
        bool hit = false;
        for (int cell = 1; cell <= kCellCount && !hit; ++cell)
            hit = m.CellFree[static_cast<std::size_t>(cell)] == 0 && cellValue(m, cell) == m.QuestionShown;
        if (!hit)
            return KeptMatchFault::QuestionImpossible;
    }
    for (const std::string* text : textsOf(m.Shown))
        if (charactersOf(*text) > qb::kTextCapacity)
            return KeptMatchFault::QuestionImpossible;

    // The first version kept no record.
    if (firstVersion)
        return KeptMatchFault::None;
    std::array<int, 3> asked{};
    std::array<int, 3> right{};
    for (const AskedQuestion& q : m.Record) {
        const auto board = static_cast<std::size_t>(BoardCell::ofNumber(q.cell).board);
        // The shooter follows from the question number alone, so a differing one cannot be a real
        // move.
        if (q.shooter != sideOfQuestion(q.question))
            return KeptMatchFault::MoveDisagrees;
        ++asked[board];
        const bool answeredRight = q.judgement == Judgement::Right;
        if (answeredRight)
            ++right[board];
        // Holds both ways: an entry judged right needs an answered cell, and an answered cell
        // needs an entry judged right.
        if (answeredRight != (m.Cells[q.cell] == CellLook::Answered))
            return KeptMatchFault::ScoreDisagrees;
    }
    // recordHolds has already shown that the entries stand for different spent ship cells, so
    // equal counts mean that no hit lacks its entry.
    if (asked[1] != hits[1] || asked[2] != hits[2] || right[1] != m.Points1 || right[2] != m.Points2)
        return KeptMatchFault::ScoreDisagrees;
    // The question on screen is the one asked last.
    if (m.QuestionShown != 0 && (m.Record.empty() || m.Record.back().question != m.QuestionShown))
        return KeptMatchFault::QuestionImpossible;
    return KeptMatchFault::None;
}

// Carries a fresh reading, so the caller gets none of the fields decoded before the fault.
KeptMatchReading refused(KeptMatchFault fault)
{
    KeptMatchReading reading;
    reading.fault = fault;
    return reading;
}

} // namespace

// A running match counts once it has been shot at. One whose last hit ended it still counts while
// that hit's question awaits its answer, as the point is still open.
bool worthKeeping(const KeptMatch& match)
{
    bool shot = false;
    for (int cell = 1; cell <= kCellCount; ++cell)
        shot = shot || match.CellFree[static_cast<std::size_t>(cell)] == 0;
    return shot && (match.GameOn == 1 || match.AnswerPending == 1);
}

// The FNV-1a hash in 64 bits: each byte goes in by xor before the multiplication, and the product
// wraps around. A change to any step would make the sums in existing files stop matching.
std::uint64_t checksum64(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Writes the newest version only and checks nothing: a match that breaks the rules is written as
// it stands and refused when it is read.
std::string encodeKeptMatch(const KeptMatch& m)
{
    std::string out;
    out.reserve(2048);
    out.append(kMagic).append(kVersion).append("\n");
    out.append("bank ").append(hex64(m.bank.checksum)).append(" ").append(escaped(m.bank.path)).append("\n");
    for (int board = 1; board <= 2; ++board) {
        out.append(board == 1 ? "board1" : "board2");
        for (int row = 1; row <= kBoardRows; ++row)
            for (int column = 1; column <= kBoardColumns; ++column)
                out.append(" ").append(std::to_string(boardOf(m, board).at(row, column)));
        out.append("\n");
    }
    // One character for each cell without blanks, the first one for cell 1.
    out.append("free ");
    for (int cell = 1; cell <= kCellCount; ++cell)
        out.push_back(m.CellFree[static_cast<std::size_t>(cell)] != 0 ? '1' : '0');
    out.append("\ncells ");
    for (int cell = 1; cell <= kCellCount; ++cell)
        out.push_back(kPictureLetters[static_cast<std::size_t>(m.Cells[static_cast<std::size_t>(cell)])]);
    // Each of these lines begins with the line break that ends the one before it, since the cells
    // line was left open. The last one is closed just before the sum is taken.
    const auto line = [&out](const char* key, std::initializer_list<int> values) {
        out.append("\n").append(key);
        for (int value : values)
            out.append(" ").append(std::to_string(value));
    };
    line("left", {m.ShipCellsLeft1, m.ShipCellsLeft2});
    line("on", {m.GameOn});
    line("points", {m.Points1, m.Points2});
    line("move", {number(m.Mover)});
    line("pending", {m.AnswerPending});
    line("question", {m.CurrentQuestion});
    line("cell", {m.CurrentCell});
    line("shown", {m.QuestionShown});
    line("line", {static_cast<int>(m.Place)});
    line("again", {m.AgainOffered ? 1 : 0});
    // An empty text still gets its blank after the key; Lines::next would not accept the line
    // without it.
    for (const std::string* text : textsOf(m.Shown))
        out.append("\ntext ").append(escaped(*text));
    line("asked", {static_cast<int>(m.Record.size())});
    for (const AskedQuestion& q : m.Record)
        line("q", {q.cell, q.question, number(q.shooter), q.chosen, static_cast<int>(q.judgement)});
    out.append("\n");
    // Taken before the sum line is added and after the last line break, so that break is covered
    // too.
    const std::string sum = hex64(checksum64(out));
    out.append("sum ").append(sum).append("\n");
    return out;
}

// The order of the checks decides which fault is reported: not such a file, wrong shape, out of
// range, inconsistent, impossible and, last of all, a wrong sum. ChecksumWrong therefore means
// that the contents passed all the other checks.
KeptMatchReading decodeKeptMatch(std::string_view bytes)
{
    if (bytes.size() > kKeptMatchMaxBytes)
        return refused(KeptMatchFault::NotKeptMatch);
    Lines lines(bytes);
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return refused(KeptMatchFault::NotKeptMatch);
    // The trailing blank is left off the key because Lines::next expects it itself.
    const auto version = lines.next(kMagic.substr(0, kMagic.size() - 1));
    if (!version)
        return refused(KeptMatchFault::Malformed);
    if (*version != kVersion && *version != kFirstVersion)
        return refused(KeptMatchFault::OtherVersion);
    const bool first = *version == kFirstVersion;

    KeptMatchReading reading;
    KeptMatch& m = reading.match;
    // Remembered instead of returned at once, so that a line of the wrong shape further down is
    // still reported as Malformed.
    bool outOfRange = false;
    // Gives 0 for a value out of range, so that the casts to small integers and enums below never
    // see a wild number. The greatest limit used is the cell count, which fits in 8 bits.
    const auto check = [&outOfRange](long value, long lowest, long highest) {
        if (!inRange(value, lowest, highest))
            outOfRange = true;
        return static_cast<std::uint8_t>(inRange(value, lowest, highest) ? value : 0);
    };

    const auto bank = lines.next("bank");
    // 16 digits, a blank and at least one character of path make 18, so an empty path is refused.
    if (!bank || bank->size() < 18 || (*bank)[16] != ' ')
        return refused(KeptMatchFault::Malformed);
    const auto bankChecksum = hexNumber(bank->substr(0, 16));
    if (!bankChecksum)
        return refused(KeptMatchFault::Malformed);
    m.bank.checksum = *bankChecksum;
    const auto path = unescaped(bank->substr(17));
    if (!path)
        return refused(KeptMatchFault::Malformed);
    m.bank.path = *path;
    if (m.bank.path.size() > kLongestPath)
        outOfRange = true;

    for (int board = 1; board <= 2; ++board) {
        const auto line = lines.next(board == 1 ? "board1" : "board2");
        const auto values = line ? numbers(*line, kCellsPerBoard) : std::nullopt;
        if (!values)
            return refused(KeptMatchFault::Malformed);
        for (int i = 0; i < kCellsPerBoard; ++i) {
            const long value = (*values)[static_cast<std::size_t>(i)];
            if (!inRange(value, -1, 2 * kShipCellsPerBoard))
                outOfRange = true;
            // Turns the running index into a row and a column counted from 1. With ten columns, i
            // = 23 gives row 3, column 4.
            boardOf(m, board).at(i / kBoardColumns + 1, i % kBoardColumns + 1) = static_cast<std::int32_t>(value);
        }
    }

    const auto free = lines.next("free");
    // The length is checked first because the loop below reads one character for each cell.
    if (!free || free->size() != kCellCount)
        return refused(KeptMatchFault::Malformed);
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const char c = (*free)[static_cast<std::size_t>(cell - 1)];
        if (c != '0' && c != '1')
            outOfRange = true;
        m.CellFree[static_cast<std::size_t>(cell)] = c == '1' ? 1 : 0;
    }
    // The first version has this line under another key but with the same letters.
    const auto cells = lines.next(first ? "pictures" : "cells");
    if (!cells || cells->size() != kCellCount)
        return refused(KeptMatchFault::Malformed);
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const char c = (*cells)[static_cast<std::size_t>(cell - 1)];
        std::size_t kind = 0;
        // Running off the end of the table means an unknown letter; the cell then keeps its
        // default look.
        while (kind < std::size(kPictureLetters) && kPictureLetters[kind] != c)
            ++kind;
        if (kind == std::size(kPictureLetters))
            outOfRange = true;
        else
            m.Cells[static_cast<std::size_t>(cell)] = static_cast<CellLook>(kind);
    }

    const auto values = [&lines](const char* key, std::size_t count) {
        const auto line = lines.next(key);
        return line ? numbers(*line, count) : std::nullopt;
    };
    // Each line is read only if the one before it was, because every successful call moves on by
    // one line. A failure anywhere leaves all later values empty, so testing the last one covers
    // the whole chain.
    const auto left = values("left", 2);
    const auto on = left ? values("on", 1) : std::nullopt;
    const auto points = on ? values("points", 2) : std::nullopt;
    const auto move = points ? values("move", 1) : std::nullopt;
    const auto pending = move ? values("pending", 1) : std::nullopt;
    const auto question = pending ? values("question", 1) : std::nullopt;
    const auto cell = question ? values("cell", 1) : std::nullopt;
    const auto shown = cell ? values("shown", 1) : std::nullopt;
    const auto line = shown && !first ? values("line", 1) : std::nullopt;
    // Since line is empty both for a first-version file and after a failure, the version has to
    // tell the two apart.
    const auto again = shown && (first || line) ? values("again", 1) : std::nullopt;
    if (!again)
        return refused(KeptMatchFault::Malformed);
    m.ShipCellsLeft1 = check((*left)[0], 0, kShipCellsPerBoard);
    m.ShipCellsLeft2 = check((*left)[1], 0, kShipCellsPerBoard);
    m.GameOn = check((*on)[0], 0, 1);
    m.Points1 = check((*points)[0], 0, kShipCellsPerBoard);
    m.Points2 = check((*points)[1], 0, kShipCellsPerBoard);
    m.Mover = playerOf(check((*move)[0], 1, 2));
    m.AnswerPending = check((*pending)[0], 0, 1);
    m.CurrentQuestion = check((*question)[0], 0, qb::kQuestionCount);
    m.CurrentCell = check((*cell)[0], 0, kCellCount);
    m.QuestionShown = check((*shown)[0], 0, qb::kQuestionCount);
    if (line)
        m.Place = static_cast<QuestionPlace>(check((*line)[0], 0, static_cast<long>(QuestionPlace::Unfilled)));
    m.AgainOffered = check((*again)[0], 0, 1) == 1;
    for (std::string* text : textsOf(m.Shown)) {
        // "text" with nothing after it is an empty text.
        const auto textLine = lines.next("text");
        const auto value = textLine ? unescaped(*textLine) : std::nullopt;
        if (!value)
            return refused(KeptMatchFault::Malformed);
        if (value->size() > kLongestKeptText)
            outOfRange = true;
        *text = *value;
    }
    if (first) {
        // The first version kept the texts on screen: an unfilled question's
        // line stood in the question's text.
        if (m.QuestionShown != 0 && m.Shown.text == unfilledLine(m.QuestionShown)) {
            m.Place = QuestionPlace::Unfilled;
            m.Shown = {};
        } else if (m.QuestionShown != 0) {
            m.Place = QuestionPlace::Question;
        }
        // Its record, as far as the cells tell it: each hit by the side
        // whose board it is on, answered right where the cell says so; the
        // question on screen, waiting or answered, was asked last.
        if (!outOfRange) {
            // The record is built in cell order, so the question on screen is held back here and
            // added after the loop to stand last.
            std::optional<AskedQuestion> onScreen;
            for (int c = 1; c <= kCellCount; ++c) {
                const std::int32_t value = cellValue(m, c);
                const auto index = static_cast<std::size_t>(c);
                // The waiting cell is skipped because it gets its own entry at the end; otherwise
                // its question would stand in the record twice.
                if (m.CellFree[index] != 0 || value <= 0 || (m.AnswerPending == 1 && c == m.CurrentCell))
                    continue;
                // The variant chosen is 0 because the old file does not tell it. A hit not shown
                // as answered becomes Unrecorded, as it may have been answered wrong or passed
                // over.
                const AskedQuestion q{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(value),
                                      sideOfQuestion(value), 0,
                                      m.Cells[index] == CellLook::Answered ? Judgement::Right : Judgement::Unrecorded};
                if (value == m.QuestionShown)
                    onScreen = q;
                else
                    m.Record.push_back(q);
            }
            if (onScreen)
                m.Record.push_back(*onScreen);
            if (m.AnswerPending == 1)
                m.Record.push_back({m.CurrentCell, m.CurrentQuestion, m.Mover, 0, Judgement::Waiting});
        }
    } else {
        const auto asked = values("asked", 1);
        if (!asked)
            return refused(KeptMatchFault::Malformed);
        const long count = (*asked)[0];
        // Returned at once, unlike other values out of range, because the count steers the loop
        // below.
        if (!inRange(count, 0, qb::kQuestionCount))
            return refused(KeptMatchFault::OutOfRange);
        for (long i = 0; i < count; ++i) {
            const auto entry = values("q", 5);
            if (!entry)
                return refused(KeptMatchFault::Malformed);
            AskedQuestion q;
            q.cell = check((*entry)[0], 1, kCellCount);
            q.question = check((*entry)[1], 1, qb::kQuestionCount);
            q.shooter = playerOf(check((*entry)[2], 1, 2));
            q.chosen = check((*entry)[3], 0, qb::kVariantCount);
            q.judgement = static_cast<Judgement>(check((*entry)[4], 0, static_cast<long>(Judgement::Unrecorded)));
            m.Record.push_back(q);
        }
    }

    const auto sum = lines.next("sum");
    // Nothing may follow the sum line; the sum check at the end also relies on its being the last.
    if (!sum || !lines.atEnd())
        return refused(KeptMatchFault::Malformed);
    const auto written = hexNumber(*sum);
    if (!written)
        return refused(KeptMatchFault::Malformed);
    // Must stand before the checks below, which use these values as indexes.
    if (outOfRange)
        return refused(KeptMatchFault::OutOfRange);
    // The newest version records the question that waits.
    if (!consistent(m) || (!first && m.AnswerPending == 1 && m.Record.empty()))
        return refused(KeptMatchFault::Inconsistent);
    if (const KeptMatchFault fault = impossibility(m, first); fault != KeptMatchFault::None)
        return refused(fault);
    // The sum covers every line but its own, which is the last.
    const std::size_t sumLine = bytes.size() - (4 + 16 + 1);
    if (checksum64(bytes.substr(0, sumLine)) != *written)
        return refused(KeptMatchFault::ChecksumWrong);
    return reading;
}

} // namespace tarvella
