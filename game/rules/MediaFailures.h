// Collects the media failures of one rule into one error report.
#pragma once

#include "GameView.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvella {

// Collects the pictures and sounds that failed during one rule, so the rule
// still finishes every step and the player sees one error box afterwards.
class MediaFailures {
public:
    template <typename Step>
    void attempt(Step&& step)
    {
        try {
            std::forward<Step>(step)();
        } catch (const MediaError& error) {
            add({error.what(), error.details()});
        }
    }

    bool empty() const { return failures_.empty(); }

    // One report: the distinct texts in the order they first failed, one a
    // line, and their details likewise. Every line but the last gets its
    // full stop here; the window adds the last.
    ErrorReport report() const;
    void reportTo(GameView& view) const;

private:
    void add(ErrorReport failure);

    std::vector<ErrorReport> failures_;
};

} // namespace tarvella
