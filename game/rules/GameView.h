// What the rules show and play on the main window: the view interface.
#pragma once

#include "MediaError.h"

#include <string>

namespace tarvella {

// A short word to the players where they look: a board clicked while a
// question waits, before any bank is loaded or once the match is over (over
// the board clicked), "Стрелять" with no variant checked (by that button).
enum class Hint { AnswerFirst, ChooseAnswer, OpenBankFirst, MatchOver };

struct Statistics {
    int hits1 = 0;   // 20 - ShipCellsLeft1
    int hits2 = 0;   // 20 - ShipCellsLeft2
    int points1 = 0;
    int points2 = 0;
};

// What the game rules change on the main window and play. Players, boards and
// variants count from 1; cells are 1..200 (101..200 are the right board).
class GameView {
public:
    virtual ~GameView() = default;

    // Whose move it is, as MatchState holds it: lblHod1/lblHod2 and the boards' GroupBox1.
    virtual void setMoveLabelVisible(int player, bool visible) = 0;
    virtual void setBoardEnabled(int board, bool enabled) = 0;

    virtual void setQuestionLine(const std::string& text) = 0;                  // EditQ
    virtual void setVariantCaption(int variant, const std::string& caption) = 0; // RB1..RB3
    virtual void setVariantEnabled(int variant, bool enabled) = 0;
    virtual void uncheckVariants() = 0;

    virtual void setPointsCaption(int player, const std::string& caption) = 0; // lblPoints1/2
    virtual void setAgainVisible(bool visible) = 0;                            // btnAgain
    // "Игра окончена" in place of the move labels, while no board is to move.
    virtual void setMatchOver(bool /*over*/) {}

    // Both may throw MediaError; a failed picture leaves the button as it was.
    virtual void ShowCellPicture(int cell, const std::string& fileName) = 0;
    virtual void PlaySoundCue(const std::string& fileName) = 0;

    virtual void showStatistics(const Statistics& statistics) = 0;
    // New figures for the statistics window without showing it: it shows them
    // at once if it is open, and "Счёт" shows them later anyway.
    virtual void refreshStatistics(const Statistics& statistics) = 0;

    // Once "Стрелять" is judged, after its own steps: right or wrong, and the right
    // variant's text ("" when the bank names none). It only shows.
    virtual void showAnswerResult(bool /*right*/, const std::string& /*rightVariant*/) {}
    // board: the board clicked (1 or 2), 0 for a hint that belongs to none.
    virtual void showHint(Hint /*hint*/, int /*board*/) {}

    // One error box; its text and details come without their final full
    // stops. Several failures of one rule come as one report, one a line,
    // each line but the last already ending in a full stop.
    virtual void reportError(const ErrorReport& report) = 0;
};

} // namespace tarvella
