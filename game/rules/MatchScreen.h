// A view that shows a whole match by its differences from what it showed last, one fixed order of steps.
#pragma once

#include "CellNumbers.h"
#include "GameView.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tarvella {

// The one way from the match to a screen: showMatch compares the match with
// what this view showed last and shows only what differs, always in the same
// order (cells, points, move, the choice dropped, the question's place, the
// variants, "Снова"); showWholeMatch shows every part anew. A screen built
// fresh shows a match not yet set up: blank cells, no points, player 1 to
// move, an empty question line, closed variants, no "Снова".
class MatchScreen : public GameView {
public:
    void showMatch(const MatchState& state, MediaFailures& failures) final;
    void showWholeMatch(const MatchState& state, MediaFailures& failures) final;

protected:
    // The steps, each shown on the screen's own controls.
    // The move is the player's now: theirs is the board to shoot at.
    virtual void moveGoesTo(Player player) = 0;
    // No board is to move any more: the match is over.
    virtual void matchEnded() = 0;
    // Whether a new match is offered ("Снова").
    virtual void newMatchOffered(bool offered) = 0;
    // A cell shows the class another look (None: the blank button it was
    // built with, after a step taken back). May throw MediaError; the cell
    // then shows what it showed before.
    virtual void cellShows(BoardCell cell, CellLook look) = 0;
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

private:
    void show(const MatchState& state, MediaFailures& failures, bool whole);

    // What the question's place shows.
    struct Place {
        QuestionPlace line = QuestionPlace::Empty;
        int question = 0;
        ShownQuestion texts;
        bool bankMissing = false;
        bool operator==(const Place&) const = default;
    };
    // Which question a choice belongs to: a new one asked, or the one asked
    // found unfilled, drops the choice made.
    struct ChoiceFor {
        std::size_t asked = 0;
        bool unfilled = false;
        bool operator==(const ChoiceFor&) const = default;
    };

    std::array<CellLook, kCellCount + 1> cells_{};
    std::array<int, 2> points_{};
    std::optional<Player> mover_ = Player::One;
    ChoiceFor choice_;
    Place place_;
    bool variantsOpen_ = false;
    bool again_ = false;
};

} // namespace tarvella
