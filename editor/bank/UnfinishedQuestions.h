// Questions the game cannot play fairly: empty texts and no right variant, grouped for the list before saving.
#pragma once

#include "QuestionBank.h"

#include <string>
#include <vector>

namespace editor {

// What is missing from one question, in the order the list names them.
enum class GapKind { EmptyQuestion, NoQuestionText, EmptyVariant1, EmptyVariant2, EmptyVariant3, NoRightVariant };

struct QuestionGap {
    int number = 0; // question 1..40
    GapKind kind = GapKind::EmptyQuestion;
};

// Every gap of the bank, in question order. A question whose four texts are
// all blank is one EmptyQuestion and nothing more; a right-variant number
// other than 1..3 counts as none.
std::vector<QuestionGap> findGaps(const qb::QuestionBank& bank);

// Ascending question numbers as runs: "3–40", "1, 4, 6–8".
std::string numberRanges(const std::vector<int>& ascending);

// One line a kind, in kind order: "пустые вопросы: 3–40".
std::string listGaps(const std::vector<QuestionGap>& gaps);

} // namespace editor
