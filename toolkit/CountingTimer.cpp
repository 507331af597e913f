/*
 * Ticks due are the elapsed time divided by the period, and a single-shot timer, re-armed after a
 * catch-up while ticks are needed, prompts that count.
 */
#include "CountingTimer.h"

namespace tk {

CountingTimer::CountingTimer(int periodMs, QObject* parent)
    : QObject(parent), periodMs_(periodMs > 0 ? periodMs : 1)
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &CountingTimer::CatchUp);
}

void CountingTimer::start()
{
    active_ = true;
    clock_.start();
    fired_ = 0;
    Arm();
}

void CountingTimer::stop()
{
    active_ = false;
    wake_.stop();
}

void CountingTimer::CatchUp()
{
    if (!active_)
        return;
    const qint64 due = clock_.elapsed() / periodMs_;
    // A tick may stop the timer.
    while (active_ && fired_ < due) {
        // Counted before the call, so a tick that itself calls CatchUp does not fire this period
        // again.
        ++fired_;
        if (OnTick)
            OnTick();
    }
    Arm();
}

void CountingTimer::Arm()
{
    if (!active_ || !Needed || !Needed()) {
        wake_.stop();
        return;
    }
    // Measured from the start, so lateness does not add up: period 100, 2 fired, 230 ms elapsed
    // waits 70.
    const qint64 next = (fired_ + 1) * periodMs_ - clock_.elapsed();
    wake_.start(int(std::max<qint64>(0, next)));
}

} // namespace tk
