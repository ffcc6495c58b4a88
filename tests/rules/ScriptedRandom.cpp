// Scripted draws handed out in order, and a loud failure off the script.
#include "ScriptedRandom.h"

#include <stdexcept>

namespace tarvella::testing {

void ScriptedRandom::script(const std::vector<Draw>& draws)
{
    pending_.insert(pending_.end(), draws.begin(), draws.end());
}

void ScriptedRandom::reseed()
{
    events.push_back("reseed");
}

int ScriptedRandom::draw(int n)
{
    events.push_back("draw(" + std::to_string(n) + ")");
    // The request is logged before either check, so a refused draw still shows in `events`.
    if (pending_.empty())
        throw std::logic_error("unscripted draw(" + std::to_string(n) + ")");
    const Draw next = pending_.front();
    if (next.choices != n)
        throw std::logic_error("asked draw(" + std::to_string(n) + "), script has draw("
                               + std::to_string(next.choices) + ")");
    // Taken off only after its choices matched: a mismatched draw stays at the front, and
    // finished() stays false.
    pending_.pop_front();
    return next.value;
}

} // namespace tarvella::testing
