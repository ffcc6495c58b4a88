// What a teacher checks in a bank beyond empty texts: a question asked twice, a variant given twice, right answers easy to guess.
#pragma once

#include "QuestionBank.h"

#include <string>
#include <vector>

namespace editor {

// The same text twice, up to case and blanks: "вопрос тот же, что 5",
// "варианты 1 и 3 одинаковы". Empty for a question without such a fault.
std::vector<std::string> repeatRemarks(const qb::QuestionBank& bank, int number);

// Every repeat of the bank, one a line: "Вопрос 7: вопрос тот же, что 5."
std::vector<std::string> listRepeats(const qb::QuestionBank& bank);

// A spread of right answers that the players could guess: one variant right
// in more than half of a player's questions, or one player's count of a
// variant far from the other's (told only where each half is fair in
// itself). One sentence each, without a full stop.
// A half with fewer than kSpreadFrom marked questions is not judged yet.
inline constexpr int kSpreadFrom = 6;
inline constexpr int kSpreadApart = 5;
std::vector<std::string> spreadWarnings(const qb::QuestionBank& bank);

} // namespace editor
