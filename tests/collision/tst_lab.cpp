// The laboratory mode's impact with restitution, its energies and the record of runs, without a
// window.
#include "CartPair.h"
#include "LabCsvFile.h"
#include "LabModel.h"
#include "Prediction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    void csvReadsBack();
    void failedWriteLosesNothing();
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
}

void TestLab::csvReadsBack()
{
    lab::RunTable table;
    table.Add(lab::MakeRow({1, 120}, {0, -40}, 0));
    table.Add(lab::MakeRow({0, 100}, {2, 0}, 10));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("przebiegi.csv"));
    QCOMPARE(lab::SaveCsv(table, path), QString());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const int columns = lines[0].split(',').size();
    QCOMPARE(columns, 15);
    QCOMPARE(lines[1], QStringLiteral("0.400,0.200,1.200,-0.400,0.000,0.480,-0.080,0.400,0.267,"
                                      "0.133,0.400,0.667,0.667,0.304,0.133"));
    const QStringList elastic = lines[2].split(',');
    QCOMPARE(elastic.size(), columns);
    QCOMPARE(elastic[4], QStringLiteral("1.000"));
    QCOMPARE(elastic[11], QStringLiteral("-0.500"));
    QCOMPARE(elastic[12], QStringLiteral("0.500"));
    QCOMPARE(elastic[13], elastic[14]); // no energy lost
}

void TestLab::failedWriteLosesNothing()
{
    lab::RunTable table;
    table.Add(lab::MakeRow({0, 100}, {0, -100}, 10));
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("stary.csv"));
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept\n");
    }
    // A folder that does not exist, and a folder in place of a file.
    for (const QString& bad : {dir.filePath(QStringLiteral("brak/plik.csv")), dir.path()}) {
        const QString error = lab::SaveCsv(table, bad);
        QVERIFY2(error.startsWith(QStringLiteral("Nie można zapisać pliku")), qPrintable(error));
    }
    QCOMPARE(table.Rows().size(), std::size_t(1));
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("kept\n"));
}

QTEST_APPLESS_MAIN(TestLab)
#include "tst_lab.moc"
