#pragma once
// The frame timer: calls OnTimer with the lag in milliseconds (at least 1, at most
// kMaxFrameLagMs) only while the program is the active application. OnTimer answers when the
// scene next changes (FramePace.h): frames come at the display's pace while something moves,
// at the moment of the next change while nothing else does (a flame's next picture), and not
// at all in a still scene, until input to the window brings the next frame. The fraction of
// a millisecond a frame leaves over goes to the next, so the lags add up to real time. The
// first frame after a pause does not count the paused time.

#include "FramePace.h"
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
    // Frames for `window`: input to it or to any of its controls brings the next frame.
    explicit FrameTimer(QWidget* window);
    ~FrameTimer() override;

    std::function<Due(int lag)> OnTimer;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // True while a frame is due (at the display's pace, or at a scene's next change).
    bool Running() const { return timer_.isActive(); }
    // True while the scene is still: no frame comes until input or Wake().
    bool Asleep() const
    {
        return enabled_ && !timer_.isActive() && pace_.Next() == FramePace::kNone;
    }
    // A frame as soon as the display's pace allows (a change made other than by input to the
    // window, such as a screen reader's action).
    void Wake();
    // Wakes the timer of `window`, if it has one.
    static void WakeFor(const QWidget* window);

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
    void Schedule(std::int64_t atNs);
    bool Runs() const;
    QPointer<QWidget> window_;
    bool enabled_ = false;
    bool running_ = false;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    LagClock lagClock_;
    FramePace pace_;
};

} // namespace tk
