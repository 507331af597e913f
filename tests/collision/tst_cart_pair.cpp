// The pair of carts without a window: the one impact law over every set-up the controls make,
// the laboratory's motion over tables of set-ups (carts at their stops, at rest, parting and
// meeting again), and the row a run gives from the impact that moved it.
#include "CartPair.h"
#include "LabModel.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>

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

    LabRun(int wl, int sl, int wr, int sr, int middle, int tenths, int frameMs = 17,
           int stopTenths = 0)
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
        pair.Start(carts::Rules::Laboratory, tenths, stopTenths);
        // ms of frames; a slow rebound at a small e may roll on far longer, and its course
        // ahead is checked instead.
        constexpr int kLongest = 300'000;
        for (int t = 0; t < kLongest && !pair.Ended(); t += frameMs, ++frames) {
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
    void bouncingStops_data();
    void bouncingStops();
    void bouncingOverSetups();
    void endRules_data();
    void endRules();
    void stepBackThenForward_data();
    void stepBackThenForward();
    void rowPerRunAndItsSetup();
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

namespace {

// The whole state a run has, field by field: two pairs compare equal only bit for bit.
QString Difference(const carts::CartPair& a, const carts::CartPair& b)
{
    const auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (!same(a.left.X, b.left.X) || !same(a.right.X, b.right.X))
        return QStringLiteral("places %1 %2 / %3 %4")
            .arg(a.left.X, 0, 'g', 17)
            .arg(a.right.X, 0, 'g', 17)
            .arg(b.left.X, 0, 'g', 17)
            .arg(b.right.X, 0, 'g', 17);
    if (!same(a.left.Velocity, b.left.Velocity) || !same(a.right.Velocity, b.right.Velocity))
        return QStringLiteral("velocities");
    if (a.TimeMs() != b.TimeMs() || a.Impacts() != b.Impacts() || a.Moving != b.Moving ||
        a.RunNumber() != b.RunNumber())
        return QStringLiteral("time %1/%2 impacts %3/%4")
            .arg(a.TimeMs())
            .arg(b.TimeMs())
            .arg(a.Impacts())
            .arg(b.Impacts());
    if ((a.FirstImpact() == nullptr) != (b.FirstImpact() == nullptr))
        return QStringLiteral("first impact");
    if (a.FirstImpact() && (!same(a.FirstImpact()->time, b.FirstImpact()->time) ||
                            !same(a.FirstImpact()->vLeftAfter, b.FirstImpact()->vLeftAfter)))
        return QStringLiteral("first impact's values");
    const auto& ta = a.Trace();
    const auto& tb = b.Trace();
    if (ta.size() != tb.size())
        return QStringLiteral("record of %1/%2 samples").arg(ta.size()).arg(tb.size());
    for (std::size_t i = 0; i < ta.size(); ++i)
        if (!same(ta[i].time, tb[i].time) || !same(ta[i].xLeft, tb[i].xLeft) ||
            !same(ta[i].xRight, tb[i].xRight) || !same(ta[i].vLeft, tb[i].vLeft) ||
            !same(ta[i].vRight, tb[i].vRight))
            return QStringLiteral("sample %1").arg(i);
    return {};
}

double PairEnergy(const carts::CartPair& p)
{
    return Energy(p.left.MassUnits(), p.left.Velocity) +
           Energy(p.right.MassUnits(), p.right.Velocity);
}

// Every impact and arrival of a run by its law, and the energy never growing. Empty: all right.
QString CheckLaws(const std::vector<carts::Event>& events, int tenths, int stopTenths)
{
    double energy = -1;
    for (const carts::Event& e : events) {
        const double eb = Energy(e.massLeft, e.vLeft) + Energy(e.massRight, e.vRight);
        const double ea = Energy(e.massLeft, e.vLeftAfter) + Energy(e.massRight, e.vRightAfter);
        if (energy >= 0 && eb > energy * (1 + kEps) + kEps)
            return QStringLiteral("energy made between events at %1 s").arg(e.time);
        if (ea > eb * (1 + kEps) + kEps)
            return QStringLiteral("energy made at %1 s").arg(e.time);
        energy = ea;
        if (e.kind == carts::Event::Stop) {
            const double v = e.left ? e.vLeft : e.vRight;
            const double after = e.left ? e.vLeftAfter : e.vRightAfter;
            if (std::abs(after + v * stopTenths / 10.0) > kEps)
                return QStringLiteral("stop's rebound %1 from %2 at %3 s")
                    .arg(after)
                    .arg(v)
                    .arg(e.time);
            continue;
        }
        if (e.tenths != tenths)
            return QStringLiteral("e");
        if (e.wall) {
            // The held cart stays; the other comes back at -e v.
            const bool leftHeld =
                e.vLeftAfter == 0 && std::abs(e.vRightAfter + e.vRight * tenths / 10.0) < kEps;
            const bool rightHeld =
                e.vRightAfter == 0 && std::abs(e.vLeftAfter + e.vLeft * tenths / 10.0) < kEps;
            if (!leftHeld && !rightHeld)
                return QStringLiteral("rebound from a held cart at %1 s").arg(e.time);
            // With bouncing stops only a cart at rest is held.
            if (stopTenths > 0 && !(leftHeld && e.vLeft == 0) && !(rightHeld && e.vRight == 0))
                return QStringLiteral("a moving cart held by a bouncing stop at %1 s").arg(e.time);
            continue;
        }
        const carts::Velocities law =
            carts::Impact(e.massLeft, e.vLeft, e.massRight, e.vRight, tenths);
        if (law.left != e.vLeftAfter || law.right != e.vRightAfter)
            return QStringLiteral("impact off its law at %1 s").arg(e.time);
        const double p = e.massLeft * e.vLeft + e.massRight * e.vRight;
        const double pa = e.massLeft * e.vLeftAfter + e.massRight * e.vRightAfter;
        if (std::abs(p - pa) > kEps * std::max(1.0, std::abs(p)))
            return QStringLiteral("momentum at %1 s").arg(e.time);
    }
    return {};
}

int ImpactsIn(const std::vector<carts::Event>& events)
{
    return int(std::count_if(events.begin(), events.end(),
                             [](const carts::Event& e) { return e.kind == carts::Event::Impact; }));
}

} // namespace

void TestCartPair::bouncingStops_data()
{
    QTest::addColumn<int>("wl");
    QTest::addColumn<int>("sl");
    QTest::addColumn<int>("wr");
    QTest::addColumn<int>("sr");
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QList<int>>("impacts"); // at stops' e 0, 0.5 and 1
    QTest::addColumn<bool>("endsAtRest");    // at stops' e > 0; at 0 every run rests
    // Equal carts swap at e 1 and come back from the stops to meet every 2.865 s; at stops' e
    // 0.5 each return takes twice as long.
    QTest::newRow("equal carts swap, e 1")
        << 0 << 40 << 0 << 40 << 0 << 10 << QList{1, 3, 7} << false;
    QTest::newRow("onto a cart held at its launcher, e 0.5")
        << 0 << 0 << 5 << 40 << 0 << 5 << QList{1, 1, 2} << false;
    // Coupled carts stay coupled: the pair comes back from the stop as one.
    QTest::newRow("coupled pair to the end, e 0")
        << 5 << 40 << 0 << 0 << 2 << 0 << QList{2, 1, 1} << false;
    QTest::newRow("heavy follows light, e 1")
        << 5 << 40 << 0 << 0 << 2 << 10 << QList{2, 4, 14} << false;
    QTest::newRow("light on heavy, e 0.3")
        << 0 << 80 << 5 << 7 << 0 << 3 << QList{1, 2, 3} << false;
    // The striker stops dead against a held cart at e 0, whatever the stops do.
    QTest::newRow("onto a cart held at its launcher, e 0")
        << 0 << 0 << 0 << 40 << 0 << 0 << QList{1, 1, 1} << true;
}

void TestCartPair::bouncingStops()
{
    QFETCH(int, wl);
    QFETCH(int, sl);
    QFETCH(int, wr);
    QFETCH(int, sr);
    QFETCH(int, middle);
    QFETCH(int, tenths);
    QFETCH(QList<int>, impacts);
    QFETCH(bool, endsAtRest);
    const int stops[] = {0, 5, 10};
    for (int i = 0; i < 3; ++i) {
        const int stopTenths = stops[i];
        LabRun run(wl, sl, wr, sr, middle, tenths, 17, stopTenths);
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        QVERIFY(run.pair.Ended());
        QCOMPARE(run.pair.Settled(), stopTenths == 0 || endsAtRest);
        if (!run.pair.Settled())
            QCOMPARE(run.pair.TimeMs(), std::int64_t(carts::kLongestBouncingRunMs));
        const QString law = CheckLaws(run.events, tenths, stopTenths);
        QVERIFY2(law.isEmpty(), qPrintable(law));
        QCOMPARE(run.pair.Impacts(), ImpactsIn(run.events));
        QCOMPARE(run.pair.Impacts(), impacts[i]);
        if (stopTenths == 0) {
            // Exactly today's run: the same events, places and record as a start with no
            // stops' e at all.
            LabRun plain(wl, sl, wr, sr, middle, tenths, 17);
            QCOMPARE(Difference(run.pair, plain.pair), QString());
            QCOMPARE(run.events.size(), plain.events.size());
            for (std::size_t k = 0; k < run.events.size(); ++k) {
                QCOMPARE(run.events[k].kind, plain.events[k].kind);
                QCOMPARE(run.events[k].time, plain.events[k].time);
                QCOMPARE(run.events[k].vLeftAfter, plain.events[k].vLeftAfter);
                QCOMPARE(run.events[k].vRightAfter, plain.events[k].vRightAfter);
            }
        }
    }
}

void TestCartPair::bouncingOverSetups()
{
    // Bouncing stops over many set-ups: the carts never pass each other or a stop, every impact
    // and arrival keeps its law, energy is never made, the count is the impacts the run had,
    // and every run ends by 20 s.
    int runs = 0, many = 0;
    for (int stop : {1, 5, 9, 10})
        for (int k : {0, 2, 5, 10})
            for (int wl : {0, 5})
                for (int wr : {0, 2, 5})
                    for (int sl : {0, 13, 80})
                        for (int sr : {0, 40, 80})
                            for (int middle : {0, 1, 2}) {
                                if ((middle == 1 && sl != 0) || (middle == 2 && sr != 0))
                                    continue;
                                LabRun run(wl, sl, wr, sr, middle, k, 33, stop);
                                ++runs;
                                const QString where =
                                    QStringLiteral("e %1 stops %7 w %2/%3 s %4/%5 m %6")
                                        .arg(k)
                                        .arg(wl)
                                        .arg(wr)
                                        .arg(sl)
                                        .arg(sr)
                                        .arg(middle)
                                        .arg(stop);
                                QVERIFY2(run.fault.isEmpty(), qPrintable(where + run.fault));
                                QVERIFY2(run.pair.Ended(), qPrintable(where));
                                QVERIFY(run.pair.TimeMs() <= carts::kLongestBouncingRunMs);
                                const QString law = CheckLaws(run.events, k, stop);
                                QVERIFY2(law.isEmpty(), qPrintable(where + ": " + law));
                                QCOMPARE(run.pair.Impacts(), ImpactsIn(run.events));
                                many += run.pair.Impacts() > 2;
                            }
    QVERIFY(runs > 500);
    QVERIFY(many > 0);
}

void TestCartPair::endRules_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("stopTenths");
    QTest::addColumn<int>("speedLeft");
    QTest::addColumn<bool>("atRest");
    // Both carts stop: a striker at e 0 against a cart held at its stop.
    QTest::newRow("rest") << 0 << 5 << 0 << true;
    // Elastic everywhere: the carts never rest, and the run ends at 20 s.
    QTest::newRow("20 s") << 10 << 10 << 40 << false;
}

