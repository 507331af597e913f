#pragma once
// Long frames: a frame takes at most kMaxFrameLagMs of lag (a longer stall becomes slow
// motion) and is cut into steps of at most kMaxStepMs, so no collision is stepped over.

#include <vector>

namespace tk {

constexpr int kMaxFrameLagMs = 250;
constexpr int kMaxStepMs = 20;

// Lag at least 1 and at most kMaxFrameLagMs.
int ClampLag(int lag);

// The steps of one frame: a lag of kMaxStepMs or less is one step of exactly that lag;
// a longer one is cut into near-equal steps (they differ by at most 1 ms) that add up to
// the clamped lag.
std::vector<int> SplitLag(int lag);

} // namespace tk
