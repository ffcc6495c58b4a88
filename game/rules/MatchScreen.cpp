// Showing a whole match by its differences, in one fixed order.
#include "MatchScreen.h"

#include "MediaFailures.h"

#include <utility>

namespace tarvella {

void MatchScreen::showMatch(const MatchState& state, MediaFailures& failures)
{
    show(state, failures, false);
}

void MatchScreen::showWholeMatch(const MatchState& state, MediaFailures& failures)
{
    show(state, failures, true);
}

// Each part is compared with what was remembered of the last showing, and whole overrides the
// comparison. Apart from the cells, a part is remembered only after its step returns, so one that
// throws is tried again at the next call.
void MatchScreen::show(const MatchState& state, MediaFailures& failures, bool whole)
{
    // Cells are numbered from 1, so cells_ has one element more than the board and its element 0
    // stays unused.
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const auto index = static_cast<std::size_t>(cell);
        const CellLook look = state.Cells[index];
        if (look == cells_[index] && !whole)
            continue;
        // Noted as tried: a picture that failed is told once, not at every step.
        const CellLook shown = std::exchange(cells_[index], look);
        // A blank cell shown whole is blank already.
        if (look != CellLook::None || shown != CellLook::None)
            failures.attempt([&] { cellShows(BoardCell::ofNumber(cell), look); });
    }

    for (const Player side : {Player::One, Player::Two}) {
        const int points = side == Player::One ? state.Points1 : state.Points2;
        // A reference into points_, so the assignment below updates what the view remembers.
        int& shown = points_[static_cast<std::size_t>(number(side) - 1)];
        if (points != shown || whole) {
            pointsChanged(side, points);
            shown = points;
        }
    }

    // An empty toMove() is the match being over. mover_ starts as player 1, so a fresh screen gets
    // no call for player 1's first move unless shown whole.
    if (const std::optional<Player> mover = state.toMove(); mover != mover_ || whole) {
        if (mover)
            moveGoesTo(*mover);
        else
            matchEnded();
        mover_ = mover;
    }

    // A third question asked turns {2, false} into {3, false}, and finding it unfilled turns that
    // into {3, true}; either change drops the choice.
    const ChoiceFor choice{state.Record.size(),
                           !state.Record.empty() && state.Record.back().judgement == Judgement::Unfilled};
    if (choice != choice_ || whole) {
        choiceCleared();
        choice_ = choice;
    }

    // Only the fields that matter to the current line are filled in; the rest keep their defaults,
    // so a change the players cannot see does not redraw the question.
    Place place;
    place.line = state.Place;
    if (state.Place != QuestionPlace::Empty)
        place.question = state.QuestionShown;
    if (state.Place == QuestionPlace::Question)
        place.texts = state.Shown;
    place.bankMissing = state.Place == QuestionPlace::Empty && state.BankLoaded == 0;
    if (place != place_ || whole) {
        // Tested first, because a missing bank also has an Empty line and would otherwise end in
        // questionCleared.
        if (place.bankMissing)
            bankMissing();
        else if (place.line == QuestionPlace::Question)
            questionShown(place.texts);
        else if (place.line == QuestionPlace::Unfilled)
            unfilledQuestionHit(place.question);
        else
            questionCleared();
        // Last: a question that could not be shown is tried again next time.
        place_ = place;
    }

    if (const bool open = state.AnswerPending == 1; open != variantsOpen_ || whole) {
        variantsOpen(open);
        variantsOpen_ = open;
    }

    if (state.AgainOffered != again_ || whole) {
        newMatchOffered(state.AgainOffered);
        again_ = state.AgainOffered;
    }
}

} // namespace tarvella