void TestCartPair::endRules()
{
    QFETCH(int, tenths);
    QFETCH(int, stopTenths);
    QFETCH(int, speedLeft);
    QFETCH(bool, atRest);
    carts::CartPair p;
    p.SetSpeed(true, speedLeft);
    p.Start(carts::Rules::Laboratory, tenths, stopTenths);
    const double energy = PairEnergy(p);
    for (int i = 0; i < 30'000 / 17; ++i)
        p.Advance(17);
    QVERIFY(p.Ended());
    QCOMPARE(p.Settled(), atRest);
    if (atRest)
        QVERIFY(p.TimeMs() < carts::kLongestBouncingRunMs);
    else
        QCOMPARE(p.TimeMs(), std::int64_t(carts::kLongestBouncingRunMs));
    QVERIFY(PairEnergy(p) <= energy * (1 + kEps));
    // An ended run's clock stays, and so do its carts.
    const double x = p.left.X;
    QVERIFY(p.Advance(1000).empty());
    QCOMPARE(p.left.X, x);
    QCOMPARE(p.TimeMs() == carts::kLongestBouncingRunMs, !atRest);
    if (!atRest) // its record holds where the carts were when time ran out
        QCOMPARE(p.Trace().back().time, carts::kLongestBouncingRunMs / 1000.0);

    // Pauza and "Od nowa" end a run halfway: the carts home, the record gone, nothing moves.
    carts::CartPair q;
    q.Start(carts::Rules::Laboratory, tenths, stopTenths);
    q.Advance(2500);
    q.Restore();
    QCOMPARE(q.Moving, std::uint8_t(0));
    QVERIFY(q.Trace().empty());
    QVERIFY(q.Advance(1000).empty());
    QCOMPARE(q.left.X, double(carts::kLeftStartX));
    QVERIFY(!q.StepBack(20));
}

void TestCartPair::stepBackThenForward_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("stopTenths");
    QTest::addColumn<int>("weights");
    QTest::addColumn<int>("atMs"); // where it steps back from
    QTest::addColumn<int>("frameMs");
    QTest::addColumn<int>("backMs");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("firstImpactAfterwards");
    // The default set-up meets at 1.4325 s.
    QTest::newRow("before the impact") << 5 << 0 << 2 << 1000 << 17 << 20 << 1 << false;
    QTest::newRow("back over the impact") << 5 << 0 << 2 << 1460 << 17 << 20 << 3 << false;
    QTest::newRow("after the impact") << 5 << 0 << 2 << 4000 << 16 << 20 << 1 << true;
    QTest::newRow("to the start and no further") << 3 << 0 << 0 << 50 << 1 << 20 << 5 << false;
    QTest::newRow("from a settled run") << 0 << 0 << 2 << 60000 << 33 << 20 << 1 << true;
    QTest::newRow("bouncing, many impacts") << 7 << 8 << 3 << 15000 << 17 << 20 << 4 << true;
    QTest::newRow("bouncing, from the end at 20 s")
        << 10 << 10 << 0 << 25000 << 17 << 20 << 2 << true;
}

