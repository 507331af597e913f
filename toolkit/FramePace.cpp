/*
 * Keeps one stored due time: each frame replaces it from the scene's answer, input can only bring
 * it forward, and a restart sets it to now and drops the spacing from the last frame.
 */
#include "FramePace.h"

#include <algorithm>
#include <cmath>

namespace tk {

Due Due::InMs(double ms)
{
    // Negated so that NaN also ends as Never.
    if (!(ms < double(kNeverMs)))
        return Never();
    // The 1e-9 keeps rounding noise such as 16.0000000001 from counting as 17.
    return In(int(std::ceil(ms - 1e-9)));
}

std::int64_t FramePace::AfterFrame(std::int64_t frameNs, Due due, std::int64_t carriedNs)
{
    lastFrameNs_ = frameNs;
    framed_ = true;
    if (due.IsNever()) {
        nextNs_ = kNone;
    } else {
        // The lag of a frame at t is the whole milliseconds of (t - frame + carried).
        const std::int64_t change = std::int64_t(due.Ms()) * kNsPerMs - carriedNs;
        nextNs_ = frameNs + std::max(intervalNs_, change);
    }
    return nextNs_;
}

std::int64_t FramePace::AfterInput(std::int64_t nowNs)
{
    const std::int64_t paced = framed_ ? std::max(nowNs, lastFrameNs_ + intervalNs_) : nowNs;
    nextNs_ = std::min(nextNs_, paced);
    return nextNs_;
}

void FramePace::Restart(std::int64_t nowNs)
{
    framed_ = false;
    nextNs_ = nowNs;
}

} // namespace tk
