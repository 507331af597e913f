#include "FrameTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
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

int DisplayIntervalMs()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double hz = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
    return std::max(1, int(std::floor(1000.0 / hz)));
}
} // namespace

FrameTimer::FrameTimer(QObject* parent) : QObject(parent)
{
    Timers().insert(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(DisplayIntervalMs());
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::Tick);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this] { Update(); });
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

void FrameTimer::Update()
{
    const bool active =
        g_ignoreActivation || QGuiApplication::applicationState() == Qt::ApplicationActive;
    const bool run = enabled_ && !g_frozen && active;
    if (run && !timer_.isActive()) {
        quietFrames_ = 0;
        SetSlowed(false);
        clock_.start(); // the pause does not count
        lastNs_ = 0;
        lagClock_.Reset();
        timer_.start();
    } else if (!run && timer_.isActive()) {
        timer_.stop();
    }
}

void FrameTimer::Tick()
{
    const qint64 now = clock_.nsecsElapsed();
    const int lag = lagClock_.Take(now - lastNs_);
    lastNs_ = now;
    if (OnTimer)
        OnTimer(lag);
    if (!quiet_)
        return;
    if (!quiet_()) {
        quietFrames_ = 0;
        SetSlowed(false);
    } else if (++quietFrames_ >= kQuietFrames) {
        SetSlowed(true);
    }
}

void FrameTimer::SlowWhenQuiet(QWidget* window, std::function<bool()> quiet)
{
    quietWindow_ = window;
    quiet_ = std::move(quiet);
    // The application's filter sees input to any control of the window.
    QCoreApplication::instance()->installEventFilter(this);
}

void FrameTimer::SetSlowed(bool slowed)
{
    if (slowed == slowed_)
        return;
    slowed_ = slowed;
    timer_.setInterval(slowed ? kQuietIntervalMs : DisplayIntervalMs());
    if (timer_.isActive() && !slowed)
        timer_.start(); // the next frame at the display's pace, not at the end of a slow wait
}

bool FrameTimer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Wheel:
        if (slowed_ && quietWindow_ && watched->isWidgetType() &&
            (watched == quietWindow_ ||
             quietWindow_->isAncestorOf(static_cast<QWidget*>(watched)))) {
            quietFrames_ = 0;
            SetSlowed(false);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace tk
