// The experiment's rules without a window: speed law, spring animation, burn, drops and blots,
// the 100 ms timer, long frames.
#include "BandFixture.h"
#include "PedDosScene.h"
#include "PedDosSpeech.h"
#include "TObiekt.h"

#include <QtTest>
#include <cmath>
#include <vector>

using namespace bandtest;

namespace {

struct FakeImage : tk::SpriteImage {
    int pw = 0, ph = 0, count = 0;
    int PatternWidth() const override { return pw; }
    int PatternHeight() const override { return ph; }
    int PatternCount() const override { return count; }
};

// The scene as the window builds it, with pictures that only know their pattern grid.
class Scene : public TPedDosScene {
public:
    explicit Scene(PedDosUnit1::TUnitState& unit) : TPedDosScene(unit)
    {
        for (int i = 0; i < PedDosImages::kCount; ++i) {
            const PedDosImages::Item& it = PedDosImages::kItems[i];
            FakeImage& f = images_[i];
            f.pw = it.patternWidth ? it.patternWidth : it.width;
            f.ph = it.patternHeight ? it.patternHeight : it.height;
            f.count = (it.width / f.pw) * (it.height / f.ph);
        }
        TwoCarts = 1;
        BuildScene();
        CreateCarts();
    }
    const tk::SpriteImage* Image(int index) const override { return &images_[index]; }

private:
    std::array<FakeImage, PedDosImages::kCount> images_;
};

// A two-sled run set up with the given masses, the drop clocks full (as after a second open).
void SetUpTwo(Scene& s, int massL, int massP)
{
    s.TwoCarts = 1;
    s.ResetExperiment();
    s.CartL->Mass = std::uint16_t(massL);
    s.CartP->Mass = std::uint16_t(massP);
    s.UpdateWeightPatterns();
    for (int i = 0; i < 10; ++i)
        s.Timer1Timer();
}

// The spring steps of one side from the burn frame until its animation ends.
std::vector<int> Animation(Scene& s, TWozek* cart)
{
    std::vector<int> steps;
    PutMatchOnBand(s);
    s.MoveFrame(16);
    steps.push_back(cart->SpringStep);
    while (cart->SpringRunning() && steps.size() < 100) {
        s.MoveFrame(16);
        steps.push_back(cart->SpringStep);
    }
    return steps;
}

// Entry `first`, then every later entry for two frames, then rest on entry 0.
std::vector<int> ExpectedAnimation(int first)
{
    std::vector<int> v{first};
    for (int k = first + 1; k <= PedDos::kLastSpringStep; ++k) {
        v.push_back(k);
        v.push_back(k);
    }
    v.push_back(0);
    return v;
}

} // namespace

class BandModelTest : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with the unit as the program starts.
    void init() { unit = {}; }

    void band_springAnimationsCountFramesAndOutliveRuns();
    void band_speedLaw_data();
    void band_speedLaw();
    void band_speedFactorTable_data();
    void band_speedFactorTable();
    void band_massChangedDuringRun();
    void band_burnTwoSleds_data();
    void band_burnTwoSleds();
    void band_burnOneSledMovesNothing();
    void band_dropsAndBlots_data();
    void band_dropsAndBlots();
    void band_blotLimit();
    void band_dropClocks();
    void band_timerStopsWithTheLastSled_data();
    void band_timerStopsWithTheLastSled();
    void band_resetDuringRun();
    void band_longFramesLoseNothing_data();
    void band_longFramesLoseNothing();
    void band_speechMatchWay_data();
    void band_speechMatchWay();
    void band_speechRulerByDrops();

private:
    PedDosUnit1::TUnitState unit;
};