void TestCartPair::stepBackThenForward()
{
    QFETCH(int, tenths);
    QFETCH(int, stopTenths);
    QFETCH(int, weights);
    QFETCH(int, atMs);
    QFETCH(int, frameMs);
    QFETCH(int, backMs);
    QFETCH(int, times);
    QFETCH(bool, firstImpactAfterwards);
    carts::CartPair p;
    p.SetWeights(false, weights);
    p.Start(carts::Rules::Laboratory, tenths, stopTenths);
    for (int t = 0; t < atMs; t += frameMs)
        p.Advance(frameMs);
    const carts::CartPair before = p;
    for (int i = 0; i < times; ++i) {
        const bool onTheWay = p.TimeMs() > 0;
        QCOMPARE(p.StepBack(backMs), onTheWay);
    }
    const std::int64_t back = std::max<std::int64_t>(0, before.TimeMs() - times * backMs);
    QCOMPARE(p.TimeMs(), back);
    QCOMPARE(p.FirstImpact() != nullptr, firstImpactAfterwards);
    // The same as the run played to that time, with the record cut back there.
    carts::CartPair fresh;
    fresh.SetWeights(false, weights);
    fresh.Start(carts::Rules::Laboratory, tenths, stopTenths);
    for (std::int64_t t = 0; t < back; t += 1)
        fresh.Advance(1);
    QCOMPARE(Difference(p, fresh), QString());
    carts::MotionRecord cut = before.Trace();
    cut.DropAfter(back);
    QCOMPARE(cut.size(), p.Trace().size());
    for (std::size_t i = 0; i < cut.size(); ++i)
        QCOMPARE(cut[i].time, p.Trace()[i].time);
    // And forward again: the very state it stepped back from.
    p.Advance(int(before.TimeMs() - back));
    QCOMPARE(Difference(p, before), QString());
}

