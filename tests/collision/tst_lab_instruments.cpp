// The laboratory's instruments without a window: the centre of mass through impacts, energies,
// the scales of a run and the graphs of every quantity, all measured from the carts' motion.
#include "CartPair.h"
#include "LabInstruments.h"

#include <QTest>
#include <cmath>

namespace {

constexpr int kFrameMs = 17;
constexpr int kMaxFrames = 2000;
constexpr double kNear = 1e-9;

// A set-up as the controls make it: weights, speed settings, the right cart in the middle.
struct Setup {
    int weightsLeft = 0, weightsRight = 0;
    int settingLeft = carts::kDefaultSpeedSetting, settingRight = carts::kDefaultSpeedSetting;
    bool rightInMiddle = false;
};

carts::CartPair Ready(const Setup& s)
{
    carts::CartPair p;
    if (s.rightInMiddle)
        p.SetMiddle(false);
    p.SetWeights(true, s.weightsLeft);
    p.SetWeights(false, s.weightsRight);
    p.SetSpeed(true, s.settingLeft);
    if (!s.rightInMiddle)
        p.SetSpeed(false, s.settingRight);
    p.Restore();
    return p;
}

void SetupRows()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("weightsLeft");
    QTest::addColumn<int>("settingLeft");
    QTest::addColumn<int>("weightsRight");
    QTest::addColumn<int>("settingRight");
    QTest::addColumn<bool>("rightInMiddle");
    for (int tenths : {0, 5, 10}) {
        const QByteArray e = "e " + QByteArray::number(tenths / 10.0) + ", ";
        QTest::newRow(e + "equal carts head-on") << tenths << 0 << 40 << 0 << 40 << false;
        QTest::newRow(e + "heavy fast onto light slow") << tenths << 5 << 80 << 0 << 10 << false;
        QTest::newRow(e + "light onto heavy waiting") << tenths << 0 << 60 << 4 << 0 << true;
        QTest::newRow(e + "unequal, odd speeds") << tenths << 2 << 33 << 3 << 71 << false;
    }
}

Setup FetchSetup()
{
    QFETCH(int, weightsLeft);
    QFETCH(int, settingLeft);
    QFETCH(int, weightsRight);
    QFETCH(int, settingRight);
    QFETCH(bool, rightInMiddle);
    return {weightsLeft, weightsRight, settingLeft, settingRight, rightInMiddle};
}

} // namespace

class TestLabInstruments : public QObject {
    Q_OBJECT
private slots:
    void centreOfMassSailsThroughImpacts_data() { SetupRows(); }
    void centreOfMassSailsThroughImpacts();
    void energyIsNeverMade_data() { SetupRows(); }
    void energyIsNeverMade();
    void scalesHoldForTheWholeRun_data() { SetupRows(); }
    void scalesHoldForTheWholeRun();
    void graphsAreMeasuredFromTheMotion_data();
    void graphsAreMeasuredFromTheMotion();
    void setUpShownOnlyWhileReady();
};

// Through every impact between the carts the centre of mass keeps its velocity: it moves on a
// straight line in time until a cart reaches its stop (or strikes a cart held by it).
void TestLabInstruments::centreOfMassSailsThroughImpacts()
{
    QFETCH(int, tenths);
    carts::CartPair p = Ready(FetchSetup());
    p.Start(carts::Rules::Laboratory, tenths);
    const lab::Moment start = lab::MomentNow(p);
    const double v = start.CentreVelocity() * carts::kPxPerMetre; // px/s
    int impacts = 0;
    for (int f = 0; f < kMaxFrames && !p.Settled(); ++f) {
        bool stopped = false;
        for (const carts::Event& e : p.Advance(kFrameMs)) {
            if (e.kind == carts::Event::Stop || e.wall)
                stopped = true;
            else
                ++impacts;
        }
        if (stopped)
            break;
        const lab::Moment now = lab::MomentNow(p);
        QVERIFY2(std::abs(now.CentreVelocity() - start.CentreVelocity()) < kNear,
                 qPrintable(QString::number(now.time)));
        QVERIFY(std::abs(now.CentreX() - (start.CentreX() + v * now.time)) < 1e-6);
    }
    QVERIFY(impacts >= 1);
}