void BandModelTest::band_springAnimationsCountFramesAndOutliveRuns()
{
    QCOMPARE(int(unit.SpringCounterL), 3);
    QCOMPARE(int(unit.SpringCounterP), 3);
    QCOMPARE(int(unit.SpringDividerL), 0);
    QCOMPARE(int(unit.SpringDividerP), 0);
    {
        // One sled: only the left side animates, from entry 3.
        Scene s(unit);
        s.TwoCarts = 0;
        s.ResetExperiment();
        QCOMPARE(int(s.CartL->SpringStep), PedDos::kPressedSpringStep);
        QCOMPARE(Animation(s, s.CartL), ExpectedAnimation(3));
        QCOMPARE(int(unit.SpringCounterP), 3);
    }
    {
        // A new scene: the left side goes on from 0, the right side's first animation starts at 3.
        Scene s(unit);
        SetUpTwo(s, 200, 200);
        PutMatchOnBand(s);
        std::vector<int> left, right;
        bool leftDone = false, rightDone = false;
        while (!(leftDone && rightDone) && left.size() < 100) {
            s.MoveFrame(16);
            if (!leftDone) {
                left.push_back(s.CartL->SpringStep);
                leftDone = !s.CartL->SpringRunning();
            }
            if (!rightDone) {
                right.push_back(s.CartP->SpringStep);
                rightDone = !s.CartP->SpringRunning();
            }
        }
        QCOMPARE(left, ExpectedAnimation(0));
        QCOMPARE(right, ExpectedAnimation(3));
        // The displayed pattern follows the side's table.
        s.CartL->SpringStep = 4;
        s.CartP->SpringStep = 8;
        s.MoveFrame(16);
        QCOMPARE(s.CartL->Pattern(), 6);
        QCOMPARE(s.CartP->Pattern(), 9);
    }
    {
        // Stopped half way, the counter stays where it stood for the next scene.
        Scene s(unit);
        SetUpTwo(s, 200, 200);
        PutMatchOnBand(s);
        for (int i = 0; i < 7; ++i) // entries 0, 1, 1, 2, 2, 3, 3
            s.MoveFrame(16);
        QCOMPARE(int(s.CartL->SpringStep), 3);
        Scene next(unit);
        SetUpTwo(next, 200, 200);
        PutMatchOnBand(next);
        next.MoveFrame(16);
        QCOMPARE(int(next.CartL->SpringStep), 4); // not 3 or 0: it goes on where it stood
    }
}

void BandModelTest::band_speedLaw_data()
{
    QTest::addColumn<int>("massL");
    QTest::addColumn<int>("massP");
    QTest::addColumn<double>("speedL");
    QTest::addColumn<double>("speedP");
    QTest::newRow("200/400") << 200 << 400 << 80.0 << 40.0;
    QTest::newRow("400/200") << 400 << 200 << 40.0 << 80.0;
    QTest::newRow("200/200") << 200 << 200 << 100.0 << 100.0;
    QTest::newRow("400/400") << 400 << 400 << 40.0 << 40.0;
    QTest::newRow("200/250") << 200 << 250 << 106.25 << 85.0;
    QTest::newRow("350/300") << 350 << 300 << 55.0 << 55.0 * 350 / 300;
}

void BandModelTest::band_speedLaw()
{
    QFETCH(int, massL);
    QFETCH(int, massP);
    QFETCH(double, speedL);
    QFETCH(double, speedP);
    Scene s(unit);
    SetUpTwo(s, massL, massP);
    PutMatchOnBand(s);
    const int frames = 50, lag = 16; // the sleds move in the burn frame too
    for (int i = 0; i < frames; ++i)
        s.MoveFrame(lag);
    const double t = frames * lag / 1000.0;
    QVERIFY(std::abs(PedDos::kCartSetUpL - s.CartL->X - speedL * t) < 1e-9);
    QVERIFY(std::abs(s.CartP->X - PedDos::kCartSetUpP - speedP * t) < 1e-9);
}

void BandModelTest::band_speedFactorTable_data()
{
    QTest::addColumn<int>("massL");
    QTest::addColumn<int>("massP");
    QTest::addColumn<int>("factor");
    QTest::newRow("200/200") << 200 << 200 << 100;
    QTest::newRow("250/200") << 250 << 200 << 85;
    QTest::newRow("200/300") << 200 << 300 << 70;
    QTest::newRow("350/350") << 350 << 350 << 55;
    QTest::newRow("200/400") << 200 << 400 << 40;
    QTest::newRow("other mass keeps it") << 222 << 111 << -1;
}

void BandModelTest::band_speedFactorTable()
{
    QFETCH(int, massL);
    QFETCH(int, massP);
    QFETCH(int, factor);
    Scene s(unit);
    unit.SpeedFactor = 77;
    s.CartL->Mass = std::uint16_t(massL);
    s.CartP->Mass = std::uint16_t(massP);
    s.ComputeSpeedFactor();
    QCOMPARE(unit.SpeedFactor, factor < 0 ? 77 : factor);
}

