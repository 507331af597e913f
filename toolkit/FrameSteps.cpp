#include "FrameSteps.h"

#include <algorithm>

namespace tk {

int ClampLag(int lag)
{
    return std::clamp(lag, 1, kMaxFrameLagMs);
}

std::vector<int> SplitLag(int lag)
{
    const int total = ClampLag(lag);
    const int n = (total + kMaxStepMs - 1) / kMaxStepMs;
    std::vector<int> steps(n, total / n);
    for (int i = 0; i < total % n; ++i)
        ++steps[i];
    return steps;
}

int LagClock::Take(std::int64_t elapsedNs)
{
    carriedNs_ += std::max<std::int64_t>(0, elapsedNs);
    const std::int64_t whole = carriedNs_ / kNsPerMs;
    if (whole > kMaxFrameLagMs) {
        // A stall: what the cap cuts off is not owed to later frames.
        carriedNs_ = 0;
        return kMaxFrameLagMs;
    }
    const int lag = ClampLag(int(whole));
    carriedNs_ -= lag * kNsPerMs;
    return lag;
}

} // namespace tk
