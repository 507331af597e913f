// The carts, their impact and end stops, long frames, the prediction and number texts,
// without a window.
#include "CartPair.h"
#include "LabModel.h"
#include "Prediction.h"

#include <QTest>
#include <cmath>
#include <memory>

namespace {

// The pair of carts as the window drives it, with what its events would show.
struct Track {
    carts::CartPair pair;
    // The two pointers refer into this object's own pair, so a copied Track would still drive the
    // carts of the one it was copied from. The tests build their Track in place and don't copy it.
    carts::Cart* left = &pair.left;
    carts::Cart* right = &pair.right;
    // Set by Take and cleared nowhere in this struct; a test that wants to see a second event has
    // to reset it itself.
    std::uint8_t collided = 0;
    bool lab = false;
    std::vector<carts::Event> events;

    // Speeds are in hundredths of a metre per second and positive to the right, so a right cart
    // that approaches has a negative one.
    void SetSpeeds(double vl, double vr)
    {
        left->Velocity = vl;
        right->Velocity = vr;
    }
    // Sets only the flag and leaves the rules of a new pair in force, which gives the coupling
    // experiment. GoLab goes through Start instead, because it also has to choose the rules and
    // the elasticity.
    void Go() { pair.Moving = 1; }
    void GoLab(int tenths)
    {
        lab = true;
        pair.Start(carts::Rules::Laboratory, tenths);
    }
    void Frame(int lag) { Take(pair.Frame(lag)); }
    void Ticks(int ms) { Take(pair.Advance(ms)); }
    // Both ways of passing time end here, so the flag and the event list are kept alike for Frame
    // and Ticks. Under the laboratory rules only an impact sets the flag; an event at the left
    // stop does not.
    void Take(const std::vector<carts::Event>& got)
    {
        for (const carts::Event& e : got) {
            // The coupling experiment shows its momenta at the impact and at the left stop.
            if (e.kind == carts::Event::Impact || (!lab && e.left))
                collided = 1;
            events.push_back(e);
        }
    }
    // The comparison with zero is exact: a cart left with a tiny rounding residue counts as
    // moving, and the loops that wait for rest would run to their limit.
    bool AtRest() const { return left->Velocity == 0 && right->Velocity == 0; }
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of the function with the
// same name plus _data. The class has no fields, so no state passes from one test to the next.
class TestCollisionModel : public QObject {
    Q_OBJECT
private slots:
    void impacts_data();
    void impacts();
    void rightEndStopLetsTheLeftCartMoveOneMoreFrame();
    void leftEndStopActsBeforeEitherCartMoves();
    void cartsAtHomeChangeNothing();
    void standingStillStillCollides();
    void longFramesNeverPassThrough_data();
    void longFramesNeverPassThrough();
    void shortFramesAreSingleSteps();
    void prediction_data();
    void prediction();
    void predictionKeepsAfterTimeWithoutCommonVelocity();
    void equalMomentaHaveNoCommonVelocity();
    void fixed2_data();
    void fixed2();
    void bounces_data();
    void bounces();
    void slowMotionEndsInTheSameState_data();
    void slowMotionEndsInTheSameState();
    void pauseHoldsAndStepsByTwentyMilliseconds();
};

// The mass of a cart is its weight count plus one. Five weights at 200 against an empty cart at
// -200 give (6 * 200 - 200) / 7 = 1000 / 7 as the common velocity.
void TestCollisionModel::impacts_data()
{
    QTest::addColumn<int>("weightsL");
    QTest::addColumn<double>("vL");
    QTest::addColumn<double>("xR");
    QTest::addColumn<double>("vR");
    QTest::addColumn<double>("common");
    QTest::newRow("equal masses and speeds stop") << 0 << 200.0 << 686.0 << -200.0 << 0.0;
    QTest::newRow("2.00 m/s into an equal cart at rest") << 0 << 200.0 << 370.0 << 0.0 << 100.0;
    QTest::newRow("five weights at 2.00 m/s into an empty cart at rest")
        << 5 << 200.0 << 370.0 << 0.0 << 1200.0 / 7;
    QTest::newRow("five weights against an empty cart")
        << 5 << 200.0 << 686.0 << -200.0 << 1000.0 / 7;
}

void TestCollisionModel::impacts()
{
    QFETCH(int, weightsL);
    QFETCH(double, vL);
    QFETCH(double, xR);
    QFETCH(double, vR);
    QFETCH(double, common);
    Track t;
    t.left->WeightCount = std::uint8_t(weightsL);
    t.right->X = xR;
    t.SetSpeeds(vL, vR);
    t.Go();
    int frames = 0;
    // The limit turns an impact that never comes into a failed check below instead of an endless
    // loop.
    while (t.collided == 0 && frames++ < 1000)
        t.Frame(17);
    QCOMPARE(t.collided, std::uint8_t(1));
    // An absolute tolerance also suits the row that expects 0; the relative comparison QCOMPARE
    // makes for doubles would leave no slack there.
    QVERIFY(std::abs(t.left->Velocity - common) < 1e-9);
    QVERIFY(std::abs(t.right->Velocity - common) < 1e-9);
    // Coupled: they keep overlapping and the rule keeps giving the same velocity.
    const double gap = t.right->X - t.left->X;
    t.Frame(17);
    QVERIFY(std::abs(t.left->Velocity - common) < 1e-9);
    QVERIFY(std::abs((t.right->X - t.left->X) - gap) < 1e-9);
    // When the momenta cancel, the impact rule meets the same overlap again in the following
    // frames. It must go on giving zero, or the stopped pair would creep.
    if (common == 0) {
        const double at = t.left->X;
        for (int i = 0; i < 10; ++i)
            t.Frame(17);
        QCOMPARE(t.left->X, at);
    }
}

// At 100 a frame of 17 ms moves a cart by 1.7. The right cart goes from 670 to 688.7 in eleven
// frames, and the twelfth finds it past 688: the left cart has then moved to 650.4, while the
// right one stays at 688.7.
void TestCollisionModel::rightEndStopLetsTheLeftCartMoveOneMoreFrame()
{
    Track t;
    t.left->X = 630;
    t.right->X = 670; // coupled, rolling right at 1 m/s
    t.SetSpeeds(100, 100);
    t.Go();
    double leftBefore = 0, rightBefore = 0;
    int frames = 0;
    while (!t.AtRest() && frames++ < 100) {
        // Taken before the frame, so that after the loop these are the positions from just before
        // the stopping frame.
        leftBefore = t.left->X;
        rightBefore = t.right->X;
        t.Frame(17);
    }
    QVERIFY(t.AtRest());
    QVERIFY(rightBefore > 688.0);
    // The left cart had already moved in the stopping frame; the right one had not.
    QCOMPARE(t.left->X, leftBefore + 100 * 17 / 1000.0);
    QCOMPARE(t.right->X, rightBefore);
    const double leftStop = t.left->X;
    t.Frame(17);
    QCOMPARE(t.left->X, leftStop);
    QCOMPARE(t.collided, std::uint8_t(1)); // the coupling, not the stop
}

// The first frame takes the left cart from 58.5 to 56.8, past the stop at 58, without stopping it.
// The second finds it there and sets both speeds to zero before any move, so unlike at the right
// end neither position changes.
void TestCollisionModel::leftEndStopActsBeforeEitherCartMoves()
{
    Track t;
    t.left->X = 58.5;
    t.right->X = 100;
    t.SetSpeeds(-100, -100);
    t.Go();
    t.Frame(17);
    QVERIFY(t.left->X < 58.0);
    const double l = t.left->X, r = t.right->X;
    // Cleared so that the last check sees only what the second frame reports.
    t.collided = 0;
    t.Frame(17);
    QVERIFY(t.AtRest());
    QCOMPARE(t.left->X, l);
    QCOMPARE(t.right->X, r);
    QCOMPARE(t.collided, std::uint8_t(1));
}

// A new pair already has speeds of 200 and -200, but while Moving is 0 the frames must neither
// move the carts nor let the launchers they overlap act on them.
void TestCollisionModel::cartsAtHomeChangeNothing()
{
    Track t; // both overlap their launchers, Moving 0
    for (int i = 0; i < 20; ++i)
        t.Frame(17);
    QCOMPARE(t.left->Velocity, 200.0);
    QCOMPARE(t.right->Velocity, -200.0);
    QCOMPARE(t.left->X, 60.0);
    QCOMPARE(t.right->X, 686.0);
    QCOMPARE(t.collided, std::uint8_t(0));
}

// Go is not called, so the overlap alone has to trigger the impact. The speeds are still the
// initial 200 and -200, and with equal masses they give (200 - 200) / 2 = 0.
void TestCollisionModel::standingStillStillCollides()
{
    Track t;
    t.left->X = 360;
    t.right->X = 370; // overlapping, not moving
    t.Frame(17);
    QCOMPARE(t.left->Velocity, 0.0);
    QCOMPARE(t.collided, std::uint8_t(1));
    QCOMPARE(t.left->X, 360.0);
}

// The values lie close around two limits: 20 ms, up to which a frame is a single step, and 250 ms,
// the most that the test counts for one frame.
void TestCollisionModel::longFramesNeverPassThrough_data()
{
    QTest::addColumn<int>("lag");
    for (int lag : {1, 16, 20, 21, 33, 100, 249, 250, 251, 1000, 5000})
        QTest::newRow(qPrintable(QString::number(lag) + " ms")) << lag;
}

void TestCollisionModel::longFramesNeverPassThrough()
{
    QFETCH(int, lag);
    for (int sl : {0, 40, 80})
        for (int sr : {0, 17, 80})
            for (int weights : {0, 5})
                for (int middle : {0, 1, 2}) {
                    Track t;
                    t.left->WeightCount = std::uint8_t(weights);
                    // One unit of the speed setting is 5, so setting 80 gives 400. A step of 20 ms
                    // then covers 8, just under the 8.5 allowed beyond the stops below.
                    double vl = 5.0 * sl, vr = -5.0 * sr;
                    if (middle == 1) {
                        t.left->X = carts::kMiddleX;
                        vl = 0;
                    } else if (middle == 2) {
                        t.right->X = carts::kMiddleX;
                        vr = 0;
                    }
                    t.SetSpeeds(vl, vr);
                    t.Go();
                    // Up to 30 s of lesson time, whatever the frames.
                    const int frames = 30000 / std::min(lag, 250);
                    for (int f = 0; f < frames && !(t.collided && t.AtRest()); ++f) {
                        t.Frame(lag);
                        const QString where = QStringLiteral("speeds %1/%2 weights %3 middle %4 "
                                                             "frame %5: left %6 right %7")
                                                  .arg(sl)
                                                  .arg(sr)
                                                  .arg(weights)
                                                  .arg(middle)
                                                  .arg(f)
                                                  .arg(t.left->X)
                                                  .arg(t.right->X);
                        // Never through each other: the left cart stays left of the right one.
                        QVERIFY2(t.left->X < t.right->X, qPrintable(where));
                        // Never past an end: at most one short step beyond either stop.
                        QVERIFY2(t.left->X > 58.0 - 8.5, qPrintable(where));
                        QVERIFY2(t.right->X < 688.0 + 8.5, qPrintable(where));
                    }
                    // With both speeds zero nothing ever meets, so such a setup is checked only
                    // for staying in place.
                    if (vl != 0 || vr != 0)
                        QVERIFY2(
                            t.collided == 1 && t.AtRest(),
                            qPrintable(
                                QStringLiteral("speeds %1/%2 did not finish").arg(sl).arg(sr)));
                }
}

void TestCollisionModel::shortFramesAreSingleSteps()
{
    // At 20 ms or less a frame is one step: the left cart's move in the frame that finds the
    // right end stop is the whole frame's, as described.
    for (int lag : {1, 13, 20}) {
        Track t;
        t.left->X = 640;
        // Half a step before the stop, so that the first frame clearly crosses it whatever the
        // rounding. For 20 ms the cart starts at 687 and ends at 689.
        t.right->X = 688.0 - 0.5 * 100.0 * lag / 1000.0;
        t.SetSpeeds(100, 100);
        t.Go();
        t.Frame(lag); // the right cart passes 688
        QVERIFY(t.right->X > 688.0);
        const double l = t.left->X;
        t.Frame(lag);
        QVERIFY(t.AtRest());
        QCOMPARE(t.left->X, l + 100.0 * lag / 1000.0);
    }
}

// Speeds go in as hundredths of a metre per second; the expected values are in metres per second
// and seconds, on a track of one metre. Five weights at 2 m/s against an empty cart at -2 m/s meet
// after 1 / 4 = 0.25 s at 0.5 m, then cover the other 0.5 m at 10 / 7 m/s in 0.35 s, 0.6 s in all.
void TestCollisionModel::prediction_data()
{
    QTest::addColumn<double>("vL");
    QTest::addColumn<double>("vR");
    QTest::addColumn<int>("nL");
    QTest::addColumn<int>("nP");
    QTest::addColumn<bool>("leftMiddle");
    QTest::addColumn<bool>("rightMiddle");
    QTest::addColumn<double>("common");
    QTest::addColumn<double>("impact");
    QTest::addColumn<double>("after");
    QTest::addColumn<double>("span");
    QTest::newRow("default") << 200.0 << -200.0 << 0 << 0 << false << false << 0.0 << 0.25 << 0.0
                             << 0.25;
    QTest::newRow("right cart waits in the middle")
        << 200.0 << 0.0 << 0 << 0 << false << true << 1.0 << 0.25 << 0.5 << 0.75;
    QTest::newRow("left cart waits in the middle")
        << 0.0 << -200.0 << 0 << 0 << true << false << -1.0 << 0.25 << 0.5 << 0.75;
    QTest::newRow("five weights against an empty cart")
        << 200.0 << -200.0 << 5 << 0 << false << false << 10.0 / 7 << 0.25 << 0.35 << 0.6;
    QTest::newRow("slow left, fast right")
        << 100.0 << -300.0 << 0 << 0 << false << false << -1.0 << 0.25 << 0.25 << 0.5;
    // Without a closing speed there is no impact time to divide out, and the result must be zeros
    // rather than infinity or NaN.
    QTest::newRow("both at rest") << 0.0 << 0.0 << 0 << 0 << false << false << 0.0 << 0.0 << 0.0
                                  << 0.0;
}

void TestCollisionModel::prediction()
{
    QFETCH(double, vL);
    QFETCH(double, vR);
    QFETCH(int, nL);
    QFETCH(int, nP);
    QFETCH(bool, leftMiddle);
    QFETCH(bool, rightMiddle);
    QFETCH(double, common);
    QFETCH(double, impact);
    QFETCH(double, after);
    QFETCH(double, span);
    TRunRecord run;
    // PredictRun fills the record and returns the total time, the sum of the impact time and the
    // time after it.
    const double got = prediction::PredictRun({vL, vR, nL, nP, leftMiddle, rightMiddle}, run);
    QVERIFY(std::abs(run.VLeft - vL / 100) < 1e-12);
    QVERIFY(std::abs(run.VRight - vR / 100) < 1e-12);
    QVERIFY(std::abs(run.VCommon - common) < 1e-12);
    QVERIFY(std::abs(run.ImpactTime - impact) < 1e-12);
    QVERIFY(std::abs(run.AfterTime - after) < 1e-12);
    QVERIFY(std::abs(got - span) < 1e-12);
    // The pair covers the rest of the nominal metre at the common velocity.
    if (common != 0) {
        const double start = leftMiddle ? 0.5 : 0.0;
        // For the slow left cart the meeting point is 1 * 0.25 = 0.25 m; at -1 m/s for 0.25 s the
        // pair then arrives exactly at 0.
        const double meet = start + run.VLeft * run.ImpactTime;
        const double end = common > 0 ? 1.0 : 0.0;
        QVERIFY(std::abs(meet + common * run.AfterTime - end) < 1e-12);
    }
}

// The record is both output and memory: with a common velocity of zero, AfterTime is not written
// and still counts in the returned total. A caller that reuses a record therefore carries the time
// of the earlier run along.
void TestCollisionModel::predictionKeepsAfterTimeWithoutCommonVelocity()
{
    TRunRecord run;
    prediction::PredictRun({200, 0, 0, 0, false, true}, run);
    QCOMPARE(run.AfterTime, 0.5);
    // Equal momenta from opposite sides: no common velocity, the earlier time stays.
    const double span = prediction::PredictRun({100, -200, 1, 0, false, false}, run);
    QCOMPARE(run.VCommon, 0.0);
    QCOMPARE(run.AfterTime, 0.5);
    QVERIFY(std::abs(span - (1.0 / 3 + 0.5)) < 1e-12);
}

void TestCollisionModel::equalMomentaHaveNoCommonVelocity()
{
    // Every setup of the controls whose momenta cancel: weights 0..5 on each cart, both carts
    // at their launchers with speed settings 1..80 (a cart waiting in the middle is at rest).
    constexpr double kKeptAfter = 0.5;
    int setups = 0;
    for (int nL = 0; nL <= carts::kMaxWeights; ++nL)
        for (int nP = 0; nP <= carts::kMaxWeights; ++nP)
            for (int sL = 1; sL <= carts::kMaxSpeedSetting; ++sL)
                for (int sR = 1; sR <= carts::kMaxSpeedSetting; ++sR) {
                    // Selected in whole numbers, so rounding can neither hide a cancelling setup
                    // nor let another in. One weight at setting 40 against none at 80 qualifies,
                    // since 2 * 40 = 1 * 80.
                    if ((nL + 1) * sL != (nP + 1) * sR)
                        continue;
                    ++setups;
                    const QByteArray setup = QStringLiteral("%1 weights at setting %2 against %3 "
                                                            "weights at setting %4")
                                                 .arg(nL)
                                                 .arg(sL)
                                                 .arg(nP)
                                                 .arg(sR)
                                                 .toUtf8();
                    const TRunStart start{carts::SettingVelocity(sL, false),
                                          carts::SettingVelocity(sR, true),
                                          nL,
                                          nP,
                                          false,
                                          false};
                    TRunRecord run;
                    run.AfterTime = kKeptAfter;
                    const double span = prediction::PredictRun(start, run);
                    // Exact on purpose: a residue of rounding would count as a common velocity,
                    // and dividing the remaining distance by it would give an enormous time.
                    QVERIFY2(run.VCommon == 0.0, setup.constData());
                    QVERIFY2(run.AfterTime == kKeptAfter, setup.constData());
                    QVERIFY2(span == run.ImpactTime + kKeptAfter, setup.constData());
                    // The carts themselves stop where they meet.
                    Track t;
                    t.left->WeightCount = std::uint8_t(nL);
                    t.right->WeightCount = std::uint8_t(nP);
                    t.SetSpeeds(start.LeftVelocity, start.RightVelocity);
                    t.Go();
                    // Long frames keep this large set of setups quick, and a thousand of them
                    // still leave the slowest pairs time to meet.
                    for (int i = 0; i < 1000 && t.collided == 0; ++i)
                        t.Frame(250);
                    QVERIFY2(t.collided == 1 && t.AtRest(), setup.constData());
                }
    // Without this the test would also pass if the condition above matched nothing.
    QVERIFY(setups > 0);
}

void TestCollisionModel::fixed2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2.0 << "2.00";
    QTest::newRow("43/20") << 43 / 20.0 << "2.15";
    QTest::newRow("-0.4") << -0.4 << "-0.40";
    // 0.125 is exact in binary, so this row and the next really test a tie, which must go away
    // from zero on both sides.
    QTest::newRow("half up") << 0.125 << "0.13";
    QTest::newRow("half away from zero") << -0.125 << "-0.13";
    QTest::newRow("0.025") << 0.025 << "0.03";
    // The nearest double to 1.005 lies slightly below it, as does the one to 2.675. Plain rounding
    // of the stored value would give 1.00 and 2.67; the text must follow the decimal number as
    // written.
    QTest::newRow("1.005") << 1.005 << "1.01";
    QTest::newRow("2.675") << 2.675 << "2.68";
    QTest::newRow("10/7") << 10.0 / 7 << "1.43";
    // A value that rounds to zero must lose its sign, so that no "-0.00" is shown.
    QTest::newRow("tiny negative") << -0.001 << "0.00";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("large") << 1234.567 << "1234.57";
    QTest::newRow("nan") << std::nan("") << "0.00";
}

void TestCollisionModel::fixed2()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(prediction::Fixed2(value)), text);
}