void BandModelTest::band_massChangedDuringRun()
{
    Scene s(unit);
    SetUpTwo(s, 200, 400);
    PutMatchOnBand(s);
    s.MoveFrame(10);
    QCOMPARE(unit.SpeedFactor, 40);
    const auto step = [&](double expectL, double expectP) {
        const double l = s.CartL->X, p = s.CartP->X;
        s.MoveFrame(10);
        QVERIFY(std::abs((l - s.CartL->X) - expectL / 100) < 1e-9);
        QVERIFY(std::abs((s.CartP->X - p) - expectP / 100) < 1e-9);
    };
    step(80, 40);
    s.CartP->Mass = 200; // equal now: both at the factor of the run's start
    step(40, 40);
    QCOMPARE(unit.SpeedFactor, 40);
    s.CartL->Mass = 400; // the right sled is the lighter one now
    step(40, 80);
}

void BandModelTest::band_burnTwoSleds_data()
{
    QTest::addColumn<int>("lag");
    QTest::newRow("16 ms") << 16;
    QTest::newRow("20 ms") << 20;
    QTest::newRow("40 ms, cut in two") << 40;
}

void BandModelTest::band_burnTwoSleds()
{
    QFETCH(int, lag);
    Scene s(unit);
    SetUpTwo(s, 200, 200);
    TGuma* band = s.Band;
    QCOMPARE(int(s.BandPresent), 1);
    s.MoveFrame(lag);
    QCOMPARE(int(s.CartL->Moving), 0); // the match lies far off: nothing burns
    QVERIFY(band->Collisioned);

    PutMatchOnBand(s);
    s.MatchDragging = 1;
    s.SetTimer1Enabled(false);
    s.MoveFrame(lag);
    QCOMPARE(int(s.CartL->Moving), 1);
    QCOMPARE(int(s.CartP->Moving), 1);
    QVERIFY(s.CartL->SpringRunning() && s.CartP->SpringRunning());
    QVERIFY(s.Timer1Enabled());
    QCOMPARE(int(s.BandPresent), 0);
    QCOMPARE(int(s.MatchDragging), 1); // a two-sled burn leaves the match in hand
    // Burnt and removed: freed already when the frame was cut into steps.
    QVERIFY(!InEngine(s, band) || (band->IsDead() && !band->Collisioned));
    tk::ImageSprite* smoke = s.Smoke;
    QVERIFY(smoke);
    QCOMPARE(smoke->Image(), s.Image(PedDosImages::Dym));
    QCOMPARE(smoke->X, s.Match->X);
    QCOMPARE(smoke->Y, PedDos::kSmokeY);
    QCOMPARE(smoke->Z(), 0);
    QCOMPARE(smoke->AnimCount, 6);
    QVERIFY(!smoke->AnimLooped);

    s.MoveFrame(16);
    QVERIFY(!InEngine(s, band)); // gone the frame after the burn
    QVERIFY(InEngine(s, smoke)); // every step is 20 ms or less, so the smoke stays
    for (int i = 0; i < 30; ++i)
        s.MoveFrame(16);
    QCOMPARE(smoke->Pattern(), 5); // played out, resting on its empty picture
    QVERIFY(InEngine(s, smoke));
}

void BandModelTest::band_burnOneSledMovesNothing()
{
    Scene s(unit);
    s.TwoCarts = 0;
    s.ResetExperiment();
    QCOMPARE(s.CartL->X, PedDos::kCartSetUpL);
    QCOMPARE(s.CartP->X, PedDos::kCartRestP);
    for (int i = 0; i < 10; ++i)
        s.Timer1Timer();
    s.SetTimer1Enabled(false);
    s.MatchDragging = 1;
    Clock clock(s);
    PutMatchOnBand(s);
    clock.Frame(16);
    QVERIFY(s.CartL->SpringRunning());
    QVERIFY(!s.CartP->SpringRunning());
    QCOMPARE(int(s.CartL->Moving), 1);
    QVERIFY(s.Timer1Enabled());
    QCOMPARE(int(s.MatchDragging), 0);
    QVERIFY(s.Smoke);
    clock.Run(3000);
    QCOMPARE(s.CartL->X, PedDos::kCartSetUpL);
    QCOMPARE(s.CartP->X, PedDos::kCartRestP);
    QCOMPARE(CountDrops(s), 0);
    QCOMPARE(int(s.BlotCountL + s.BlotCountP), 0);
    QVERIFY(s.Timer1Enabled()); // it runs on after the one-sled experiment
}

