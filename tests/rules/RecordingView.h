// A game view that records what the rules show, for the rules' tests.
#pragma once

#include "GameView.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace tarvella::testing {

// A GameView that keeps the screen as plain fields and writes every change,
// picture and sound into `calls`, in order, as one short line each:
//   "moveLabel 1 on", "board 2 off", "question <text>", "caption 1 <text>",
//   "variant 3 off", "points 1 <caption>", "again on", "picture 5 ship.bmp",
//   "sound BLAM.wav", "statistics 20 3 1 0", "refresh 20 3 2 0", "uncheck",
//   "hint answer first <board>", "hint match over <board>", "hint choose answer",
//   "hint open bank first", "match over on", "error <text>".
// `checked` stands for the user's choice, which the tests pass to btnBombClick.
class RecordingView : public GameView {
public:
    RecordingView();

    // A picture or sound of this file name throws MediaError from now on.
    void failOn(const std::string& fileName) { failing_.insert(fileName); }
    // The question line throws an error that is no MediaError, as an
    // unforeseen fault would.
    bool questionLineBreaks = false;
    static std::string failureMessage(const std::string& fileName);

    void setMoveLabelVisible(int player, bool visible) override;
    void setBoardEnabled(int board, bool enabled) override;
    void setQuestionLine(const std::string& text) override;
    void setVariantCaption(int variant, const std::string& caption) override;
    void setVariantEnabled(int variant, bool enabled) override;
    void uncheckVariants() override;
    void setPointsCaption(int player, const std::string& caption) override;
    void setAgainVisible(bool visible) override;
    void ShowCellPicture(int cell, const std::string& fileName) override;
    void PlaySoundCue(const std::string& fileName) override;
    void showStatistics(const Statistics& statistics) override;
    void refreshStatistics(const Statistics& statistics) override;
    void showHint(Hint hint, int clickedBoard) override;
    void setMatchOver(bool over) override;
    void reportError(const ErrorReport& report) override;
    // Kept apart from `calls`: "right <text>" or "wrong <text>".
    void showAnswerResult(bool right, const std::string& rightVariant) override
    {
        answerResults.push_back((right ? "right " : "wrong ") + rightVariant);
    }

    // The screen as the form starts it.
    std::array<bool, 3> moveLabel{false, true, false};
    std::array<bool, 3> board{false, true, false};
    std::string questionLine;
    std::array<std::string, 4> variantCaption{"", "Вариант 1", "Вариант 2", "Вариант 3"};
    std::array<bool, 4> variantEnabled{false, false, false, false};
    int checked = 0; // the user's choice; uncheckVariants clears it
    std::array<std::string, 3> pointsCaption{"", "Набрано очков: 0", "Набрано очков: 0"};
    bool againVisible = false;
    bool matchOver = false;
    std::array<std::string, 201> picture{}; // by cell number; "" is no picture
    std::vector<std::string> errors;        // the texts
    std::vector<std::string> errorDetails; // and their details
    std::vector<std::string> answerResults;

    std::vector<std::string> calls;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
    void failIfAsked(const std::string& fileName) const;

    std::set<std::string> failing_;
};

} // namespace tarvella::testing