// The elasticity e is given in tenths, 10 being fully elastic. The last two columns say whether a
// cart finishes exactly on its own end stop.
void TestCollisionModel::bounces_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("weightsL");
    QTest::addColumn<double>("vL");
    QTest::addColumn<int>("weightsR");
    QTest::addColumn<double>("xR");
    QTest::addColumn<double>("vR");
    QTest::addColumn<bool>("leftHome"); // the left cart ends at its left stop
    QTest::addColumn<bool>("rightHome");
    QTest::newRow("elastic, equal carts swap speeds")
        << 10 << 0 << 200.0 << 0 << 686.0 << -200.0 << true << true;
    // The left cart hands over all its speed and stays where it hit, so it never reaches its stop.
    QTest::newRow("elastic onto an equal cart at rest")
        << 10 << 0 << 100.0 << 0 << 370.0 << 0.0 << false << true;
    // One mass at 150 against five at rest: the light cart returns at -100 and the heavy one
    // leaves at 50, so they part towards opposite ends.
    QTest::newRow("light bounces off heavy")
        << 10 << 0 << 150.0 << 4 << 370.0 << 0.0 << true << true;
    // The light cart waits at its stop; the heavy one comes back from it at -e v.
    QTest::newRow("heavy follows light to the end and rebounds from it")
        << 5 << 5 << 300.0 << 0 << 370.0 << 0.0 << true << true;
    // The left cart held at its stop sends the right one back, slowly, to its own end.
    QTest::newRow("slightly elastic, both rolling left")
        << 1 << 0 << 50.0 << 3 << 686.0 << -250.0 << true << true;
}

