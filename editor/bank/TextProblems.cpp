// Finding and wording the texts that a save would cut or write with "?".
#include "TextProblems.h"

#include "Cp1251.h"
#include "Cp1251Substitutes.h"
#include "QuestionRecord.h"
#include "Utf8.h"

#include <algorithm>

namespace editor {

namespace {

// Limits the lines of listProblems, not the problems found: findTextProblems still returns them
// all.
constexpr std::size_t kProblemsListed = 20;

// "«−» → «-», «π» → «пи»" for the characters of text that have a stand-in.
std::string substitutesOf(std::string_view characters, const char* separator)
{
    std::string text;
    qb::Utf8Reader reader(characters);
    while (!reader.atEnd()) {
        // The position before and after next() brackets one character, so its original bytes can
        // be copied out of the input without encoding it again.
        const std::size_t start = reader.position();
        const auto character = reader.next();
        const std::string_view substitute = character ? qb::cp1251Substitute(*character) : std::string_view();
        if (substitute.empty())
            continue;
        if (!text.empty())
            text += separator;
        text += "«";
        text += characters.substr(start, reader.position() - start);
        text += "» → «";
        text += substitute;
        text += "»";
    }
    return text;
}

// Calls each with the four texts of every question, question text first, in ascending question
// order. That order decides the order in which listSubstitutes meets the characters.
template <typename Each> void forEachText(const qb::QuestionBank& bank, Each each)
{
    for (int number = 1; number <= qb::kQuestionCount; ++number) {
        const qb::Question& question = bank[number];
        for (const std::string* text : {&question.QuestionText, &question.Variant1, &question.Variant2, &question.Variant3})
            each(*text);
    }
}

} // namespace

std::string listSubstitutes(const qb::QuestionBank& bank)
{
    // Collects the characters over the whole bank, each once, although checkText removes repeats
    // within a single text only. The search compares whole UTF-8 sequences, so a character is not
    // mistaken for part of another well-formed one.
    std::string unfit;
    forEachText(bank, [&](const std::string& text) {
        const TextCheck check = checkText(text);
        qb::Utf8Reader reader(check.unencodable);
        while (!reader.atEnd()) {
            const std::size_t start = reader.position();
            reader.next();
            const std::string_view character = std::string_view(check.unencodable).substr(start, reader.position() - start);
            if (unfit.find(character) == std::string::npos)
                unfit += character;
        }
    });
    return substitutesOf(unfit, "\n");
}

qb::QuestionBank withSubstitutes(const qb::QuestionBank& bank)
{
    // Works on a copy, leaving the caller's bank as it was. The pointers in the loop below refer
    // to the copy's texts, so assigning through them changes the result directly.
    qb::QuestionBank out = bank;
    for (int number = 1; number <= qb::kQuestionCount; ++number) {
        qb::Question& question = out[number];
        for (std::string* text : {&question.QuestionText, &question.Variant1, &question.Variant2, &question.Variant3})
            *text = qb::withCp1251Substitutes(*text);
    }
    return out;
}

TextCheck checkText(std::string_view utf8)
{
    TextCheck check;
    // The file's own encoder decides: one byte per character, "?" for the rest.
    check.length = qb::encodeCp1251(utf8).size();
    // A text of exactly kTextCapacity characters still fits. The comparison uses the encoded size
    // because UTF-8 takes two bytes for a Cyrillic letter: "Да" is 4 bytes here but has length 2.
    check.tooLong = check.length > qb::kTextCapacity;
    qb::Utf8Reader reader(utf8);
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        reader.next();
        const std::string_view character = utf8.substr(start, reader.position() - start);
        // The search in what was already collected keeps each character once, in order of first
        // appearance: "π−π" yields "π−".
        if (!qb::fitsCp1251(character) && check.unencodable.find(character) == std::string::npos)
            check.unencodable += character;
    }
    // all_of is true for an empty range, so an empty text counts as blank too. Other whitespace,
    // such as a line break, makes a text not blank.
    check.blank = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c == ' ' || c == '\t'; });
    return check;
}

bool hasRightVariant(const qb::Question& question)
{
    return qb::isRightVariant(question.RightVariant);
}

std::vector<TextProblem> findTextProblems(const qb::QuestionBank& bank)
{
    std::vector<TextProblem> problems;
    for (int number = 1; number <= qb::kQuestionCount; ++number) {
        const qb::Question& question = bank[number];
        // The pairs hold references, so the texts are not copied while being checked. The order of
        // this array is the order of the problems within a question.
        const std::pair<TextField, const std::string&> texts[] = {{TextField::Question, question.QuestionText},
                                                                   {TextField::Variant1, question.Variant1},
                                                                   {TextField::Variant2, question.Variant2},
                                                                   {TextField::Variant3, question.Variant3}};
        for (const auto& [field, text] : texts) {
            // fine() ignores blank, so an empty text is no problem here; findGaps reports those.
            // The check is stored with the problem so that describeCheck need not examine the text
            // again.
            if (const TextCheck check = checkText(text); !check.fine())
                problems.push_back({number, field, check});
        }
    }
    return problems;
}

std::string fieldName(TextField field)
{
    // There is no default branch, which lets a compiler warn when a new TextField has no name
    // here. The empty string after the switch covers a value outside the enumeration.
    switch (field) {
    case TextField::Question:
        return "текст вопроса";
    case TextField::Variant1:
        return "вариант 1";
    case TextField::Variant2:
        return "вариант 2";
    case TextField::Variant3:
        return "вариант 3";
    }
    return {};
}

std::string describeCheck(const TextCheck& check)
{
    std::string text;
    if (check.tooLong)
        text = std::to_string(check.length) + " знаков, в файл попадут только первые "
               + std::to_string(qb::kTextCapacity);
    // Both faults can apply to one text; the second part is then joined to the first by "; ".
    if (!check.unencodable.empty()) {
        if (!text.empty())
            text += "; ";
        text += "символов «" + check.unencodable + "» нет в кодировке Windows-1251, в файле они станут «?»";
        if (const std::string substitutes = substitutesOf(check.unencodable, ", "); !substitutes.empty())
            text += " (замените: " + substitutes + ")";
    }
    return text;
}

std::string describeProblem(const TextProblem& problem)
{
    return "Вопрос " + std::to_string(problem.number) + ", " + fieldName(problem.field) + ": "
           + describeCheck(problem.check) + ".";
}

std::string listProblems(const std::vector<TextProblem>& problems)
{
    std::string text;
    // Appended piece by piece: gcc 12 at -O2 takes "literal" + string for an overlapping copy.
    for (std::size_t i = 0; i < problems.size() && i < kProblemsListed; ++i) {
        if (i > 0)
            text += '\n';
        text += describeProblem(problems[i]);
    }
    // With 23 problems the list shows 20 and ends with "… и ещё 3"; with exactly 20 there is no
    // closing line.
    if (problems.size() > kProblemsListed) {
        text += "\n… и ещё ";
        text += std::to_string(problems.size() - kProblemsListed);
    }
    return text;
}

} // namespace editor
