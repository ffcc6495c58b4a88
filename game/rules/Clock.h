// The interface the rules read the time from: real in the program, stepped in tests.
#pragma once

#include <chrono>

namespace tarvella {

// The rules' only source of time: a steady count from any fixed start.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};

// The real one: the system's steady clock, never set back.
class SteadyClock : public Clock {
public:
    std::chrono::milliseconds now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

} // namespace tarvella