void TestCollisionModel::bounces()
{
    QFETCH(int, tenths);
    QFETCH(int, weightsL);
    QFETCH(double, vL);
    QFETCH(int, weightsR);
    QFETCH(double, xR);
    QFETCH(double, vR);
    QFETCH(bool, leftHome);
    QFETCH(bool, rightHome);
    Track t;
    t.left->WeightCount = std::uint8_t(weightsL);
    t.right->WeightCount = std::uint8_t(weightsR);
    t.right->X = xR;
    t.SetSpeeds(vL, vR);
    t.GoLab(tenths);
    // Worked out from the starting speeds, which must still hold at contact since nothing else
    // changes them on the way.
    const carts::Velocities expected = carts::Impact(weightsL + 1, vL, weightsR + 1, vR, tenths);
    int frames = 0;
    while (t.collided == 0 && frames++ < 1000)
        t.Ticks(17);
    QCOMPARE(t.collided, std::uint8_t(1));
    // Compared right after the tick with the impact, because later ticks let the end stops change
    // the speeds.
    QCOMPARE(t.left->Velocity, expected.left);
    QCOMPARE(t.right->Velocity, expected.right);
    // Then each runs on to its end stop, never through the other.
    while (!t.AtRest() && frames++ < 10000) {
        t.Ticks(17);
        // Under these rules the carts touch edge to edge and don't overlap as coupled ones do; the
        // small margin is for rounding.
        QVERIFY(t.left->X + carts::kCartWidth <= t.right->X + 1e-6);
    }
    QVERIFY(t.AtRest());
    // The exact comparison requires a stop to put the cart on its position, not leave it a step
    // beyond. Where the column is false, the cart must have stopped elsewhere.
    QCOMPARE(t.left->X == carts::kLabLeftStopX, leftHome);
    QCOMPARE(t.right->X == carts::kLabRightStopX, rightHome);
}

