// A clock for tests: it stands still until the test moves it on.
#pragma once

#include "Clock.h"

#include <chrono>

namespace tarvella::testing {

class SteppedClock : public Clock {
public:
    std::chrono::milliseconds now() const override { return now_; }
    void step(std::chrono::milliseconds by) { now_ += by; }

private:
    std::chrono::milliseconds now_{1'000'000};
};

} // namespace tarvella::testing
