// What the rules report to the main window: what happened in the match, for it to show and play.
#pragma once

#include "CellLook.h"
#include "CellNumbers.h"
#include "MediaError.h"
#include "Player.h"

#include <array>
#include <string>

namespace tarvella {

// A short word to the players where they look: a board clicked while a
// question waits, before any bank is loaded or once the match is over (over
// the board clicked), "Стрелять" with no variant checked (by that button).
enum class Hint { AnswerFirst, ChooseAnswer, OpenBankFirst, MatchOver };

// The three sounds of a match.
enum class Cue { Hit, Miss, RightAnswer };

// A question as the class reads it: its text and its variants' texts.
struct ShownQuestion {
    std::string text;
    std::array<std::string, qb::kVariantCount> variants;
    bool operator==(const ShownQuestion&) const = default;
};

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

    // The move is the player's now: theirs is the board to shoot at.
    virtual void moveGoesTo(Player player) = 0;
    // The last ship cell is hit: no board is to move any more.
    virtual void matchEnded() = 0;
    // Whether a new match is offered ("Снова").
    virtual void newMatchOffered(bool offered) = 0;

    // A cell shows the class something new. May throw MediaError; the cell
    // then shows what it showed before.
    virtual void cellShows(BoardCell cell, CellLook look) = 0;
    // May throw MediaError.
    virtual void cueSounds(Cue cue) = 0;

    // A question to answer is on screen, its variants under it.
    virtual void questionShown(const ShownQuestion& question) = 0;
    // No question on screen: an empty line, the variants' own captions.
    virtual void questionCleared() = 0;
    // A hit's question the bank left unfilled: it says so in the question's place.
    virtual void unfilledQuestionHit(int question) = 0;
    // No bank yet: the question line says how to get one.
    virtual void bankMissing() = 0;
    // Whether a variant may be chosen now.
    virtual void variantsOpen(bool open) = 0;
    // The choice being made is dropped: no variant is checked.
    virtual void choiceCleared() = 0;

    // A side's points are now this.
    virtual void pointsChanged(Player side, int points) = 0;
    // Once "Стрелять" is judged, after its own steps: right or wrong, and the
    // right variant's text ("" when the bank names none).
    virtual void answerJudged(bool /*right*/, const std::string& /*rightVariant*/) {}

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
