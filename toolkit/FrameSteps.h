#pragma once
// Long frames: a frame takes at most kMaxFrameLagMs of lag (a longer stall becomes slow
// motion) and is cut into steps of at most kMaxStepMs, so no collision is stepped over.

#include <cstdint>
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

// Whole-millisecond lags from a nanosecond clock. The part of a millisecond that a frame
// leaves over is carried to the next one, so the lags of a run add up to its real time
// whatever the display rate. A frame shorter than a millisecond still counts 1 and the next
// frames pay it back; a stall longer than kMaxFrameLagMs counts only kMaxFrameLagMs.
class LagClock {
public:
    static constexpr std::int64_t kNsPerMs = 1'000'000;

    // The lag of a frame that came `elapsedNs` after the previous one.
    int Take(std::int64_t elapsedNs);
    // A new run: nothing carried (after a pause).
    void Reset() { carriedNs_ = 0; }
    // Real time not yet passed on as lag (negative while a short frame is paid back).
    std::int64_t CarriedNs() const { return carriedNs_; }

private:
    std::int64_t carriedNs_ = 0;
};

} // namespace tk
