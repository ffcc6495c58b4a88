// Finding repeated questions and variants and a lopsided spread of right answers.
#include "BankChecks.h"

#include "TextProblems.h"

#include <QString>

#include <array>
#include <cstdlib>

namespace editor {

namespace {

// Two texts are the same question or answer when only case and blanks differ.
QString comparable(const std::string& text)
{
    return QString::fromStdString(text).simplified().toCaseFolded();
}

// Index 0 holds variant 1, so remarks add 1 to an index before showing it. Going through
// comparable() gives variants the same idea of sameness as question texts: " Paris" and "PARIS"
// match.
std::array<QString, 3> variants(const qb::Question& question)
{
    return {comparable(question.Variant1), comparable(question.Variant2), comparable(question.Variant3)};
}

} // namespace

std::vector<std::string> repeatRemarks(const qb::QuestionBank& bank, int number)
{
    std::vector<std::string> remarks;
    const qb::Question& question = bank[number];
    const QString text = comparable(question.QuestionText);
    // Blank texts all reduce to an empty string, so without this test two unfilled questions would
    // be reported as repeats of each other.
    if (!text.isEmpty()) {
        for (int other = 1; other <= qb::kQuestionCount; ++other) {
            // The search starts at question 1 and stops at the first match, so a question names at
            // most one twin. With the same text in 2, 5 and 9, question 2 names 5, while 5 and 9
            // both name 2.
            if (other != number && comparable(bank[other].QuestionText) == text) {
                remarks.push_back("вопрос тот же, что " + std::to_string(other));
                break;
            }
        }
    }
    const std::array<QString, 3> texts = variants(question);
    for (int a = 0; a < 3; ++a) {
        // Starting b after a visits each pair once: 1 and 2, 1 and 3, 2 and 3. Three equal
        // variants therefore give three remarks, and blank ones give none.
        for (int b = a + 1; b < 3; ++b) {
            if (!texts[a].isEmpty() && texts[a] == texts[b])
                remarks.push_back("варианты " + std::to_string(a + 1) + " и " + std::to_string(b + 1) + " одинаковы");
        }
    }
    return remarks;
}

std::vector<std::string> listRepeats(const qb::QuestionBank& bank)
{
    std::vector<std::string> lines;
    for (int number = 1; number <= qb::kQuestionCount; ++number) {
        for (const std::string& remark : repeatRemarks(bank, number))
            lines.push_back("Вопрос " + std::to_string(number) + ": " + remark + ".");
    }
    return lines;
}

std::vector<std::string> spreadWarnings(const qb::QuestionBank& bank)
{
    const qb::RightVariantCounts counts = qb::countRightVariants(bank);
    std::array<int, 2> marked{};
    // counts is indexed by variant first and player second, so adding up the variants gives how
    // many questions of each player's half have a valid right variant. That sum, not the size of
    // the half, is the base for "more than half" below.
    for (const auto& perVariant : counts) {
        marked[0] += perVariant[0];
        marked[1] += perVariant[1];
    }
    std::vector<std::string> warnings;
    for (std::size_t player = 0; player < 2; ++player) {
        if (marked[player] < kSpreadFrom)
            continue;
        for (std::size_t variant = 0; variant < counts.size(); ++variant) {
            const int count = counts[variant][player];
            // Doubling the count avoids the rounding of an integer division. Exactly half passes:
            // 5 of 10 gives 10 > 10, false, while 6 of 10 gives 12 > 10 and a warning. Since two
            // variants cannot both exceed half, a player gets at most one such line.
            if (2 * count > marked[player])
                warnings.push_back("у игрока " + std::to_string(player + 1) + " верный ответ — вариант "
                                   + std::to_string(variant + 1) + " в " + std::to_string(count) + " вопросах из "
                                   + std::to_string(marked[player]) + ": его легко угадать");
        }
    }
    // Two halves each fair in itself may still differ; a lopsided half says enough.
    if (warnings.empty() && marked[0] >= kSpreadFrom && marked[1] >= kSpreadFrom) {
        for (std::size_t variant = 0; variant < counts.size(); ++variant) {
            const int first = counts[variant][0];
            const int second = counts[variant][1];
            // The distance counts in either direction: 8 against 3 differs by 5 and is told, 7
            // against 3 is not.
            if (std::abs(first - second) >= kSpreadApart)
                warnings.push_back("вариант " + std::to_string(variant + 1) + " верный у игрока 1 в "
                                   + std::to_string(first) + " вопросах, у игрока 2 — в " + std::to_string(second)
                                   + ": игрокам достались разные подсказки");
        }
    }
    return warnings;
}

} // namespace editor
