// The pair of carts without a window: the one impact law over every set-up the controls make,
// the laboratory's motion over tables of set-ups (carts at their stops, at rest, parting and
// meeting again), and the row a run gives from the impact that moved it.
#include "CartPair.h"
#include "LabModel.h"

#include <QTest>
#include <cmath>

namespace {

constexpr double kEps = 1e-9;

double Energy(int m, double v)
{
    return 0.5 * m * v * v; // in 200 g units and px/s: only compared with itself
}

// A laboratory run from the set-up to its end, frame by frame as the window drives it.
struct LabRun {
    carts::CartPair pair;
    std::vector<carts::Event> events;
    int frames = 0;
    QString fault;

    LabRun(int wl, int sl, int wr, int sr, int middle, int tenths, int frameMs = 17)
    {
        pair.SetWeights(true, wl);
        pair.SetWeights(false, wr);
        if (middle == 1)
            pair.SetMiddle(true);
        else if (middle == 2)
            pair.SetMiddle(false);
        if (middle != 1)
            pair.SetSpeed(true, sl);
        if (middle != 2)
            pair.SetSpeed(false, sr);
        pair.Start(carts::Rules::Laboratory, tenths);
        // ms of frames; a slow rebound at a small e may roll on far longer, and its course
        // ahead is checked instead.
        constexpr int kLongest = 300'000;
        for (int t = 0; t < kLongest && !pair.Settled(); t += frameMs, ++frames) {
            for (const carts::Event& e : pair.Advance(frameMs))
                events.push_back(e);
            Check();
            if (!fault.isEmpty())
                return;
        }
    }
    void Check()
    {
        const carts::Cart& l = pair.left;
        const carts::Cart& r = pair.right;
        if (l.X + carts::kCartWidth > r.X + 1e-6)
            fault = QStringLiteral("through each other: %1 %2").arg(l.X).arg(r.X);
        if (l.X < carts::kLabLeftStopX - 1e-6 || r.X > carts::kLabRightStopX + 1e-6)
            fault = QStringLiteral("past a stop: %1 %2").arg(l.X).arg(r.X);
    }
};

} // namespace

class TestCartPair : public QObject {
    Q_OBJECT
private slots:
    void impactLawOverEverySetup();
    void laboratoryOverSetups();
    void journeys_data();
    void journeys();
    void runKeepsItsRestitution();
    void courseIsTheRunAhead();
    void startRuleAndSetup();
};

void TestCartPair::impactLawOverEverySetup()
{
    // Every mass and speed the controls make, every e: momentum kept, energy never made;
    // e = 0 couples and e = 1 keeps the energy; a rebound from a held cart is -e v.
    int faults = 0;
    QString first;
    for (int k = 0; k <= carts::kRestitutionSteps; ++k)
        for (int ml = 1; ml <= carts::kMaxWeights + 1; ++ml)
            for (int mr = 1; mr <= carts::kMaxWeights + 1; ++mr)
                for (int sl = 0; sl <= carts::kMaxSpeedSetting; ++sl)
                    for (int sr = 0; sr <= carts::kMaxSpeedSetting; ++sr) {
                        const double vl = carts::SettingVelocity(sl, false);
                        const double vr = carts::SettingVelocity(sr, true);
                        const carts::Velocities a = carts::Impact(ml, vl, mr, vr, k);
                        const double p = ml * vl + mr * vr, pa = ml * a.left + mr * a.right;
                        const double e = Energy(ml, vl) + Energy(mr, vr);
                        const double ea = Energy(ml, a.left) + Energy(mr, a.right);
                        bool bad = std::abs(p - pa) > kEps * std::max(1.0, std::abs(p)) ||
                                   ea > e * (1 + kEps) + kEps;
                        if (k == 0)
                            bad |= a.left != a.right;
                        if (k == carts::kRestitutionSteps)
                            bad |= std::abs(ea - e) > kEps * std::max(1.0, e);
                        // After it they never close again.
                        bad |= a.left > a.right + kEps;
                        const double back = carts::Rebound(vr, k);
                        bad |= std::abs(std::abs(back) - std::abs(vr) * k / 10.0) > kEps ||
                               back * vr > 0;
                        if (bad && faults++ == 0)
                            first = QStringLiteral("e %1 masses %2/%3 speeds %4/%5")
                                        .arg(k)
                                        .arg(ml)
                                        .arg(mr)
                                        .arg(vl)
                                        .arg(vr);
                    }
    QVERIFY2(faults == 0, qPrintable(first));
}

