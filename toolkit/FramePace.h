#pragma once
// When frames are due. A scene says after each step when its picture next changes (every
// frame while something moves, in so many milliseconds for a flame's next picture, never for
// a still scene); the pace turns that into the time of the next frame, never sooner than the
// display's own interval after the last one. Input brings a frame at the display's pace.
// Pure C++: times are nanoseconds of any one clock, so tests drive it with a clock of their own.

#include <cstdint>
#include <limits>

namespace tk {

class Due {
public:
    static constexpr int kNeverMs = std::numeric_limits<int>::max();

    // Nothing changes until input comes.
    Due() = default;
    static Due Never() { return {}; }
    // Something moves: a change at every frame.
    static Due EveryFrame() { return Due(0); }
    // The next change after `ms` milliseconds of motion (at least 1).
    static Due In(int ms) { return Due(ms < 1 ? 1 : ms); }
    // The next change after `ms` milliseconds, a fraction of one counting as a whole.
    static Due InMs(double ms);

    int Ms() const { return ms_; }
    bool IsNever() const { return ms_ == kNeverMs; }
    bool IsEveryFrame() const { return ms_ == 0; }

    // The earlier of two.
    Due& operator|=(Due other)
    {
        if (other.ms_ < ms_)
            ms_ = other.ms_;
        return *this;
    }
    friend Due operator|(Due a, Due b) { return a |= b; }
    friend bool operator==(Due, Due) = default;

private:
    explicit Due(int ms) : ms_(ms) {}
    int ms_ = kNeverMs;
};

class FramePace {
public:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kNsPerMs = 1'000'000;

    explicit FramePace(std::int64_t displayIntervalNs) : intervalNs_(displayIntervalNs) {}
    std::int64_t DisplayIntervalNs() const { return intervalNs_; }

    // A frame ran at `frameNs` and its step said `due`; `carriedNs` is the real time its lag
    // left over (LagClock::CarriedNs), which the next frame's lag counts too. Returns when the
    // next frame is due: the first moment its lag reaches the change, or kNone.
    std::int64_t AfterFrame(std::int64_t frameNs, Due due, std::int64_t carriedNs);
    // Input at `nowNs`: a frame as soon as the display's pace allows, or sooner if one was due.
    std::int64_t AfterInput(std::int64_t nowNs);
    // When the next frame is due (kNone: only input brings one).
    std::int64_t Next() const { return nextNs_; }
    // A new run (after a pause): a frame at once.
    void Restart(std::int64_t nowNs);

private:
    std::int64_t intervalNs_;
    std::int64_t lastFrameNs_ = 0;
    bool framed_ = false;
    std::int64_t nextNs_ = kNone;
};

} // namespace tk
