// The interface the ship placement draws its random numbers from.
#pragma once

namespace tarvella {

// The placement's only source of chance.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A uniform whole number 0..n-1.
    virtual int draw(int n) = 0;
};

} // namespace tarvella
