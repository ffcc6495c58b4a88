// A game view that shows nothing, for fuzzing and timing the rules without a window.
#pragma once

#include "GameView.h"

namespace tarvella::testing {

// Takes every report and drops it.
class SilentView : public GameView {
public:
    void showMatch(const MatchState&, MediaFailures&) override {}
    void showWholeMatch(const MatchState&, MediaFailures&) override {}
    void cueSounds(Cue) override {}
    void showStatistics(const Statistics&) override {}
    void refreshStatistics(const Statistics&) override {}
    void reportError(const ErrorReport&) override {}
};

} // namespace tarvella::testing