void TestCartPair::laboratoryOverSetups()
{
    // Runs through the motion: every impact keeps momentum (free) or sends the cart back at
    // -e v from a cart held by its stop (a wall); energy is never made; the run's row says
    // what the motion did; every run whose carts close has its row; all ends at rest.
    int runs = 0, walls = 0, again = 0;
    for (int k : {0, 1, 3, 5, 7, 9, 10})
        for (int wl : {0, 2, 5})
            for (int wr : {0, 1, 5})
                for (int sl : {0, 1, 20, 40, 80})
                    for (int sr : {0, 7, 40, 80})
                        for (int middle : {0, 1, 2}) {
                            if ((middle == 1 && sl != 0) || (middle == 2 && sr != 0))
                                continue;
                            LabRun run(wl, sl, wr, sr, middle, k, 33);
                            ++runs;
                            const QString where = QStringLiteral("e %1 w %2/%3 s %4/%5 m %6")
                                                      .arg(k)
                                                      .arg(wl)
                                                      .arg(wr)
                                                      .arg(sl)
                                                      .arg(sr)
                                                      .arg(middle);
                            QVERIFY2(run.fault.isEmpty(), qPrintable(where + ": " + run.fault));
                            if (!run.pair.Settled()) {
                                const auto ahead = run.pair.Course(1e7);
                                QVERIFY2(ahead.back().vLeft == 0 && ahead.back().vRight == 0,
                                         qPrintable(where + ": never at rest"));
                                for (const carts::Sample& c : ahead)
                                    QVERIFY2(c.xLeft + carts::kCartWidth <= c.xRight + 1e-6,
                                             qPrintable(where + ": through each other ahead"));
                            }
                            int impacts = 0;
                            for (const carts::Event& e : run.events) {
                                if (e.kind != carts::Event::Impact)
                                    continue;
                                ++impacts;
                                QCOMPARE(e.tenths, k);
                                const double ea = Energy(e.massLeft, e.vLeftAfter) +
                                                  Energy(e.massRight, e.vRightAfter);
                                const double eb =
                                    Energy(e.massLeft, e.vLeft) + Energy(e.massRight, e.vRight);
                                QVERIFY2(ea <= eb * (1 + kEps) + kEps, qPrintable(where));
                                if (e.wall) {
                                    ++walls;
                                    const bool leftHeld = e.vLeft == 0 && e.vLeftAfter == 0;
                                    const double v = leftHeld ? e.vRight : e.vLeft;
                                    const double back = leftHeld ? e.vRightAfter : e.vLeftAfter;
                                    QVERIFY2(std::abs(back + v * k / 10.0) < kEps,
                                             qPrintable(where));
                                } else {
                                    const double p = e.massLeft * e.vLeft + e.massRight * e.vRight;
                                    const double pa =
                                        e.massLeft * e.vLeftAfter + e.massRight * e.vRightAfter;
                                    QVERIFY2(std::abs(p - pa) < kEps * std::max(1.0, std::abs(p)),
                                             qPrintable(where));
                                }
                            }
                            again += impacts > 1;
                            const double vl = middle == 1 ? 0 : carts::SettingVelocity(sl, false);
                            const double vr = middle == 2 ? 0 : carts::SettingVelocity(sr, true);
                            const carts::Event* first = run.pair.FirstImpact();
                            QCOMPARE(first != nullptr, vl > vr);
                            if (!first)
                                continue;
                            QVERIFY(first->first);
                            // The row: the set-up's speeds before, the motion's after.
                            const lab::RunRow row = lab::RowOf(*first);
                            QCOMPARE(row.vLeft, vl / 100);
                            QCOMPARE(row.vRight, vr / 100);
                            QCOMPARE(row.restitution, k / 10.0);
                            const auto& trace = run.pair.Trace();
                            auto at = std::find_if(
                                trace.begin(), trace.end(), [&](const carts::Sample& s) {
                                    return s.time == first->time && s.vLeft == first->vLeftAfter &&
                                           s.vRight == first->vRightAfter;
                                });
                            QVERIFY2(at != trace.end(), qPrintable(where));
                            QVERIFY2(std::abs(at->xRight - at->xLeft - carts::kCartWidth) < 1e-6,
                                     qPrintable(where)); // touching at the impact
                        }
    QVERIFY(runs > 1000);
    QVERIFY(walls > 0);
    QVERIFY(again > 0); // parted carts that met again
}

void TestCartPair::journeys_data()
{
    QTest::addColumn<int>("wl");
    QTest::addColumn<int>("sl");
    QTest::addColumn<int>("wr");
    QTest::addColumn<int>("sr");
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<double>("vLeftAfter");  // m/s
    QTest::addColumn<double>("vRightAfter"); // m/s
    QTest::addColumn<int>("impacts");
    // The left cart at rest at its launcher is held there: the right cart comes back from it.
    QTest::newRow("1.2 kg onto 0.2 kg held at its launcher, e 0.5")
        << 0 << 0 << 5 << 40 << 0 << 5 << true << 0.0 << 1.0 << 1;
    QTest::newRow("held at its launcher, e 0: the striker stops")
        << 0 << 0 << 0 << 40 << 0 << 0 << true << 0.0 << 0.0 << 1;
    // Free in the middle, then the heavy cart follows to the light one held at its stop and
    // comes back from it, keeping its energy at e = 1.
    QTest::newRow("heavy follows light, e 1") << 5 << 40 << 0 << 0 << 2 << 10 << false
                                              << 200.0 * 5 / 7 / 100 << 200.0 * 12 / 7 / 100 << 2;
    QTest::newRow("coupled pair stops at the end, e 0")
        << 5 << 40 << 0 << 0 << 2 << 0 << false << 1200.0 / 7 / 100 << 1200.0 / 7 / 100 << 2;
    QTest::newRow("equal carts swap, e 1")
        << 0 << 40 << 0 << 40 << 0 << 10 << false << -2.0 << 2.0 << 1;
}

