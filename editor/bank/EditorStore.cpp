// The editor's question state: storing the screen, moving between questions, counters.
#include "EditorStore.h"

#include <algorithm>

namespace editor {

void EditorStore::CommitQuestion(const ScreenQuestion& screen)
{
    // The texts go to whichever question CurrentNumber names at this moment, so a caller has to
    // commit the screen before moving; after a move the same call would overwrite the neighbour.
    qb::Question& question = QuestionBank[CurrentNumber];
    question.QuestionText = screen.QuestionText;
    question.Variant1 = screen.Variant1;
    question.Variant2 = screen.Variant2;
    question.Variant3 = screen.Variant3;
    if (qb::isRightVariant(screen.CheckedVariant))
        question.RightVariant = screen.CheckedVariant;
}

int EditorStore::RadioToCheck() const
{
    const std::int32_t right = Current().RightVariant;
    return qb::isRightVariant(right) ? right : 0;
}

void EditorStore::NextQuestion()
{
    CurrentNumber = std::min(CurrentNumber + 1, qb::kQuestionCount);
}

void EditorStore::PreviousQuestion()
{
    CurrentNumber = std::max(CurrentNumber - 1, 1);
}

void EditorStore::UpdateCounters()
{
    // Counted afresh from the whole bank, not adjusted step by step, so the counters lag behind a
    // commit until this runs.
    VariantCounters = qb::countRightVariants(QuestionBank);
}

std::string EditorStore::CounterText(int variant) const
{
    // Variants are numbered from 1 and rows from 0, so variant 3 reads row 2.
    const auto& counts = VariantCounters.at(static_cast<std::size_t>(variant - 1));
    return std::to_string(counts[0]) + "/" + std::to_string(counts[1]);
}

void EditorStore::ClearCurrentQuestion()
{
    qb::Question& question = QuestionBank[CurrentNumber];
    // Taken out first because the next assignment resets the whole question. As the right variant
    // survives, the counters stay correct without a recount.
    const std::int32_t right = question.RightVariant;
    question = qb::Question{};
    question.RightVariant = right;
}

void EditorStore::ClearAllQuestions()
{
    QuestionBank = qb::QuestionBank{};
    CurrentNumber = 1;
    VariantCounters = {};
}

} // namespace editor
