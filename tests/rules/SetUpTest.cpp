// Set-up of a match on scripted draws, and the cell numbering the shots use.
#include "CellNumbers.h"
#include "MatchFixture.h"

#include <algorithm>
#include <ostream>

namespace tarvella::testing {
namespace {

using MatchSetUp = MatchFixture;

// Relies on the set-up the fixture has already made. The check for emptiness must stop the test,
// since front() on an empty vector is undefined.
TEST_F(MatchSetUp, ReseedsOnceBeforeTheFirstDraw)
{
    ASSERT_FALSE(random.events.empty());
    EXPECT_EQ(random.events.front(), "reseed");
    EXPECT_EQ(std::count(random.events.begin(), random.events.end(), "reseed"), 1);
}

TEST_F(MatchSetUp, NumbersTheLeftFleetOneToTwentyAndTheRightTwentyOneToForty)
{
    for (int board = 1; board <= 2; ++board) {
        const BoardGrid& grid = board == 1 ? state.Board1 : state.Board2;
        const auto cells = fixedShipCells(board);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const BoardCell a = BoardCell::ofNumber(cells[i]);
            // Needs the cells in the order of their ship numbers. On the right board index 0 gives
            // 20 + 0 + 1 = 21 and index 19 gives 40.
            EXPECT_EQ(grid.at(a.row, a.column), (board - 1) * 20 + int(i) + 1) << "cell " << cells[i];
        }
    }
    // One counter runs through both boards, so after 40 ship cells it stands at 41.
    EXPECT_EQ(state.NextShipNumber, 41);
    EXPECT_EQ(state.Board1.at(1, 5), -1);
    EXPECT_EQ(state.Board1.at(6, 8), 0);
}

TEST_F(MatchSetUp, LeavesTheBankAndTheScreenAlone)
{
    EXPECT_EQ(state.QuestionBank[40].QuestionText, "Вопрос 40");
    // A set-up uses up its draws, so this second one needs a script of its own.
    random.script(fixedMatchDraws());
    rules.SetUpMatch();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(state.QuestionBank[40].QuestionText, "Вопрос 40");
}

// `cell` counts 1 to 200 over both boards, `button` 1 to 100 within one. Cell 155 is button 55 of
// board 2: 54 / 10 + 1 gives row 6 and 54 % 10 + 1 gives column 5.
struct CellCase {
    int cell;
    int board;
    int button;
    int row;
    int column;
    const char* name;
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << "cell " << c.cell; }

class CellNumbering : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellNumbering, MapsToBoardButtonRowColumnAndName)
{
    const auto& c = GetParam();
    const BoardCell a = BoardCell::ofNumber(c.cell);
    EXPECT_EQ(a, (BoardCell{c.board, c.row, c.column}));
    EXPECT_EQ(a.button(), c.button);
    EXPECT_EQ(a.number(), c.cell);
    EXPECT_EQ(BoardCell::ofButton(c.board, c.button), a);
    EXPECT_EQ(a.name(), c.name);
}

// The pairs 10 and 11, and 100 and 101, sit on either side of a row's end and a board's end, where
// an error of one would show. Row 10 is К, which is not the tenth letter of the alphabet, so a
// name can't be found by counting letters.
INSTANTIATE_TEST_SUITE_P(Corners, CellNumbering,
                         ::testing::Values(CellCase{1, 1, 1, 1, 1, "А1"}, CellCase{10, 1, 10, 1, 10, "А10"},
                                           CellCase{11, 1, 11, 2, 1, "Б1"}, CellCase{17, 1, 17, 2, 7, "Б7"},
                                           CellCase{91, 1, 91, 10, 1, "К1"}, CellCase{100, 1, 100, 10, 10, "К10"},
                                           CellCase{101, 2, 1, 1, 1, "А1"}, CellCase{155, 2, 55, 6, 5, "Е5"},
                                           CellCase{200, 2, 100, 10, 10, "К10"}));

} // namespace
} // namespace tarvella::testing
