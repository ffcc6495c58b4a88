// The real random source, a Mersenne twister seeded from the clock.
#pragma once

#include "RandomSource.h"

#include <random>

namespace tarvella {

// The real generator: a Mersenne twister reseeded from the high-resolution
// clock, so every set-up gets a fresh pair of fleets.
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    void reseed() override;
    int draw(int n) override;

private:
    std::mt19937 engine_;
};

} // namespace tarvella