void BandModelTest::band_dropsAndBlots_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("left") << true;
    QTest::newRow("right") << false;
}

void BandModelTest::band_dropsAndBlots()
{
    QFETCH(bool, left);
    Scene s(unit);
    SetUpTwo(s, 200, 200);
    PutMatchOnBand(s);
    s.MoveFrame(1);
    // The first drop of the run falls at once, from the sled's new place.
    TWozek* cart = left ? static_cast<TWozek*>(s.CartL) : static_cast<TWozek*>(s.CartP);
    QCOMPARE(left ? s.DropClockL : s.DropClockP, 0u);
    TKropelka* drop = nullptr;
    for (std::size_t i = 0; i < s.DXSpriteEngine1.Count(); ++i) {
        tk::Sprite* sp = s.DXSpriteEngine1.Item(i);
        if (left ? bool(dynamic_cast<TKropelka_L*>(sp)) : bool(dynamic_cast<TKropelka_P*>(sp)))
            drop = static_cast<TKropelka*>(sp);
    }
    QVERIFY(drop);
    const double dropX = drop->X;
    QCOMPARE(dropX, cart->X);
    QCOMPARE(drop->Y, PedDos::kDropY);
    QCOMPARE(drop->Width, left ? 52 : 70);
    QCOMPARE(drop->Height, 113);
    QCOMPARE(drop->Pattern(), left ? 0 : 1);
    // One pixel per millisecond; the blot appears in the frame in which Y first exceeds 182.
    const std::uint16_t& count = left ? s.BlotCountL : s.BlotCountP;
    int frames = 0;
    while (count == 0 && frames < 1000) {
        s.MoveFrame(1);
        ++frames;
    }
    QCOMPARE(frames, 127);
    QVERIFY(drop->IsDead());
    TObiekt* blot = left ? s.BlotsL[1] : s.BlotsP[1];
    QCOMPARE(blot->X, dropX + (left ? 26 : 34));
    QCOMPARE(blot->Y, 270.0);
    QCOMPARE(blot->Width, 0);
    QCOMPARE(blot->Z(), -1);
    QCOMPARE(blot->Image(), s.Image(left ? PedDosImages::KleksCzerwony : PedDosImages::Kleks));
    // It grows through its 13 pictures in about half a second and keeps its full size.
    for (int i = 0; i < 30; ++i)
        s.MoveFrame(20);
    QCOMPARE(blot->Pattern(), 12);
}

void BandModelTest::band_blotLimit()
{
    Scene s(unit);
    SetUpTwo(s, 200, 200);
    PutMatchOnBand(s);
    s.MoveFrame(16); // burn; RemoveBlots has run
    for (int i = 0; i < 100; ++i)
        s.AddBlotL(100 + i, 270);
    QCOMPARE(int(s.BlotCountL), 100);
    Clock clock(s);
    clock.Run(3000);
    QCOMPARE(int(s.BlotCountL), 100); // drops fall and vanish, leaving nothing
    QVERIFY(s.BlotCountP >= 3);
    QCOMPARE(CountDrops(s) <= 2, true);
    s.RemoveBlots();
    QCOMPARE(int(s.BlotCountL), 0);
    s.MoveFrame(16);
    for (std::size_t i = 0; i < s.DXSpriteEngine1.Count(); ++i) {
        auto* o = dynamic_cast<TObiekt*>(s.DXSpriteEngine1.Item(i));
        QVERIFY(!o || o == s.StandL || o == s.StandP);
    }
}

