// The counting timer: the periods that pass while nothing needs them on time are fired all at
// once when asked, in order and in number as a running timer's; stopped, it fires none.
#include "CountingTimer.h"

#include <QElapsedTimer>
#include <QTest>

class TestCountingTimer : public QObject {
    Q_OBJECT
private slots:
    void unneededTicksWaitForCatchUp();
    void neededTicksComeOnTime();
    void stoppedFiresNothing();
    void tickThatStopsEndsTheCatchUp();
};

namespace {
constexpr int kPeriodMs = 20;
}

void TestCountingTimer::unneededTicksWaitForCatchUp()
{
    tk::CountingTimer t(kPeriodMs);
    int ticks = 0;
    t.OnTick = [&] { ++ticks; };
    QElapsedTimer clock;
    clock.start();
    t.start();
    QTest::qWait(5 * kPeriodMs + kPeriodMs / 2);
    QCOMPARE(ticks, 0); // nothing woke for them
    t.CatchUp();
    const qint64 due = clock.elapsed() / kPeriodMs;
    QVERIFY2(ticks >= 5 && ticks <= due, qPrintable(QString::number(ticks)));
    const int before = ticks;
    t.CatchUp(); // at once again: no period has passed
    QVERIFY(ticks - before <= 1);
}

void TestCountingTimer::neededTicksComeOnTime()
{
    tk::CountingTimer t(kPeriodMs);
    int ticks = 0;
    t.OnTick = [&] { ++ticks; };
    t.Needed = [] { return true; };
    t.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 40 * kPeriodMs);
}

void TestCountingTimer::stoppedFiresNothing()
{
    tk::CountingTimer t(kPeriodMs);
    int ticks = 0;
    t.OnTick = [&] { ++ticks; };
    t.Needed = [] { return true; };
    t.start();
    t.stop();
    QVERIFY(!t.isActive());
    QTest::qWait(4 * kPeriodMs);
    t.CatchUp();
    QCOMPARE(ticks, 0);
}

void TestCountingTimer::tickThatStopsEndsTheCatchUp()
{
    tk::CountingTimer t(kPeriodMs);
    int ticks = 0;
    t.OnTick = [&] {
        if (++ticks == 2)
            t.stop();
    };
    t.start();
    QTest::qWait(6 * kPeriodMs);
    t.CatchUp();
    QCOMPARE(ticks, 2);
}

QTEST_MAIN(TestCountingTimer)
#include "tst_counting_timer.moc"
