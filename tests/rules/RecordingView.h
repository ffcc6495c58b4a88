// A game view that records what the rules report, for the rules' tests.
#pragma once

#include "MatchScreen.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvella::testing {

// The short name of a look or a cue in the view's log: "free", "water",
// "hit", "answered"; "hit", "miss", "right".
std::string nameOf(CellLook look);
std::string nameOf(Cue cue);

// A view that keeps what the class would see as plain fields and writes
// every step of the match shown, and every report, into `calls`, in order,
// as one short line each:
//   "move 2", "match ended", "again on", "cell 5 hit", "cue miss",
//   "question Вопрос 7 | 7.1 | 7.2 | 7.3", "question cleared", "unfilled 7",
//   "bank missing", "variants on", "uncheck", "points 1 3",
//   "statistics 20 3 1 0", "refresh 20 3 2 0", "hint answer first <board>",
//   "hint match over <board>", "hint choose answer", "hint open bank first",
//   "error <text>".
// `checked` stands for the user's choice, which the tests pass to btnBombClick.
class RecordingView : public MatchScreen {
public:
    RecordingView();

    // A look or cue of this name ("cell hit", "cue miss") throws MediaError from now on.
    void failOn(const std::string& name) { failing_.insert(name); }
    // The question throws an error that is no MediaError, as an unforeseen
    // fault would.
    bool questionBreaks = false;
    static std::string failureMessage(const std::string& name);

    void moveGoesTo(Player player) override;
    void matchEnded() override;
    void newMatchOffered(bool offered) override;
    void cellShows(BoardCell cell, CellLook look) override;
    void cueSounds(Cue cue) override;
    void questionShown(const ShownQuestion& question) override;
    void questionCleared() override;
    void unfilledQuestionHit(int question) override;
    void bankMissing() override;
    void variantsOpen(bool open) override;
    void choiceCleared() override;
    void pointsChanged(Player side, int points) override;
    // Kept apart from `calls`: "right <text>" or "wrong <text>".
    void answerJudged(bool right, const std::string& rightVariant) override
    {
        answerResults.push_back((right ? "right " : "wrong ") + rightVariant);
    }
    void showStatistics(const Statistics& statistics) override;
    void refreshStatistics(const Statistics& statistics) override;
    void showHint(Hint hint, int clickedBoard) override;
    void reportError(const ErrorReport& report) override;

    // What the class sees, as the window starts it.
    std::optional<Player> mover = Player::One; // none once the match ended
    // The question on screen; none while cleared, unfilled or before a bank.
    std::optional<ShownQuestion> question;
    // "cleared", "unfilled N", "bank missing" or the question's text; a
    // screen is built with an empty line.
    std::string questionLine = "cleared";
    bool variantsEnabled = false;
    int checked = 0; // the user's choice; choiceCleared clears it
    std::array<int, 3> points{}; // by player 1..2
    bool againOffered = false;
    std::array<CellLook, 201> look{}; // by cell number
    std::vector<std::string> errors;        // the texts
    std::vector<std::string> errorDetails; // and their details
    std::vector<std::string> answerResults;

    std::vector<std::string> calls;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
    void failIfAsked(const std::string& name) const;

    std::set<std::string> failing_;
};

} // namespace tarvella::testing
