// The editor's state: the 40 questions, the one on screen and the right-variant counters.
#pragma once

#include "QuestionBank.h"

#include <array>
#include <cstdint>
#include <string>

namespace editor {

inline constexpr const char* kTitleText = "Редактор вопросов для игры \"Тарвелла\"";

// What the window shows of one question: the four texts and the checked
// radio button (1..3, or 0 when none is checked).
struct ScreenQuestion {
    std::string QuestionText;
    std::string Variant1;
    std::string Variant2;
    std::string Variant3;
    int CheckedVariant = 0;
};

// The editor's state for one run: the 40 questions, the question on screen
// and the counters of right variants per half of the bank. No widgets here;
// the main window copies between this and its controls.
class EditorStore {
public:
    qb::QuestionBank QuestionBank;
    std::int32_t CurrentNumber = 1;
    qb::RightVariantCounts VariantCounters{};
    std::string TitleText = kTitleText;

    // Screen to store at CurrentNumber. Texts are kept whole; with no radio
    // button checked the stored right variant keeps its value.
    void CommitQuestion(const ScreenQuestion& screen);

    // The radio button that showing the current question checks: 1..3, or 0
    // for any other stored number, which checks none.
    int RadioToCheck() const;

    // One step with the clamp 1..40.
    void NextQuestion();
    void PreviousQuestion();

    void UpdateCounters();
    // "a/b": questions 1..20 and 21..40 whose right variant is this one.
    std::string CounterText(int variant) const;

    // Empties the four texts of the current question; its right variant stays.
    void ClearCurrentQuestion();
    // Everything empty and 0, question 1, counters 0.
    void ClearAllQuestions();

    const qb::Question& Current() const { return QuestionBank[CurrentNumber]; }
};

} // namespace editor
