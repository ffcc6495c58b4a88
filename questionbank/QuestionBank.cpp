// Converts a bank for the game and counts its right variants per half.
#include "QuestionBank.h"

namespace qb {

GameQuestionBank toGameBank(const QuestionBank& bank)
{
    GameQuestionBank game;
    for (int n = 1; n <= kQuestionCount; ++n) {
        const Question& from = bank[n];
        GameQuestion& to = game[n];
        to.QuestionText = from.QuestionText;
        to.Variant1 = from.Variant1;
        to.Variant2 = from.Variant2;
        to.Variant3 = from.Variant3;
        // The game looks at the least significant byte alone.
        to.RightVariant = static_cast<std::uint8_t>(static_cast<std::uint32_t>(from.RightVariant) & 0xFFu);
    }
    return game;
}

RightVariantCounts countRightVariants(const QuestionBank& bank)
{
    RightVariantCounts counts{};
    for (int number = 1; number <= kQuestionCount; ++number) {
        const std::int32_t right = bank[number].RightVariant;
        if (isRightVariant(right))
            ++counts[static_cast<std::size_t>(right - 1)][number <= kQuestionCount / 2 ? 0 : 1];
    }
    return counts;
}

} // namespace qb
