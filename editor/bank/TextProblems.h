// What is wrong with a bank's texts and right variants: empty, too long for a field, or with characters code page 1251 lacks.
#pragma once

#include "QuestionBank.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Which of a question's four texts.
enum class TextField { Question, Variant1, Variant2, Variant3 };

// What a save would do to one text.
struct TextCheck {
    std::size_t length = 0;   // characters, as the file counts them
    bool tooLong = false;     // over 70: the file keeps the first 70
    std::string unencodable;  // each character 1251 lacks, once, in order: each becomes "?"
    bool blank = false;       // nothing but spaces and tabs: saved as typed, yet nothing to read

    // Saved as typed; a blank text is, too.
    bool fine() const { return !tooLong && unencodable.empty(); }
};

TextCheck checkText(std::string_view utf8);

struct TextProblem {
    int number = 0; // question 1..40
    TextField field = TextField::Question;
    TextCheck check;
};

// Every text of the bank that a save would change, in question order and,
// within a question, question text first.
std::vector<TextProblem> findTextProblems(const qb::QuestionBank& bank);

// 1, 2 or 3; any other number checks no radio button and is counted nowhere.
bool hasRightVariant(const qb::Question& question);

// "текст вопроса", "вариант 2"
std::string fieldName(TextField field);

// What will happen to the text, one sentence without the question number:
// "75 знаков, в файл попадут первые 70" and/or the characters that become "?".
// Empty for a text that is saved as typed.
std::string describeCheck(const TextCheck& check);

// The characters of the bank that code page 1251 lacks and that have an
// obvious stand-in, each once, one a line: "«−» → «-»". Empty when none.
std::string listSubstitutes(const qb::QuestionBank& bank);

// The bank with every such character replaced by its stand-in.
qb::QuestionBank withSubstitutes(const qb::QuestionBank& bank);

// One line of the list shown before saving: "Вопрос 3, вариант 2: …".
std::string describeProblem(const TextProblem& problem);

// The list shown before saving, one problem a line; a long list ends with
// how many more there are, so the box stays on the screen.
std::string listProblems(const std::vector<TextProblem>& problems);

} // namespace editor