void TestCartPair::rowPerRunAndItsSetup()
{
    // A run stepped back over its impact and played again keeps one row, which counts every
    // impact the run had; a new run adds a row; the row's set-up starts the same run again.
    carts::CartPair p;
    p.SetWeights(true, 3);
    p.SetMiddle(false);
    p.SetSpeed(true, 60);
    p.Start(carts::Rules::Laboratory, 8, 9);
    lab::RunTable table;
    const auto play = [&](int ms) {
        for (int t = 0; t < ms; t += 17)
            for (const carts::Event& e : p.Advance(17))
                table.TakeImpact(p, e);
    };
    play(3000);
    QCOMPARE(table.Rows().size(), std::size_t(1));
    for (int i = 0; i < 120; ++i)
        p.StepBack(20);
    QVERIFY(!p.FirstImpact());
    play(20'000);
    QVERIFY(p.Ended());
    QCOMPARE(table.Rows().size(), std::size_t(1));
    const lab::RunRow row = table.Rows().back();
    QVERIFY(p.Impacts() > 1);
    QCOMPARE(row.impacts, p.Impacts());
    QCOMPARE(row.stopRestitution, 0.9);
    QCOMPARE(row.restitution, 0.8);
    QCOMPARE(row.massLeft, 0.8);
    QCOMPARE(row.vLeft, 3.0);
    QCOMPARE(row.vRight, 0.0);
    const carts::CartPair ran = p;

    // The row sets the run up again, from any other set-up.
    p.SetWeights(false, 5);
    p.SetHome(false);
    p.SetSpeed(true, 1);
    p.SetUp(row.setup);
    QVERIFY(p.CanStart());
    QCOMPARE(p.Moving, std::uint8_t(0));
    p.Start(carts::Rules::Laboratory, row.setup.tenths, row.setup.stopTenths);
    play(20'000);
    QCOMPARE(table.Rows().size(), std::size_t(2));
    QCOMPARE(table.Rows().back().impacts, row.impacts);
    QCOMPARE(table.Rows().back().number, 2);
    QCOMPARE(table.Rows().back().setup, row.setup);
    QCOMPARE(p.left.X, ran.left.X);
    QCOMPARE(p.right.X, ran.right.X);
    QCOMPARE(p.Impacts(), ran.Impacts());
}

QTEST_APPLESS_MAIN(TestCartPair)
#include "tst_cart_pair.moc"
