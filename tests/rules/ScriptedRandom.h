// A random source that hands out scripted draws and checks what is asked.
#pragma once

#include "RandomSource.h"

#include <deque>
#include <string>
#include <vector>

namespace tarvella::testing {

// One expected draw: the rules must ask for draw(choices), and get value.
struct Draw {
    int choices;
    int value;
};

// Hands out scripted draws and fails loudly when the rules ask for a draw
// with other choices than the script expects, or for more than it holds.
class ScriptedRandom : public RandomSource {
public:
    void script(const std::vector<Draw>& draws);
    bool finished() const { return pending_.empty(); }

    void reseed() override;
    int draw(int n) override;

    // "reseed" and "draw(n)" in the order they happened.
    std::vector<std::string> events;

private:
    std::deque<Draw> pending_;
};

} // namespace tarvella::testing
