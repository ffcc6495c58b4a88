// Thousands of set-ups through the real procedure: every fleet must be legal.
#include "ClockRandom.h"
#include "FreshMatch.h"
#include "GameRules.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

namespace tarvella::testing {
namespace {

// Sets up matches through GameRules over and over and checks both boards with isLegalFleet, which
// first sorts the cells by ship number and then tests shape, distance and water. The sizes stand
// in the order in which the numbers are dealt, so number 1 begins the ship of four and number 20
// is the last single cell. A seeded source makes the long run repeatable, while the clock source
// is checked for variety and for the range of its draws. A failed check returns a message with the
// whole grid in it.
constexpr int kShipSizes[] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1};

// Writes one line per row with blanks between the values, so different grids give different texts.
// The tests use it in failure messages and also as a key for counting distinct fleets.
std::string dump(const BoardGrid& grid)
{
    std::ostringstream out;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c)
            out << (c > 1 ? " " : "") << grid.at(r, c);
        out << '\n';
    }
    return out.str();
}

// The fleet of one board numbered first..first+19: ten straight ships of the
// fixed sizes with consecutive numbers from the left or top end, no two
// touching, and -1 exactly on the water that touches a ship.
::testing::AssertionResult isLegalFleet(const BoardGrid& grid, int first)
{
    struct Pos { int row = 0, column = 0; };
    // Indexed by number 1 to 20, with entry 0 unused. Row 0 marks a number not met yet, which
    // works because real rows start at 1.
    std::vector<Pos> where(21);
    int shipCells = 0;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const int v = grid.at(r, c);
            if (v > 0) {
                // Brings both boards to 1..20: on the right board, where first is 21, the value 27
                // becomes 7.
                const int n = v - first + 1;
                if (n < 1 || n > 20 || where[static_cast<std::size_t>(n)].row != 0)
                    return ::testing::AssertionFailure() << "stray or repeated number " << v << "\n" << dump(grid);
                where[static_cast<std::size_t>(n)] = {r, c};
                ++shipCells;
            } else if (v != 0 && v != -1) {
                return ::testing::AssertionFailure() << "bad water value " << v << "\n" << dump(grid);
            }
        }
    }
    // Repeats and strays are already refused, so a count of 20 means that each number from 1 to 20
    // has its position and the steps below can look all of them up.
    if (shipCells != 20)
        return ::testing::AssertionFailure() << shipCells << " ship cells\n" << dump(grid);

    // Ship index of each number 1..20.
    std::vector<int> shipOf(21);
    // Runs on across the ships instead of restarting: with sizes 4, 3, 3 the ships begin at
    // numbers 1, 5 and 8.
    int n = 1;
    for (int ship = 0; ship < 10; ++ship) {
        const int k = kShipSizes[ship];
        const Pos start = where[static_cast<std::size_t>(n)];
        // The second number decides the direction. A one-cell ship must not look at it: for number
        // 20 that would be index 21, past the end of the table.
        const bool horizontal = k > 1 && where[static_cast<std::size_t>(n + 1)].row == start.row;
        for (int i = 0; i < k; ++i, ++n) {
            const Pos p = where[static_cast<std::size_t>(n)];
            const Pos want = horizontal ? Pos{start.row, start.column + i} : Pos{start.row + i, start.column};
            if (p.row != want.row || p.column != want.column)
                return ::testing::AssertionFailure() << "ship " << ship + 1 << " broken at number "
                                                     << n + first - 1 << "\n" << dump(grid);
            shipOf[static_cast<std::size_t>(n)] = ship;
        }
    }

    for (int a = 1; a <= 20; ++a) {
        for (int b = a + 1; b <= 20; ++b) {
            const Pos p = where[static_cast<std::size_t>(a)];
            const Pos q = where[static_cast<std::size_t>(b)];
            // A distance of at most 1 in both directions includes diagonal neighbours, so ships
            // may not meet at a corner either.
            const bool touch = std::abs(p.row - q.row) <= 1 && std::abs(p.column - q.column) <= 1;
            if (touch && shipOf[static_cast<std::size_t>(a)] != shipOf[static_cast<std::size_t>(b)])
                return ::testing::AssertionFailure() << "numbers " << a + first - 1 << " and " << b + first - 1
                                                     << " touch\n" << dump(grid);
        }
    }

    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            if (grid.at(r, c) > 0)
                continue;
            // The limits in the loop are tested before the grid is read, because at() throws off
            // the board. The cell itself is visited too but changes nothing, as it holds no ship
            // number.
            bool nearShip = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if (r + dr >= 1 && r + dr <= 10 && c + dc >= 1 && c + dc <= 10 && grid.at(r + dr, c + dc) > 0)
                        nearShip = true;
            if (grid.at(r, c) != (nearShip ? -1 : 0))
                return ::testing::AssertionFailure() << "halo wrong at " << r << "," << c << "\n" << dump(grid);
        }
    }
    return ::testing::AssertionSuccess();
}