// Kinetic energy never grows; the loss is the start's energy less now's, and it only grows.
void TestLabInstruments::energyIsNeverMade()
{
    QFETCH(int, tenths);
    carts::CartPair p = Ready(FetchSetup());
    lab::Instruments gauges;
    gauges.Follow(p, tenths);
    const double start = gauges.Now().ETotal();
    QCOMPARE(gauges.LostEnergy(), 0.0);
    p.Start(carts::Rules::Laboratory, tenths);
    double lost = 0;
    bool firstImpactSeen = false;
    for (int f = 0; f < kMaxFrames && !p.Settled(); ++f) {
        const auto events = p.Advance(kFrameMs);
        gauges.Follow(p, tenths);
        QCOMPARE(gauges.StartEnergy(), start);
        QVERIFY(std::abs(gauges.LostEnergy() - (start - gauges.Now().ETotal())) < kNear);
        QVERIFY2(gauges.LostEnergy() >= lost - kNear, qPrintable(QString::number(f)));
        lost = gauges.LostEnergy();
        for (const carts::Event& e : events)
            if (e.kind == carts::Event::Impact && e.first && !e.wall) {
                firstImpactSeen = true;
                // An elastic impact between free carts loses nothing.
                if (tenths == carts::kRestitutionSteps)
                    QVERIFY(std::abs(gauges.LostEnergy()) < kNear || events.size() > 1);
            }
    }
    QVERIFY(firstImpactSeen);
    QVERIFY(gauges.LostEnergy() <= start + kNear);
}

// One scale per quantity for the whole run: the same from the set-up to the end, and every value
// of the run within it.
void TestLabInstruments::scalesHoldForTheWholeRun()
{
    QFETCH(int, tenths);
    carts::CartPair p = Ready(FetchSetup());
    lab::Instruments gauges;
    gauges.Follow(p, tenths);
    const lab::RunScales scales = gauges.Scales();
    p.Start(carts::Rules::Laboratory, tenths);
    double vMax = 0;
    for (int f = 0; f < kMaxFrames && !p.Settled(); ++f) {
        p.Advance(kFrameMs);
        gauges.Follow(p, tenths);
        QVERIFY(gauges.Scales() == scales);
        const lab::Moment& m = gauges.Now();
        vMax = std::max({vMax, std::abs(m.vLeft), std::abs(m.vRight)});
        QVERIFY(std::abs(m.vLeft) <= scales.velocity && std::abs(m.vRight) <= scales.velocity);
        for (double q : {m.PLeft(), m.PRight(), m.PTotal()})
            QVERIFY(std::abs(q) <= scales.momentum);
        QVERIFY(m.ETotal() <= scales.energy);
    }
    // Fitted, not merely large: the round step above the fastest speed.
    QCOMPARE(scales.velocity, lab::RoundUp(vMax, 0.5));
    // Another set-up is another run with its own scales.
    gauges.Follow(Ready({0, 0, 1, 1, false}), tenths);
    QVERIFY(!(gauges.Scales() == scales));
}

void TestLabInstruments::graphsAreMeasuredFromTheMotion_data()
{
    QTest::addColumn<int>("tenths");
    QTest::newRow("coupled") << 0;
    QTest::newRow("half") << 5;
    QTest::newRow("elastic") << 10;
}

