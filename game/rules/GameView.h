// What the rules report to the main window: the match to show, and what happens in order during play.
#pragma once

#include "MatchState.h"
#include "MediaError.h"
#include "Player.h"

#include <string>

namespace tarvella {

class MediaFailures;

// A short word to the players where they look: a board clicked while a
// question waits, before any bank is loaded or once the match is over (over
// the board clicked), "Стрелять" with no variant checked (by that button).
enum class Hint { AnswerFirst, ChooseAnswer, OpenBankFirst, MatchOver };

// The three sounds of a match.
enum class Cue { Hit, Miss, RightAnswer };

struct Statistics {
    int hits1 = 0;   // 20 - ShipCellsLeft1
    int hits2 = 0;   // 20 - ShipCellsLeft2
    int points1 = 0;
    int points2 = 0;
};

// Where the rules tell what happened. The window decides how it looks and
// sounds: which labels, pictures, captions and files stand for it. The rules
// keep the match in MatchState and never ask the view about it.
class GameView {
public:
    virtual ~GameView() = default;

    // The match as it stands now; the view shows what differs from what it
    // showed last. A picture that fails goes to failures, the cell showing
    // what it showed before; any other failure is thrown.
    virtual void showMatch(const MatchState& state, MediaFailures& failures) = 0;
    // The whole match again, whatever the view showed before: a match put
    // back from a kept file.
    virtual void showWholeMatch(const MatchState& state, MediaFailures& failures) = 0;

    // May throw MediaError.
    virtual void cueSounds(Cue cue) = 0;
    // Once "Стрелять" is judged, after its own steps: right or wrong, and the
    // right variant's text ("" when the bank names none).
    virtual void answerJudged(bool /*right*/, const std::string& /*rightVariant*/) {}
    // The answer's time ran out: judged wrong, and the right variant's text.
    virtual void answerTimedOut(const std::string& /*rightVariant*/) {}

    virtual void showStatistics(const Statistics& statistics) = 0;
    // New figures for the statistics window without showing it: it shows them
    // at once if it is open, and "Счёт" shows them later anyway.
    virtual void refreshStatistics(const Statistics& statistics) = 0;

    // board: the board clicked (1 or 2), 0 for a hint that belongs to none.
    virtual void showHint(Hint /*hint*/, int /*board*/) {}

    // One error box; its text and details come without their final full
    // stops. Several failures of one rule come as one report, one a line,
    // each line but the last already ending in a full stop.
    virtual void reportError(const ErrorReport& report) = 0;
};

} // namespace tarvella