// A reproducible uniform source, so a failing fleet can be found again.
class SeededRandom : public RandomSource {
public:
    // Only counts and leaves the engine running; restarting it here would give the same fleet at
    // each set-up.
    void reseed() override { ++reseeds; }
    // The distribution includes both ends, hence n - 1; n must be at least 1.
    int draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    int reseeds = 0;

private:
    std::mt19937 engine_{20240611u};
};

TEST(RandomFleets, ThousandsOfSetUpsAreAllLegal)
{
    MatchState state;
    RecordingView view;
    SeededRandom random;
    SteadyClock clock;
    GameRules rules(state, view, random, clock);
    // State and rules are shared by all rounds, so each set-up must also clear away the fleets of
    // the round before.
    for (int i = 0; i < 5000; ++i) {
        rules.SetUpMatch();
        ASSERT_TRUE(isLegalFleet(state.Board1, 1)) << "set-up " << i << ", left board";
        ASSERT_TRUE(isLegalFleet(state.Board2, 21)) << "set-up " << i << ", right board";
    }
    expectFreshMatch(state);
    EXPECT_EQ(random.reseeds, 5000);
    EXPECT_TRUE(view.calls.empty()) << "a set-up shows nothing";
}

TEST(RandomFleets, ClockSeededSetUpsDifferAndStayLegal)
{
    MatchState state;
    RecordingView view;
    ClockRandom random;
    SteadyClock clock;
    GameRules rules(state, view, random, clock);
    std::set<std::pair<std::string, std::string>> seen;
    constexpr int kSetUps = 300;
    for (int i = 0; i < kSetUps; ++i) {
        rules.SetUpMatch();
        ASSERT_TRUE(isLegalFleet(state.Board1, 1));
        ASSERT_TRUE(isLegalFleet(state.Board2, 21));
        seen.emplace(dump(state.Board1), dump(state.Board2));
    }
    EXPECT_EQ(seen.size(), std::size_t{kSetUps}) << "every set-up reseeds from the clock";
}

TEST(RandomFleets, SetUpResetsALeftoverMatch)
{
    MatchState state;
    RecordingView view;
    SeededRandom random;
    SteadyClock clock;
    GameRules rules(state, view, random, clock);
    // 99 is no ship number of either board, so if it survived, the fleet check would refuse it. Of
    // the values set here, only the current question and cell are expected to stay.
    state.Board1.at(3, 3) = 99;
    state.Board2.at(10, 1) = -1;
    state.NextShipNumber = 17;
    state.ShipCellsLeft1 = 0;
    state.ShipCellsLeft2 = 4;
    state.AnswerPending = 1;
    state.Points1 = 7;
    state.Points2 = 3;
    state.CellFree.fill(0);
    state.CurrentQuestion = 33;
    state.CurrentCell = 150;

    rules.SetUpMatch();

    expectFreshMatch(state);
    EXPECT_TRUE(isLegalFleet(state.Board1, 1));
    EXPECT_TRUE(isLegalFleet(state.Board2, 21));
    EXPECT_EQ(state.CurrentQuestion, 33) << "the last hit's question outlives matches";
    EXPECT_EQ(state.CurrentCell, 150) << "the last click outlives matches";
}

TEST(ClockRandom, DrawsStayInRangeAndReachEveryValue)
{
    ClockRandom random;
    // The right number of distinct values, with 0 the smallest and n - 1 the largest, means that
    // each value in the range came up. With 2000 draws, missing one of ten by chance is
    // practically impossible.
    for (const int n : {1, 2, 7, 10}) {
        std::set<int> values;
        for (int i = 0; i < 2000; ++i)
            values.insert(random.draw(n));
        EXPECT_EQ(values.size(), std::size_t(n));
        EXPECT_EQ(*values.begin(), 0);
        EXPECT_EQ(*values.rbegin(), n - 1);
    }
}

} // namespace
} // namespace tarvella::testing
