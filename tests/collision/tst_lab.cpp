// The laboratory mode's impact with restitution, its energies and the record of runs, without a
// window.
#include "CartPair.h"
#include "LabModel.h"
#include "Prediction.h"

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

carts::Velocities Impact(const lab::CartSetup& l, const lab::CartSetup& r, int tenths)
{
    return carts::Impact(l.MassUnits(), l.velocityPx, r.MassUnits(), r.velocityPx, tenths);
}

} // namespace

class TestLab : public QObject {
    Q_OBJECT
private slots:
    void couplesWithoutRestitution();
    void conservesMomentumAtEveryRestitution();
    void elasticKeepsEnergy();
    void impactCases_data();
    void impactCases();
    void tableKeepsTheLastRuns();
};

void TestLab::couplesWithoutRestitution()
{
    // e = 0 is the coupling impact: one common speed, exactly zero for equal momenta.
    int failures = 0;
    ForEverySetup([&](const lab::CartSetup& l, const lab::CartSetup& r) {
        const auto after = Impact(l, r, 0);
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
    const auto after = Impact({wl, double(vl)}, {wr, double(vr)}, tenths);
    QCOMPARE(after.left, left);
    QCOMPARE(after.right, right);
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
