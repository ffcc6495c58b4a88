// The boards' shape as data: rows, columns, row letters and the fleet, and what follows from them.
#pragma once

#include "QuestionBank.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tarvella {

// What a board and its fleet are made of. Everything else (the cell count,
// the numbering, the names «Б7», the keys, the kept file's ranges) follows.
struct BoardShape {
    int rows = 0;
    int columns = 0;
    int rowLetters = 0;   // how many row letters there are
    int shipCells = 0;    // ship cells per board: the sum of the fleet
    int longestShip = 0;
    int variants = 0;     // answer variants of a question
};

inline constexpr int kBoardRows = 10;
inline constexpr int kBoardColumns = 10;
// The rows' letters, top to bottom, in UTF-8: the tenth row is "К", the
// alphabet's "Й" is skipped.
inline constexpr std::array<std::string_view, kBoardRows> kRowLetters{"А", "Б", "В", "Г", "Д",
                                                                      "Е", "Ж", "З", "И", "К"};
// The ships of one board in the order they are placed: the same numbers
// always land on the same ships.
inline constexpr std::array<int, 10> kFleet{4, 3, 3, 2, 2, 2, 1, 1, 1, 1};

constexpr int sumOf(const std::array<int, kFleet.size()>& fleet)
{
    int sum = 0;
    for (int size : fleet)
        sum += size;
    return sum;
}

constexpr int longestOf(const std::array<int, kFleet.size()>& fleet)
{
    int longest = 0;
    for (int size : fleet)
        longest = size > longest ? size : longest;
    return longest;
}

inline constexpr BoardShape kShape{kBoardRows, kBoardColumns, static_cast<int>(kRowLetters.size()), sumOf(kFleet),
                                   longestOf(kFleet), qb::kVariantCount};

inline constexpr int kCellsPerBoard = kShape.rows * kShape.columns;
inline constexpr int kCellCount = 2 * kCellsPerBoard;
inline constexpr int kShipCellsPerBoard = kShape.shipCells;

// Whether the rules can play on a shape with a bank of this many questions
// of this many variants each: a letter for every row, a question for every
// ship cell of both boards, the variants a bank holds, a ship that fits in a
// row or a column, and cell numbers the kept file and a byte can hold.
constexpr bool rulesFit(const BoardShape& shape, int bankQuestions, int bankVariants)
{
    return shape.rows >= 1 && shape.columns >= 1 && shape.rowLetters == shape.rows
           && 2 * shape.shipCells == bankQuestions && shape.variants == bankVariants && shape.longestShip >= 1
           && (shape.longestShip <= shape.rows || shape.longestShip <= shape.columns)
           && shape.shipCells <= shape.rows * shape.columns && 2 * shape.rows * shape.columns <= 255;
}

static_assert(rulesFit(kShape, qb::kQuestionCount, qb::kVariantCount),
              "the board's shape, the fleet and the bank do not go together");

} // namespace tarvella
