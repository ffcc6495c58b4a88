// Finding the empty texts and missing right variants of a bank and naming them by groups of questions.
#include "UnfinishedQuestions.h"

#include "TextProblems.h"

#include <array>

namespace editor {

std::vector<QuestionGap> findGaps(const qb::QuestionBank& bank)
{
    std::vector<QuestionGap> gaps;
    for (int number = 1; number <= qb::kQuestionCount; ++number) {
        const qb::Question& question = bank[number];
        // texts, blank and textKinds share one index: position 0 is the question text and
        // positions 1 to 3 are the variants. Reordering one of them means reordering the others,
        // or gaps get the wrong kind.
        const std::array<const std::string*, 4> texts{&question.QuestionText, &question.Variant1,
                                                      &question.Variant2, &question.Variant3};
        std::array<bool, 4> blank{};
        for (std::size_t i = 0; i < texts.size(); ++i)
            blank[i] = checkText(*texts[i]).blank;
        // Skipping the rest keeps an untouched question from producing four text gaps and perhaps
        // a right-variant gap as well. The right variant is not looked at here, even if one is
        // marked.
        if (blank == std::array<bool, 4>{true, true, true, true}) {
            gaps.push_back({number, GapKind::EmptyQuestion});
            continue;
        }
        const GapKind textKinds[] = {GapKind::NoQuestionText, GapKind::EmptyVariant1, GapKind::EmptyVariant2,
                                     GapKind::EmptyVariant3};
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (blank[i])
                gaps.push_back({number, textKinds[i]});
        if (!hasRightVariant(question))
            gaps.push_back({number, GapKind::NoRightVariant});
    }
    return gaps;
}

std::string numberRanges(const std::vector<int>& ascending)
{
    std::string text;
    for (std::size_t i = 0; i < ascending.size();) {
        // last moves to the end of the run that starts at i. For 1, 4, 6, 7, 8 the runs are 1, 4
        // and 6 to 8, giving "1, 4, 6–8"; for 3, 4 the pair branch gives "3, 4".
        std::size_t last = i;
        while (last + 1 < ascending.size() && ascending[last + 1] == ascending[last] + 1)
            ++last;
        if (!text.empty())
            text += ", ";
        text += std::to_string(ascending[i]);
        // Two in a row read better as a pair than as a run.
        if (last == i + 1) {
            text += ", ";
            text += std::to_string(ascending[last]);
        } else if (last > i + 1) {
            text += "–";
            text += std::to_string(ascending[last]);
        }
        // last is at least i, so each round moves forward and the loop ends.
        i = last + 1;
    }
    return text;
}

std::string listGaps(const std::vector<QuestionGap>& gaps)
{
    // The order of this table is the order of the lines. A kind without an entry would vanish from
    // the list, so a new GapKind needs a row here.
    const std::pair<GapKind, const char*> kinds[] = {
        {GapKind::EmptyQuestion, "пустые вопросы"},       {GapKind::NoQuestionText, "нет текста вопроса"},
        {GapKind::EmptyVariant1, "пустой вариант 1"},     {GapKind::EmptyVariant2, "пустой вариант 2"},
        {GapKind::EmptyVariant3, "пустой вариант 3"},     {GapKind::NoRightVariant, "не отмечен верный вариант"},
    };
    std::string text;
    for (const auto& [kind, name] : kinds) {
        std::vector<int> numbers;
        // Filtering keeps the order of gaps, and numberRanges relies on ascending numbers to see
        // runs. The result of findGaps meets this, with each kind at most once per question.
        for (const QuestionGap& gap : gaps)
            if (gap.kind == kind)
                numbers.push_back(gap.number);
        // A kind without questions gets no line, so an empty gaps vector gives an empty string.
        if (numbers.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += name;
        text += ": ";
        text += numberRanges(numbers);
    }
    return text;
}

} // namespace editor