// Each quantity's graph from the run's record: the total momentum is flat through the impact
// between the carts, the total energy steps down by the loss at it, every line stays inside its
// axes, and positions follow the carts' facing ends.
void TestLabInstruments::graphsAreMeasuredFromTheMotion()
{
    QFETCH(int, tenths);
    // 0.6 kg at 2.00 m/s onto 0.2 kg at 1.00 m/s.
    carts::CartPair p = Ready({2, 0, 40, 20, false});
    p.Start(carts::Rules::Laboratory, tenths);
    for (int f = 0; f < kMaxFrames && !p.Settled(); ++f)
        p.Advance(kFrameMs);
    const carts::Event* impact = p.FirstImpact();
    QVERIFY(impact && !impact->wall);
    const std::vector<carts::Sample> seen = lab::Seen(p);
    const int mL = 3, mR = 1;
    // Until the first arrival at a stop, the pair's momentum holds.
    double firstStop = seen.back().time;
    for (std::size_t i = 1; i < seen.size(); ++i)
        if ((seen[i].vLeft == 0 && seen[i - 1].vLeft != 0) ||
            (seen[i].vRight == 0 && seen[i - 1].vRight != 0)) {
            firstStop = seen[i].time;
            break;
        }
    const double p0 = 0.6 * 2.0 - 0.2 * 1.0;
    for (lab::Quantity q : {lab::Quantity::Position, lab::Quantity::Velocity,
                            lab::Quantity::Momentum, lab::Quantity::Energy}) {
        const lab::Series s = lab::SeriesOf(seen, mL, mR, q, 2.0);
        QVERIFY(s.tTop >= seen.back().time);
        QVERIFY(s.tTop < 2 * seen.back().time + 1);
        for (const auto& line : s.lines)
            for (const lab::Segment& g : line) {
                QVERIFY(std::abs(g.v0) <= s.valueTop + kNear);
                QVERIFY(std::abs(g.v1) <= s.valueTop + kNear);
                if (!s.symmetric)
                    QVERIFY(g.v0 >= -kNear && g.v1 >= -kNear);
            }
        if (q == lab::Quantity::Position) {
            QVERIFY(s.lines[2].empty());
            QCOMPARE(s.lines[0].front().v0, 0.0); // the left cart's front at home
            QCOMPARE(s.lines[1].front().v0, carts::kTrackMetres);
            continue;
        }
        QCOMPARE(s.lines[2].size(), seen.size() - 1);
        for (const lab::Segment& g : s.lines[2]) {
            if (g.t0 + kNear >= firstStop)
                break;
            if (q == lab::Quantity::Momentum)
                QVERIFY2(std::abs(g.v0 - p0) < kNear, qPrintable(QString::number(g.t0)));
            if (q == lab::Quantity::Velocity) // the centre of mass's
                QVERIFY(std::abs(g.v0 - p0 / 0.8) < kNear);
        }
        if (q == lab::Quantity::Energy) {
            // Before the impact 1.2 + 0.1 J; after it what the impact left.
            const double before = 0.5 * 0.6 * 4 + 0.5 * 0.2 * 1;
            const double vl = impact->vLeftAfter / 100, vr = impact->vRightAfter / 100;
            const double after = 0.5 * 0.6 * vl * vl + 0.5 * 0.2 * vr * vr;
            bool sawBefore = false, sawAfter = false;
            for (const lab::Segment& g : s.lines[2]) {
                if (g.t1 <= impact->time + kNear)
                    sawBefore |= std::abs(g.v0 - before) < kNear;
                else if (g.t0 >= impact->time - kNear && g.t1 <= firstStop + kNear)
                    sawAfter |= std::abs(g.v0 - after) < kNear;
            }
            QVERIFY(sawBefore && sawAfter);
            QCOMPARE(tenths == 10, std::abs(before - after) < kNear);
        }
    }
}

void TestLabInstruments::setUpShownOnlyWhileReady()
{
    carts::CartPair p = Ready({});
    lab::Instruments gauges;
    gauges.Follow(p, 5);
    QVERIFY(gauges.Shown());
    QVERIFY(!gauges.Running());
    QCOMPARE(gauges.Now().vLeft, 2.0);
    QCOMPARE(gauges.Now().vRight, -2.0);
    // A run halted away from the set-up shows nothing until the carts are put back.
    p.Start(carts::Rules::Laboratory, 5);
    p.Advance(300);
    gauges.Follow(p, 5);
    QVERIFY(gauges.Running());
    QCOMPARE(gauges.Now().time, 0.3);
    p.Halt();
    gauges.Follow(p, 5);
    QVERIFY(!gauges.Shown());
    p.Restore();
    gauges.Follow(p, 5);
    QVERIFY(gauges.Shown());
}

QTEST_MAIN(TestLabInstruments)
#include "tst_lab_instruments.moc"
