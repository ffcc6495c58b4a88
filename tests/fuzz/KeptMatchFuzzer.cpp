// Feeds arbitrary bytes to the kept match's reader, as they come and with a
// right checksum line added, and plays every match it accepts to its end.
#include "CellNumbers.h"
#include "GameRules.h"
#include "KeptMatch.h"
#include "RandomSource.h"
#include "SilentView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

class NoRandom : public tarvella::RandomSource {
public:
    void reseed() override {}
    int draw(int) override { return 0; }
};

// A match the reader accepted is one play could reach, checked here apart
// from the reader's own code: the ships found as groups of cells, each cell
// against the shots, the points against the answered cells, whose move
// against the question waiting.
void checkPossible(const tarvella::KeptMatch& m)
{
    using tarvella::BoardCell;
    for (int board = 1; board <= 2; ++board) {
        const tarvella::BoardGrid& grid = board == 1 ? m.Board1 : m.Board2;
        const auto at = [&grid](int r, int c) { return r >= 1 && r <= 10 && c >= 1 && c <= 10 ? grid.at(r, c) : 0; };
        std::vector<std::vector<int>> ships; // each ship's numbers, in place order
        bool seen[11][11] = {};
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                if (at(r, c) <= 0 || seen[r][c])
                    continue;
                // A ship runs on to the right or down from its first cell.
                const bool down = at(r + 1, c) > 0;
                std::vector<int> numbers;
                for (int rr = r, cc = c; at(rr, cc) > 0; down ? ++rr : ++cc) {
                    seen[rr][cc] = true;
                    numbers.push_back(at(rr, cc));
                    // Nothing beside it but its own cells.
                    check(down ? (at(rr, cc - 1) <= 0 && at(rr, cc + 1) <= 0)
                               : (at(rr - 1, cc) <= 0 && at(rr + 1, cc) <= 0),
                          "a ship is not straight");
                }
                ships.push_back(numbers);
            }
        // Corners: a ship cell's diagonal neighbour is never another ship's.
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                if (at(r, c) > 0)
                    for (int dr : {-1, 1})
                        for (int dc : {-1, 1})
                            check(at(r + dr, c + dc) <= 0, "ships touch at a corner");
        std::sort(ships.begin(), ships.end());
        const int sizes[] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1};
        check(ships.size() == 10, "not ten ships");
        int next = (board - 1) * 20 + 1;
        for (std::size_t i = 0; i < ships.size(); ++i) {
            check(static_cast<int>(ships[i].size()) == sizes[i], "the ships are not the fleet's, in its order");
            for (int number : ships[i])
                check(number == next++, "a ship is not numbered from its first cell in placing order");
        }
    }
    int answered[3] = {};
    int freeShips[3] = {};
    for (int cell = 1; cell <= tarvella::kCellCount; ++cell) {
        const BoardCell where = BoardCell::ofNumber(cell);
        const int value = (where.board == 1 ? m.Board1 : m.Board2).at(where.row, where.column);
        const tarvella::CellLook look = m.Cells[static_cast<std::size_t>(cell)];
        using L = tarvella::CellLook;
        if (m.CellFree[static_cast<std::size_t>(cell)] == 1) {
            check(look == L::None || look == L::Free, "a cell not shot at shows a shot");
            freeShips[where.board] += value > 0 ? 1 : 0;
        } else if (value > 0) {
            check(look == L::Hit || look == L::Answered, "a hit shows no hit");
        } else {
            check(look == L::Water, "a miss shows no water");
        }
        answered[where.board] += look == L::Answered ? 1 : 0;
    }
    check(answered[1] == m.Points1 && answered[2] == m.Points2, "points other than the answered cells");
    check(freeShips[1] == m.ShipCellsLeft1 && freeShips[2] == m.ShipCellsLeft2, "ships left other than the board's");
    if (m.AnswerPending == 1)
        check(m.Mover == (m.CurrentQuestion <= 20 ? tarvella::Player::One : tarvella::Player::Two),
              "a question waits for the other player");
}

// A match the reader accepted is one the rules can play on: put back, then
// every cell shot and every question answered, nothing leaves its range.
void playOn(const tarvella::KeptMatch& match, std::string_view bytes)
{
    checkPossible(match);
    const std::string written = tarvella::encodeKeptMatch(match);
    // A file of the newest version is written back byte for byte; one of the
    // first comes back as the same match in the newest.
    if (bytes.substr(0, 22) == "tarvella-kept-match 2\n")
        check(written == bytes, "an accepted file is not written back the same");
    const tarvella::KeptMatchReading again = tarvella::decodeKeptMatch(written);
    check(again.ok() && again.match == match, "an accepted match does not read back the same");
    tarvella::MatchState state;
    tarvella::testing::SilentView view;
    NoRandom random;
    tarvella::SteadyClock clock;
    tarvella::GameRules rules(state, view, random, clock);
    rules.takeQuestionBank(qb::QuestionBank{});
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        state.QuestionBank[n].RightVariant = static_cast<std::uint8_t>(n % 3 + 1);
    rules.ResumeMatch(match);
    for (int cell = 1; cell <= tarvella::kCellCount; ++cell) {
        rules.btnBombClick(cell % 3 + 1);
        rules.shoot(cell);
        rules.PassTurn();
        check(state.ShipCellsLeft1 <= 20 && state.ShipCellsLeft2 <= 20, "ships left out of range");
        check(state.Points1 <= 20 && state.Points2 <= 20, "points out of range");
    }
}

void checkFile(std::string_view bytes)
{
    const tarvella::KeptMatchReading reading = tarvella::decodeKeptMatch(bytes);
    if (reading.ok())
        playOn(reading.match, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkFile(bytes);

    // The same lines with their checksum put right: a hand edit that knows
    // the format must still meet every field's check.
    std::string summed(bytes);
    char sum[32];
    std::snprintf(sum, sizeof sum, "sum %016llx\n", static_cast<unsigned long long>(tarvella::checksum64(summed)));
    summed += sum;
    checkFile(summed);
    return 0;
}