void TestCollisionModel::slowMotionEndsInTheSameState_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("frameMs");
    for (int tenths : {0, 4, 10})
        for (int frame : {7, 17, 33})
            QTest::addRow("e=%d.%d, %d ms frames", tenths / 10, tenths % 10, frame)
                << tenths << frame;
}

// The clock changes only how many milliseconds a frame hands to Ticks. The end of a run must not
// depend on how its time is cut up, so both runs are played to rest, where surplus time moves
// nothing.
void TestCollisionModel::slowMotionEndsInTheSameState()
{
    QFETCH(int, tenths);
    QFETCH(int, frameMs);
    struct End {
        double xl, xr, vl, vr;
        int frames;
    };
    const auto play = [&](bool slow) {
        Track t;
        t.left->WeightCount = 2;
        t.SetSpeeds(250, -150);
        t.GoLab(tenths);
        lab::LabClock clock;
        clock.SetSlow(slow);
        int frames = 0;
        while ((t.collided == 0 || !t.AtRest()) && frames++ < 20000)
            t.Ticks(clock.Advance(frameMs));
        return End{t.left->X, t.right->X, t.left->Velocity, t.right->Velocity, frames};
    };
    const End full = play(false);
    const End slow = play(true);
    // A run that hits the limit leaves the loop with 20001, so this tells a finished run from one
    // cut off.
    QVERIFY(full.frames < 20000);
    QCOMPARE(slow.xl, full.xl);
    QCOMPARE(slow.xr, full.xr);
    QCOMPARE(slow.vl, full.vl);
    QCOMPARE(slow.vr, full.vr);
    // The full-speed run rounds its last frame up to a whole one, which is worth up to
    // kSlowDivisor slow frames; the counts may differ by that much.
    QVERIFY(std::abs(slow.frames - lab::LabClock::kSlowDivisor * full.frames) <=
            lab::LabClock::kSlowDivisor);
}

