// The laboratory mode's impact with restitution, its energies and the record of runs, without a
// window.
#include "LabModel.h"
#include "typyDX_Ped2.h"

#include <QTest>
#include <cmath>

namespace {

// Every speed a slider can give, as px/s, for a cart heading right (+) or left (−).
std::vector<int> SliderVelocities(bool leftward)
{
    std::vector<int> v;
    for (int s = 0; s <= carts::kMaxSpeedSetting; ++s)
        v.push_back(int(carts::SettingVelocity(s, leftward)));
    return v;
}

// Calls check(left, right) for every setup the controls can make: weight counts on both carts,
// the left cart rolling right and the right cart rolling left.
template <class F> void ForEverySetup(F check)
{
    const auto rightward = SliderVelocities(false);
    const auto leftward = SliderVelocities(true);
    for (int wl = 0; wl <= carts::kMaxWeights; ++wl)
        for (int wr = 0; wr <= carts::kMaxWeights; ++wr)
            for (int vl : rightward)
                for (int vr : leftward)
                    check(lab::CartSetup{wl, double(vl)}, lab::CartSetup{wr, double(vr)});
}

} // namespace

Q_DECLARE_METATYPE(TRunStart)

class TestLab : public QObject {
    Q_OBJECT
private slots:
    void couplesWithoutRestitution();
    void conservesMomentumAtEveryRestitution();
    void elasticKeepsEnergy();
    void impactCases_data();
    void impactCases();
    void predictionWithoutRestitutionIsTheCoupledOne();
    void predictionCases_data();
    void predictionCases();
    void tableKeepsTheLastRuns();
};

void TestLab::couplesWithoutRestitution()
{
    // e = 0 is the coupling impact: one common speed, exactly zero for equal momenta.
    int failures = 0;
    ForEverySetup([&](const lab::CartSetup& l, const lab::CartSetup& r) {
        const auto after = lab::Impact(l, r, 0);
        const long long p = 1LL * l.MassUnits() * l.velocityPx + 1LL * r.MassUnits() * r.velocityPx;
        const double common = double(p) / (l.MassUnits() + r.MassUnits());
        if (after.left != after.right || std::abs(after.left - common) > 1e-9 ||
            (p == 0 && after.left != 0.0))
            ++failures;
    });
    QCOMPARE(failures, 0);
}

void TestLab::conservesMomentumAtEveryRestitution()
{
    for (int k = 0; k <= lab::kRestitutionSteps; ++k) {
        double worst = 0;
        ForEverySetup([&](const lab::CartSetup& l, const lab::CartSetup& r) {
            const lab::RunRow row = lab::MakeRow(l, r, k);
            worst = std::max(worst, std::abs(row.PAfter() - row.PBefore()));
        });
        QVERIFY2(worst < 1e-12, qPrintable(QString("e = %1: %2").arg(k / 10.0).arg(worst)));
    }
}

void TestLab::elasticKeepsEnergy()
{
    double worst = 0;
    int gained = 0;
    ForEverySetup([&](const lab::CartSetup& l, const lab::CartSetup& r) {
        worst = std::max(worst, std::abs(lab::MakeRow(l, r, 10).EnergyLoss()));
        // A partly elastic impact never makes energy.
        if (lab::MakeRow(l, r, 5).EnergyLoss() < -1e-12)
            ++gained;
    });
    QVERIFY2(worst < 1e-12, qPrintable(QString::number(worst)));
    QCOMPARE(gained, 0);
}

void TestLab::impactCases_data()
{
    QTest::addColumn<int>("wl");
    QTest::addColumn<int>("vl");
    QTest::addColumn<int>("wr");
    QTest::addColumn<int>("vr");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("equal masses swap") << 2 << 150 << 2 << -60 << 10 << -60.0 << 150.0;
    QTest::newRow("onto a cart at rest") << 0 << 100 << 0 << 0 << 10 << 0.0 << 100.0;
    QTest::newRow("light onto heavy bounces") << 0 << 100 << 2 << 0 << 10 << -50.0 << 50.0;
    QTest::newRow("heavy onto light") << 2 << 100 << 0 << 0 << 10 << 50.0 << 150.0;
    QTest::newRow("half elastic") << 0 << 100 << 0 << 0 << 5 << 25.0 << 75.0;
    QTest::newRow("equal momenta bounce back") << 1 << 60 << 0 << -120 << 10 << -60.0 << 120.0;
}

