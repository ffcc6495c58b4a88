// Seeds the Mersenne twister from the clock and draws uniform numbers.
#include "ClockRandom.h"

#include <chrono>
#include <stdexcept>

namespace tarvella {

ClockRandom::ClockRandom()
{
    reseed();
}

void ClockRandom::reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Both halves of the tick count, so seeds differ even when the low bits repeat.
    const auto bits = static_cast<unsigned long long>(ticks);
    engine_.seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

int ClockRandom::draw(int n)
{
    if (n < 1)
        throw std::invalid_argument("draw needs at least one choice");
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace tarvella
