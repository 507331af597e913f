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

} // namespace tk
