#pragma once
// The frame timer: calls OnTimer with the lag in milliseconds (at least 1, at most
// kMaxFrameLagMs), paced to the display, only while the program is the active application.
// The fraction of a millisecond a frame leaves over goes to the next, so the lags add up to
// real time. The first frame after a pause does not count the paused time.

#include "FrameSteps.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

namespace tk {

class FrameTimer : public QObject {
    Q_OBJECT
public:
    explicit FrameTimer(QObject* parent = nullptr);
    ~FrameTimer() override;

    std::function<void(int lag)> OnTimer;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // True while frames are actually being delivered.
    bool Running() const { return timer_.isActive(); }

    // A window at rest costs next to nothing: once `quiet` has held after kQuietFrames frames in
    // a row, frames come only every kQuietIntervalMs; any input to `window` (pointer, keys,
    // touch) brings back the display's pace at once, as does a frame that is not quiet.
    static constexpr int kQuietFrames = 30;
    static constexpr int kQuietIntervalMs = 100;
    void SlowWhenQuiet(QWidget* window, std::function<bool()> quiet);
    bool Slowed() const { return slowed_; }

    // Tests drive frames themselves: no frame timer of the process fires while frozen.
    static void SetFrozen(bool frozen);
    // Benchmarks and headless runs: fire even when the application is not active.
    static void SetIgnoreActivation(bool ignore);

    // How many frame timers exist (for leak checks).
    static int LiveTimers();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void Update();
    void SetSlowed(bool slowed);
    QPointer<QWidget> quietWindow_;
    std::function<bool()> quiet_;
    int quietFrames_ = 0;
    bool slowed_ = false;
    bool enabled_ = false;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    LagClock lagClock_;
};

} // namespace tk