void TestCartPair::journeys()
{
    QFETCH(int, wl);
    QFETCH(int, sl);
    QFETCH(int, wr);
    QFETCH(int, sr);
    QFETCH(int, middle);
    QFETCH(int, tenths);
    QFETCH(bool, wall);
    QFETCH(double, vLeftAfter);
    QFETCH(double, vRightAfter);
    QFETCH(int, impacts);
    LabRun run(wl, sl, wr, sr, middle, tenths);
    QVERIFY(run.fault.isEmpty());
    QVERIFY(run.pair.Settled());
    const carts::Event* first = run.pair.FirstImpact();
    QVERIFY(first);
    QCOMPARE(first->wall, wall);
    QVERIFY(std::abs(first->vLeftAfter / 100 - vLeftAfter) < 1e-12);
    QVERIFY(std::abs(first->vRightAfter / 100 - vRightAfter) < 1e-12);
    int seen = 0;
    for (const carts::Event& e : run.events)
        seen += e.kind == carts::Event::Impact;
    QCOMPARE(seen, impacts);
    if (impacts == 2 && tenths == 10) {
        // The second impact, against the held cart, keeps the striker's speed.
        const carts::Event* second = nullptr;
        for (const carts::Event& e : run.events)
            if (e.kind == carts::Event::Impact && !e.first)
                second = &e;
        QVERIFY(second && second->wall);
        QCOMPARE(second->vLeftAfter, -second->vLeft);
    }
}

void TestCartPair::runKeepsItsRestitution()
{
    // The run's e is taken at its start; what the window's slider says later is not asked.
    carts::CartPair p;
    p.Start(carts::Rules::Laboratory, 10);
    while (!p.FirstImpact())
        p.Advance(17);
    QCOMPARE(p.RunTenths(), 10);
    QCOMPARE(p.FirstImpact()->vLeftAfter, -200.0);
    // Uniform ticks: the same run in one long advance ends in the same state.
    carts::CartPair q;
    q.Start(carts::Rules::Laboratory, 10);
    q.Advance(3000);
    for (int i = 0; i < 3000 / 17 + 1; ++i)
        p.Advance(17);
    carts::CartPair r;
    r.Start(carts::Rules::Laboratory, 10);
    for (int i = 0; i < 3000; ++i)
        r.Advance(1);
    QCOMPARE(r.left.X, q.left.X);
    QCOMPARE(r.right.X, q.right.X);
    QCOMPARE(r.Time(), q.Time());
}

void TestCartPair::courseIsTheRunAhead()
{
    carts::CartPair p;
    p.SetWeights(true, 2);
    p.Start(carts::Rules::Laboratory, 6);
    const std::vector<carts::Sample> course = p.Course(600);
    while (!p.Settled())
        p.Advance(17);
    QVERIFY(course.size() >= 2);
    const carts::Sample& end = course.back();
    QVERIFY(std::abs(end.xLeft - p.left.X) < 1e-6);
    QVERIFY(std::abs(end.xRight - p.right.X) < 1e-6);
    // The last corner: where the last cart stopped.
    QVERIFY(std::abs(end.time - p.Trace().back().time) < 1e-6);
}

void TestCartPair::startRuleAndSetup()
{
    carts::CartPair p;
    QVERIFY(p.CanStart());
    p.SetMiddle(true);
    QCOMPARE(p.left.X, double(carts::kMiddleX));
    QCOMPARE(p.left.Velocity, 0.0);
    QCOMPARE(p.right.SpeedSetting, carts::kDefaultSpeedSetting);
    p.SetSpeed(false, 80);
    QCOMPARE(p.right.Velocity, -400.0);
    p.Start(carts::Rules::Laboratory, 0);
    p.Advance(2000);
    QVERIFY(!p.CanStart()); // met
    p.Restore();
    QCOMPARE(p.left.X, double(carts::kMiddleX));
    QCOMPARE(p.right.X, double(carts::kRightStartX));
    QCOMPARE(p.right.Velocity, -400.0);
    QVERIFY(p.CanStart());
    QVERIFY(!p.FirstImpact());
}

QTEST_APPLESS_MAIN(TestCartPair)
#include "tst_cart_pair.moc"