void TestLab::impactCases()
{
    QFETCH(int, wl);
    QFETCH(int, vl);
    QFETCH(int, wr);
    QFETCH(int, vr);
    QFETCH(int, tenths);
    QFETCH(double, left);
    QFETCH(double, right);
    const auto after = lab::Impact({wl, double(vl)}, {wr, double(vr)}, tenths);
    QCOMPARE(after.left, left);
    QCOMPARE(after.right, right);
}

void TestLab::predictionWithoutRestitutionIsTheCoupledOne()
{
    int failures = 0;
    for (bool middle : {false, true})
        ForEverySetup([&](const lab::CartSetup& l, const lab::CartSetup& r) {
            if (middle && r.velocityPx != 0)
                return; // a cart waits in the middle only at rest
            TRunStart start{l.velocityPx, r.velocityPx, l.weights, r.weights, false, middle};
            TRunRecord coupled;
            prediction::PredictRun(start, coupled);
            const lab::LabPrediction p = lab::PredictLab(start, 0);
            if (p.vLeftAfter != p.vRightAfter || std::abs(p.vLeftAfter - coupled.VCommon) > 1e-12)
                ++failures;
            else if (coupled.VCommon != 0 && std::abs(p.leftAfterTime - coupled.AfterTime) > 1e-9)
                ++failures;
            else if (p.vLeft - p.vRight > 0 && std::abs(p.impactTime - coupled.ImpactTime) > 1e-12)
                ++failures;
        });
    QCOMPARE(failures, 0);
}

void TestLab::predictionCases_data()
{
    QTest::addColumn<TRunStart>("start");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("impactTime");
    QTest::addColumn<double>("leftAfter");
    QTest::addColumn<double>("rightAfter");
    QTest::addColumn<double>("span");
    QTest::newRow("elastic, equal carts from the launchers")
        << TRunStart{200, -200, 0, 0, false, false} << 10 << 0.25 << 0.25 << 0.25 << 0.5;
    QTest::newRow("elastic onto an equal cart waiting in the middle")
        << TRunStart{200, 0, 0, 0, false, true} << 10 << 0.25 << 0.0 << 0.25 << 0.5;
    QTest::newRow("half elastic, light onto heavy in the middle")
        << TRunStart{200, 0, 0, 1, false, true} << 5 << 0.25 << 0.0 << 0.5 << 0.75;
    QTest::newRow("both at rest") << TRunStart{0, 0, 0, 0, false, false} << 10 << 0.0 << 0.0 << 0.0
                                  << 0.0;
}

void TestLab::predictionCases()
{
    QFETCH(TRunStart, start);
    QFETCH(int, tenths);
    QFETCH(double, impactTime);
    QFETCH(double, leftAfter);
    QFETCH(double, rightAfter);
    QFETCH(double, span);
    const lab::LabPrediction p = lab::PredictLab(start, tenths);
    QCOMPARE(p.impactTime, impactTime);
    QCOMPARE(p.leftAfterTime, leftAfter);
    QCOMPARE(p.rightAfterTime, rightAfter);
    QCOMPARE(p.Span(), span);
}

void TestLab::tableKeepsTheLastRuns()
{
    lab::RunTable table;
    for (int i = 1; i <= 130; ++i)
        table.Add(lab::MakeRow({0, double(i)}, {0, 0}, 0));
    QCOMPARE(table.Rows().size(), lab::kKeptRuns);
    QCOMPARE(table.Rows().front().vLeft, 0.31); // runs 1..30 gave way
    QCOMPARE(table.Rows().back().vLeft, 1.30);
    // Numbers go on past the runs that gave way.
    QCOMPARE(table.Rows().front().number, 31);
    QCOMPARE(table.Rows().back().number, 130);
}

QTEST_APPLESS_MAIN(TestLab)
#include "tst_lab.moc"
