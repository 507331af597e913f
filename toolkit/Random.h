#pragma once
// The program's pseudo-random generator: seeded from the clock unless a test fixes the seed.

#include <cstdint>
#include <random>

namespace tk {

class Random {
public:
    // Seeds from the clock.
    static void Randomize();
    static void SetSeed(std::uint32_t seed);
    // An integer in [0, range); 0 when range <= 0.
    static int Next(int range);

private:
    static std::mt19937& Engine();
};

} // namespace tk
