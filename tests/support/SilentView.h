// A game view that shows nothing, for fuzzing and timing the rules without a window.
#pragma once

#include "GameView.h"

#include <stdexcept>

namespace tarvella::testing {

// Takes every report and drops it; a cell off the boards is a fault of the
// rules and throws.
class SilentView : public GameView {
public:
    void moveGoesTo(Player) override {}
    void matchEnded() override {}
    void newMatchOffered(bool) override {}
    void cellShows(BoardCell cell, CellLook) override
    {
        if (!cell.onTheBoards())
            throw std::out_of_range("a cell off the boards");
    }
    void cueSounds(Cue) override {}
    void questionShown(const ShownQuestion&) override {}
    void questionCleared() override {}
    void unfilledQuestionHit(int) override {}
    void bankMissing() override {}
    void variantsOpen(bool) override {}
    void choiceCleared() override {}
    void pointsChanged(Player, int) override {}
    void showStatistics(const Statistics&) override {}
    void refreshStatistics(const Statistics&) override {}
    void reportError(const ErrorReport&) override {}
};

} // namespace tarvella::testing