void BandModelTest::band_dropClocks()
{
    Scene s(unit);
    s.ResetExperiment();
    // The window has been open for a second: the first drops of the first run fall at once.
    Clock clock(s);
    clock.Run(1000);
    QVERIFY(s.DropClockL >= 1000);
    PutMatchOnBand(s);
    clock.Frame(16);
    QCOMPARE(CountDrops(s), 2);
    QVERIFY(clock.RunUntil([&] { return !s.Timer1Enabled(); }));
    const std::uint32_t stood = s.DropClockL;
    QVERIFY(stood < 1000);
    clock.Run(2000);
    QCOMPARE(s.DropClockL, stood); // the clock stands still while the timer is stopped

    // A later run waits for the clock.
    s.ResetExperiment();
    PutMatchOnBand(s);
    clock.Frame(16);
    QCOMPARE(CountDrops(s), 0);
    QVERIFY(clock.RunUntil([&] { return CountDrops(s) > 0; }, 16, 1200));
    QCOMPARE(s.DropClockL, 0u);
}

void BandModelTest::band_timerStopsWithTheLastSled_data()
{
    QTest::addColumn<int>("massL");
    QTest::addColumn<int>("massP");
    QTest::newRow("left lighter") << 200 << 400;
    QTest::newRow("right lighter") << 400 << 200;
    QTest::newRow("equal") << 200 << 200;
}

void BandModelTest::band_timerStopsWithTheLastSled()
{
    QFETCH(int, massL);
    QFETCH(int, massP);
    Scene s(unit);
    SetUpTwo(s, massL, massP);
    Clock clock(s);
    PutMatchOnBand(s);
    clock.Frame(16);
    const auto travelling = [&] { return s.CartL->Moving == 1 || s.CartP->Moving == 1; };
    QVERIFY(clock.RunUntil([&] { return s.CartL->Moving == 0 || s.CartP->Moving == 0; }));
    if (travelling())
        QVERIFY(s.Timer1Enabled()); // the other sled still drips
    QVERIFY(clock.RunUntil([&] { return !travelling(); }));
    QVERIFY(!s.Timer1Enabled());
    QCOMPARE(s.CartL->X, 53.0);
    QCOMPARE(s.CartP->X, 627.0);
    clock.Run(500);
    // Each sled dripped until it arrived: its last blot lies within one second's travel of
    // its stop.
    const double speedL = unit.SpeedFactor * std::max(1.0, double(massP) / massL);
    const double speedP = unit.SpeedFactor * std::max(1.0, double(massL) / massP);
    QVERIFY(s.BlotCountL > 1 && s.BlotCountP > 1);
    QVERIFY(s.BlotsL[s.BlotCountL]->X - (53 + 26) <= speedL * 1.05);
    QVERIFY((627 + 34) - s.BlotsP[s.BlotCountP]->X <= speedP * 1.05);
}

void BandModelTest::band_resetDuringRun()
{
    Scene s(unit);
    SetUpTwo(s, 200, 200);
    Clock clock(s);
    PutMatchOnBand(s);
    clock.Frame(16);
    clock.Run(1050); // second drops in the air
    QVERIFY(CountDrops(s) > 0);
    s.ResetExperiment();
    QCOMPARE(s.CartL->X, PedDos::kCartSetUpL);
    QCOMPARE(int(s.CartL->Moving), 0);
    QCOMPARE(int(s.BlotCountL), 0);
    QCOMPARE(int(s.BandPresent), 1);
    QCOMPARE(s.Match->X, PedDos::kMatchHomeX);
    clock.Run(300);
    QVERIFY(s.BlotCountL > 0); // drops still in the air land afterwards
}

void BandModelTest::band_longFramesLoseNothing_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<bool>("speedUp");
    for (int lag : {1, 7, 16, 20, 21, 33, 100, 249, 250, 251, 600, 1000, 5000}) {
        QTest::addRow("%d ms", lag) << lag << false;
        QTest::addRow("%d ms, lighter sled made twice as fast", lag) << lag << true;
    }
}

