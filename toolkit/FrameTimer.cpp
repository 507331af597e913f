#include "FrameTimer.h"

#include <QGuiApplication>
#include <QScreen>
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
}

} // namespace tk
