/*
 * Drives a window's frames with a single-shot timer that is armed again after each one. Tick
 * measures the lag, hands it to OnTimer and gives the answer to the pace, whose due time Schedule
 * turns into a wait. Input seen by the application-wide filter goes through Wake, which can bring
 * that time forward. Update starts or stops the run whenever the enabled flag, the frozen or
 * activation switches, or the application's state changes; the set of live timers lets the static
 * switches reach every instance.
 */
#include "FrameTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <set>

namespace tk {

namespace {
bool g_frozen = false;
bool g_ignoreActivation = false;
std::set<FrameTimer*>& Timers()
{
    static std::set<FrameTimer*> timers;
    return timers;
}

std::int64_t DisplayIntervalNs()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // A missing screen or a rate of 1 or less counts as 60 Hz. 60 Hz gives 16 ms, 144 Hz gives 6
    // ms.
    const double hz = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
    // Whole milliseconds, rounded down, as a precise timer counts them.
    return std::max<std::int64_t>(1, std::int64_t(std::floor(1000.0 / hz))) * FramePace::kNsPerMs;
}

// What brings a still window's next frame: input, and what shows or moves it.
bool Wakes(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::Show:
    case QEvent::Resize:
        return true;
    default:
        return false;
    }
}
} // namespace

FrameTimer::FrameTimer(QWidget* window)
    : QObject(window), window_(window), pace_(DisplayIntervalNs())
{
    Timers().insert(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::Tick);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this] { Update(); });
    // The application's filter sees input to any control of the window.
    if (window_)
        QCoreApplication::instance()->installEventFilter(this);
    clock_.start();
}

FrameTimer::~FrameTimer()
{
    Timers().erase(this);
}

int FrameTimer::LiveTimers()
{
    return int(Timers().size());
}

void FrameTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Update();
}

void FrameTimer::SetFrozen(bool frozen)
{
    g_frozen = frozen;
    for (FrameTimer* t : Timers())
        t->Update();
}

void FrameTimer::SetIgnoreActivation(bool ignore)
{
    g_ignoreActivation = ignore;
    for (FrameTimer* t : Timers())
        t->Update();
}

bool FrameTimer::Runs() const
{
    const bool active =
        g_ignoreActivation || QGuiApplication::applicationState() == Qt::ApplicationActive;
    return enabled_ && !g_frozen && active;
}

void FrameTimer::Update()
{
    const bool run = Runs();
    // Acts only on a change of state, so repeated calls while running neither reset the lag nor
    // bring an extra frame.
    if (run && !running_) {
        running_ = true;
        lastNs_ = clock_.nsecsElapsed(); // the pause does not count
        lagClock_.Reset();
        pace_.Restart(lastNs_);
        Schedule(pace_.Next());
    } else if (!run && running_) {
        running_ = false;
        timer_.stop();
    }
}

void FrameTimer::Schedule(std::int64_t atNs)
{
    // Also keeps a Tick whose OnTimer stopped the run from arming the timer again.
    if (!running_)
        return;
    if (atNs == FramePace::kNone) {
        timer_.stop();
        return;
    }
    // A due time already past becomes a wait of 0, not a negative one.
    const std::int64_t waitNs = std::max<std::int64_t>(0, atNs - clock_.nsecsElapsed());
    // A precise timer counts whole milliseconds; rounding up never wakes before the change.
    timer_.start(int((waitNs + FramePace::kNsPerMs - 1) / FramePace::kNsPerMs));
}

void FrameTimer::Tick()
{
    const qint64 now = clock_.nsecsElapsed();
    // Taken before OnTimer runs, so the time the handler spends counts in the next frame's lag.
    const int lag = lagClock_.Take(now - lastNs_);
    lastNs_ = now;
    const Due due = OnTimer ? OnTimer(lag) : Due::Never();
    // OnTimer may have closed the window, or stopped this timer.
    pace_.AfterFrame(now, due, lagClock_.CarriedNs());
    Schedule(pace_.Next());
}

void FrameTimer::Wake()
{
    if (!running_)
        return;
    const std::int64_t now = clock_.nsecsElapsed();
    const std::int64_t before = pace_.Next();
    // Without this, input after ten still seconds would give the next frame a lag of 250 ms, the
    // cap, and the scene would jump.
    if (before == FramePace::kNone) {
        // Nothing moved while the scene slept: the sleep is not motion, as a pause is not.
        lastNs_ = now;
        lagClock_.Reset();
    }
    // A burst of mouse moves leaves an armed timer alone unless the frame really comes sooner.
    if (pace_.AfterInput(now) != before || !timer_.isActive())
        Schedule(pace_.Next());
}

void FrameTimer::WakeFor(const QWidget* window)
{
    for (FrameTimer* t : Timers())
        if (t->window_ == window)
            t->Wake();
}

bool FrameTimer::eventFilter(QObject* watched, QEvent* event)
{
    // The widget check must come before the cast, since the filter sees events of every object in
    // the application. Controls in a separate top-level window do not count, as isAncestorOf stays
    // within one window.
    if (running_ && window_ && Wakes(event->type()) && watched->isWidgetType() &&
        (watched == window_ || window_->isAncestorOf(static_cast<QWidget*>(watched))))
        Wake();
    // The event is only observed and goes on to its receiver.
    return false;
}

} // namespace tk