// At 100 the cart moves 0.1 per millisecond, so its position shows directly how much time the
// clock let through. The carts are too far apart to meet during the test.
void TestCollisionModel::pauseHoldsAndStepsByTwentyMilliseconds()
{
    Track t;
    t.SetSpeeds(100, -100);
    t.GoLab(0);
    lab::LabClock clock;
    clock.SetPaused(true);
    const double x0 = t.left->X;
    for (int i = 0; i < 30; ++i)
        t.Ticks(clock.Advance(17));
    QCOMPARE(t.left->X, x0);
    // The request only takes effect at the next Advance, which then yields kStepMs whatever frame
    // length it is given.
    clock.RequestStep();
    t.Ticks(clock.Advance(17));
    QCOMPARE(t.left->X, x0 + 100 * lab::LabClock::kStepMs / 1000.0);
    t.Ticks(clock.Advance(17));
    QCOMPARE(t.left->X, x0 + 100 * lab::LabClock::kStepMs / 1000.0); // one step per request
    clock.SetPaused(false);
    t.Ticks(clock.Advance(17));
    // Only the step and this last frame count: the time spent paused is dropped, not caught up on
    // resuming.
    QCOMPARE(t.left->X, x0 + 100 * (lab::LabClock::kStepMs + 17) / 1000.0);
}

// Creates a main without an application object, which is enough as no test opens a window or needs
// an event loop. The .moc include must stay below the class, because a Q_OBJECT class defined in a
// .cpp file gets its meta-object code from there.
QTEST_APPLESS_MAIN(TestCollisionModel)
#include "tst_model.moc"
