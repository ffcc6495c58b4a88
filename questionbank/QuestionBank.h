// The 40 questions of a bank as the editor and the game keep them.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qb {

inline constexpr int kQuestionCount = 40;

// Every question offers this many answer variants, numbered from 1.
inline constexpr int kVariantCount = 3;

// Whether a stored right-variant number names one of the variants; any
// other number, 0 included, means no right answer was chosen.
constexpr bool isRightVariant(std::int64_t number)
{
    return number >= 1 && number <= kVariantCount;
}

// One question with its three answer variants. Texts are UTF-8 in memory;
// they are cut to 70 bytes of code page 1251 only when written to a file.
template <typename RightVariantT>
struct BasicQuestion {
    std::string QuestionText;
    std::string Variant1;
    std::string Variant2;
    std::string Variant3;
    RightVariantT RightVariant = 0;

    bool operator==(const BasicQuestion&) const = default;
};

// The text of variant 1..kVariantCount of a question; none for any other number.
template <typename RightVariantT>
std::string variantText(const BasicQuestion<RightVariantT>& question, std::int64_t variant)
{
    switch (variant) {
    case 1:
        return question.Variant1;
    case 2:
        return question.Variant2;
    case 3:
        return question.Variant3;
    default:
        return {};
    }
}

// 40 questions indexed by question number 1..40.
template <typename RightVariantT>
class BasicQuestionBank {
public:
    using Question = BasicQuestion<RightVariantT>;

    Question& operator[](int number) { return questions_.at(index(number)); }
    const Question& operator[](int number) const { return questions_.at(index(number)); }

    bool operator==(const BasicQuestionBank&) const = default;

private:
    static std::size_t index(int number)
    {
        if (number < 1 || number > kQuestionCount)
            throw std::out_of_range("question number out of 1..40");
        return static_cast<std::size_t>(number - 1);
    }

    std::array<Question, kQuestionCount> questions_{};
};

// The editor keeps the whole signed 32-bit number of a record.
using Question = BasicQuestion<std::int32_t>;
using QuestionBank = BasicQuestionBank<std::int32_t>;

// The game keeps only the least significant byte of that number.
using GameQuestion = BasicQuestion<std::uint8_t>;
using GameQuestionBank = BasicQuestionBank<std::uint8_t>;

GameQuestionBank toGameBank(const QuestionBank& bank);

// [variant - 1][0] counts questions 1..20 whose right variant is that one,
// [variant - 1][1] questions 21..40; any other number is counted nowhere.
using RightVariantCounts = std::array<std::array<std::int32_t, 2>, kVariantCount>;
RightVariantCounts countRightVariants(const QuestionBank& bank);

} // namespace qb
