/*
 * Draws integers from one Mersenne Twister shared by the whole program, so seeding restarts the
 * sequence for every caller; until then it runs from the fixed seed 5489.
 */
#include "Random.h"

#include <chrono>

namespace tk {

std::mt19937& Random::Engine()
{
    static std::mt19937 engine(5489u);
    return engine;
}

void Random::Randomize()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    Engine().seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void Random::SetSeed(std::uint32_t seed)
{
    Engine().seed(seed);
}

int Random::Next(int range)
{
    if (range <= 0)
        return 0;
    std::uniform_int_distribution<int> pick(0, range - 1);
    return pick(Engine());
}

} // namespace tk