void BandModelTest::band_longFramesLoseNothing()
{
    QFETCH(int, lag);
    QFETCH(bool, speedUp);
    Scene s(unit);
    // The fastest run by the table, or one whose factor was taken at 200 g before the left sled
    // was made 400 g: the right sled then runs at 200 px/s.
    SetUpTwo(s, 200, speedUp ? 200 : 250);
    Clock clock(s);
    PutMatchOnBand(s);
    clock.Frame(lag);
    if (speedUp)
        s.CartL->Mass = 400;
    QVERIFY(
        clock.RunUntil([&] { return s.CartL->Moving == 0 && s.CartP->Moving == 0; }, lag, 200000));
    QCOMPARE(s.CartL->X, 53.0);
    QCOMPARE(s.CartP->X, 627.0);
    clock.Run(400, 16);
    QCOMPARE(CountDrops(s), 0); // every drop landed on the paper
    QVERIFY(s.BlotCountL > 0 && s.BlotCountP > 0);
    for (int i = 1; i <= s.BlotCountL; ++i)
        QCOMPARE(s.BlotsL[i]->Y, 270.0);
    for (int i = 1; i <= s.BlotCountP; ++i)
        QVERIFY(s.BlotsP[i]->X > 30 && s.BlotsP[i]->X < 710);
}

// The match's way to the string, in centimetres of the track (two pixels each).
void BandModelTest::band_speechMatchWay_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("said");
    // The string of two sleds: 55 x 15 at (345, 129); the match 30 x 71.
    QTest::newRow("at home") << 740.0 << 250.0 << "Do sznurka: 170 cm w lewo, 53 cm w górę.";
    QTest::newRow("left of it, level") << 200.0 << 100.0 << "Do sznurka: 58 cm w prawo.";
    QTest::newRow("touching is not yet on it") << 315.0 << 100.0 << "Do sznurka: 1 cm w prawo.";
    QTest::newRow("on it") << 355.0 << 99.0 << "Zapałka przy sznurku.";
}

void BandModelTest::band_speechMatchWay()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, said);
    Scene s(unit);
    QCOMPARE(QString::fromStdString(PedDosSpeech::MatchSentence(s)),
             QStringLiteral("Sznurka nie ma; Start przygotowuje doświadczenie."));
    SetUpTwo(s, 200, 400);
    s.Match->X = x;
    s.Match->Y = y;
    QCOMPARE(QString::fromStdString(PedDosSpeech::MatchSentence(s)), said);
}

// After a run the ruler steps from drop to drop of both rows in order along the paper, and
// each sentence gives the spacing to the drop of the same sled before it.
void BandModelTest::band_speechRulerByDrops()
{
    Scene s(unit);
    SetUpTwo(s, 200, 400);
    PutMatchOnBand(s);
    bandtest::Clock clock(s);
    clock.Frame(16); // the burn
    QCOMPARE(int(s.CartL->Moving), 1);
    QVERIFY(
        clock.RunUntil([&] { return s.CartL->Moving == 0 && s.CartP->Moving == 0; }, 16, 20000));
    const std::vector<PedDosSpeech::Drop> drops = PedDosSpeech::Drops(s);
    QCOMPARE(int(drops.size()), s.BlotCountL + s.BlotCountP);
    QVERIFY(s.BlotCountL >= 2);
    QVERIFY(std::is_sorted(drops.begin(), drops.end(),
                           [](const auto& a, const auto& b) { return a.x < b.x; }));
    const int first = PedDosSpeech::NextDrop(drops, 0, true);
    QCOMPARE(first, 0);
    QVERIFY(drops[0].left); // the light sled's red drops lie on the left
    QVERIFY(QString::fromStdString(PedDosSpeech::DropSentence(drops, 0))
                .endsWith(QStringLiteral(" cm, pierwsza z lewej, krople czerwone.")));
    // The light sled runs at 80 px/s and drops once a second: 40 cm apart.
    QVERIFY(QString::fromStdString(PedDosSpeech::DropSentence(drops, 1))
                .contains(QStringLiteral(", odstęp 40 cm, krople czerwone.")));
    QCOMPARE(PedDosSpeech::NextDrop(drops, drops[0].x, true), 1); // the one under it is passed
    QCOMPARE(PedDosSpeech::NextDrop(drops, drops[0].x, false), -1);
    QCOMPARE(QString::fromStdString(PedDosSpeech::DropCountSentence(s)),
             QStringLiteral("Krople: czerwone %1, czarne %2.").arg(s.BlotCountL).arg(s.BlotCountP));
}

QTEST_GUILESS_MAIN(BandModelTest)
#include "band_model_test.moc"
