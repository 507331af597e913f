// Random use of both experiment windows, opened and closed from the menu.
#include "Application.h"
#include "FrameTimer.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "RandomUse.h"
#include "TGuma.h"
#include "TKropelka.h"
#include "TLinijka.h"
#include "TWozek.h"
#include "TZapalka.h"
#include "Testerek2_modul3Unit1.h"
#include "Unit1.h"
#include "typyDX_Ped2.h"

#include <QApplication>
#include <cmath>

using randomuse::Dice;

namespace {

// Called after the events of a loop and after the closing deletes, so that a window handed to
// deleteLater is really gone before the loop tests its pointer again.
void Drain()
{
    QCoreApplication::processEvents();
    // processEvents can leave deferred deletes in the queue when it is called outside a running
    // event loop, so they are sent by hand. The null receiver means objects of whatever owner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Finite(double v)
{
    return std::isfinite(v);
}

// Rows of the collision surface where its controls lie, so that presses find them often.
const int kCollisionRows[] = {20, 44, 50, 80, 86, 250, 262, 295, 300, 305, 560, 570};
// The same for the recoil window: the scene, the match, the ruler, the panel.
const int kRecoilRows[] = {100, 130, 150, 250, 290, 350, 360, 430, 500, 540, 560, 580};

// Three points in ten fall anywhere on the 800 by 600 surface or up to 5 pixels outside it. The
// others take a row from the table and shift it by up to 12 pixels: row 300 gives a y from 288 to
// 312. n must be the length of rows, since n - 1 is the last index drawn.
QPoint Aim(Dice& d, const int* rows, int n)
{
    if (d.Chance(0.3))
        return d.Point(800, 600);
    return {d.Int(-5, 805), rows[d.Int(0, n - 1)] + d.Int(-12, 12)};
}

} // namespace

// Feeds seeded events straight into the handlers of the experiment windows and checks the state
// after the events. Qt Test pairs each slot with its _data slot and runs it once per seed row;
// every run builds its own dice, fake platform and menu, so one seed's run starts from fresh
// objects.
class TestRandomExperiments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tk::InitApplication(*qApp);
        // Set before a window is built, because the loops below hand frame lags to the timer
        // handlers themselves and the seed should decide how time passes.
        tk::FrameTimer::SetFrozen(true);
    }

    // PED_SEED replaces the seed list of every test in this program, not just this one, so name
    // the test function as well when replaying a failure.
    void collision_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned s : randomuse::Seeds({31, 32, 33}))
            QTest::addRow("seed %u", s) << s;
    }
    // Of the events about 35% are frames, 20% mouse moves, 20% presses, 10% releases, 7% keys and
    // 8% start requests. The window is opened through the menu's handler and reopened the same way
    // whenever an event has closed it.
    void collision()
    {
        QFETCH(unsigned, seed);
        Dice dice(seed);
        tk::FakePlatform fake;
        // Declared after fake so that it is destroyed first; fake must outlive the seam that
        // refers to it.
        tk::ScopedPlatform seam(fake);
        Tmodul1 menu;
        menu.Image6Click();
        const int events = randomuse::EventCount(4000);
        int opened = 1;
        // The dice's own counter drives the loop, since RANDOM_CHECK reads it to name the failing
        // event.
        for (dice.event = 0; dice.event < events; ++dice.event) {
            if (!PedForm1) {
                menu.Image6Click(); // Koniec closed it: the pupil comes back
                ++opened;
            }
            TPedForm1& w = *PedForm1;
            // r, the point and the button are drawn for every event, even where the chosen branch
            // ignores some of them. Adding, dropping or moving a draw changes what each seed
            // replays.
            const double r = dice.Real();
            const QPoint p = Aim(dice, kCollisionRows, int(std::size(kCollisionRows)));
            const Qt::MouseButton b = dice.Chance(0.8) ? Qt::LeftButton : Qt::RightButton;
            if (r < 0.35) {
                w.DXTimer1Timer(dice.Lag());
            } else if (r < 0.55) {
                // One move in five reports a held button, with or without a press before it, so
                // drags can begin and end out of order.
                w.DXDraw1MouseMove(dice.Chance(0.2) ? Qt::MouseButtons(b) : Qt::NoButton, p.x(),
                                   p.y());
            } else if (r < 0.75) {
                if (dice.Chance(0.97) || !QRect(690, 550, 70, 40).contains(p))
                    w.DXDraw1MouseDown(b, b, p.x(), p.y());
                else
                    w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 720, 570); // Koniec
            } else if (r < 0.85) {
                w.DXDraw1MouseUp(b, Qt::NoButton, p.x(), p.y());
            } else if (r < 0.92) {
                // Press and release are drawn independently: a key may stay down over many events,
                // be pressed twice or be released without a press.
                const int key = dice.Chance(0.5) ? Qt::Key_S : Qt::Key_Space;
                if (dice.Chance(0.5))
                    w.DXInput1->Press(key);
                else
                    w.DXInput1->Release(key);
            } else {
                w.StartRequested = 1;
            }
            Drain();
            // The event may have closed the window, and then w refers to a deleted object. From
            // here on the checks go through PedForm1, and the next round reopens the window.
            if (!PedForm1)
                continue;
            const carts::Cart& l = PedForm1->Pair.left;
            const carts::Cart& rc = PedForm1->Pair.right;
            // Comes before the comparisons because any comparison with NaN is false: a NaN
            // position would otherwise be reported as carts passing through each other.
            RANDOM_CHECK(dice, Finite(l.X) && Finite(rc.X), "cart position not finite");
            RANDOM_CHECK(dice, l.X < rc.X, "the carts passed through each other");
            // Two outer limits are enough for both carts, as the check above has already put the
            // left one before the right one.
            RANDOM_CHECK(dice, l.X >= 0 && rc.X + carts::kCartWidth <= 800,
                         "a cart left the track");
            RANDOM_CHECK(
                dice, l.WeightCount <= carts::kMaxWeights && rc.WeightCount <= carts::kMaxWeights,
                "weight count out of range");
            RANDOM_CHECK(dice,
                         l.SpeedSetting >= 0 && l.SpeedSetting <= carts::kMaxSpeedSetting &&
                             rc.SpeedSetting >= 0 && rc.SpeedSetting <= carts::kMaxSpeedSetting,
                         "speed setting out of range");
            const auto& run = PedForm1->Run;
            RANDOM_CHECK(dice,
                         Finite(PedForm1->TimeSpan) && Finite(run.VCommon) &&
                             Finite(run.AfterTime) && Finite(run.ImpactTime) &&
                             Finite(run.ScaleT) && Finite(run.ScaleY),
                         "NaN or infinity in the run record");
            // Looks for the letters anywhere in the text and in either case, so a readout holding
            // a word such as "Info" would fail too.
            for (const auto& t : PedForm1->Texts())
                RANDOM_CHECK(dice,
                             !t.text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                                 !t.text.contains(QLatin1String("inf"), Qt::CaseInsensitive),
                             "NaN or infinity in a readout");
        }
        qInfo("collision seed %u: %d events, window opened %d times", seed, events, opened);
        // The pointer is null when the last event closed the window, and deleting null does
        // nothing. An open window must go here, before the menu and the fake platform leave scope.
        delete PedForm1;
        Drain();
    }

    void recoil_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned s : randomuse::Seeds({41, 42, 43}))
            QTest::addRow("seed %u", s) << s;
    }
    // Works like the collision run, with a second clock beside the frames. It also keeps totals
    // for the closing message, which show whether the seed really set the sleds moving and made
    // blots.
    void recoil()
    {
        QFETCH(unsigned, seed);
        Dice dice(seed);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        Tmodul1 menu;
        menu.Image5Click();
        const int events = randomuse::EventCount(4000);
        int opened = 1, moving = 0, blots = 0, clock = 0;
        for (dice.event = 0; dice.event < events; ++dice.event) {
            if (!PedDosForm1) {
                menu.Image5Click();
                ++opened;
            }
            TPedDosForm1& w = *PedDosForm1;
            const double r = dice.Real();
            const QPoint p = Aim(dice, kRecoilRows, int(std::size(kRecoilRows)));
            const Qt::MouseButton b = dice.Chance(0.7) ? Qt::LeftButton : Qt::RightButton;
            if (r < 0.42) {
                // The 100 ms clock keeps time with the frames, as it does on a real desktop.
                const int lag = dice.Lag();
                w.DXTimer1Timer(lag);
                // Carries the remainder from frame to frame. With a 100 ms period, 30 ms left over
                // and a lag of 250 make 280: two ticks, and 80 stay for the next frame.
                // Timer1Enabled is asked before each tick because a tick may switch the timer off;
                // ticks that fall due while it is off are dropped, not saved up.
                for (clock += lag; clock >= int(PedDos::kTimer1Ms); clock -= int(PedDos::kTimer1Ms))
                    if (w.Timer1Enabled())
                        w.Timer1Timer();
            } else if (r < 0.52) {
                // Points above kSurfaceHeight go to the drawing surface's handler and the rest to
                // the form's, with the same coordinates in both cases.
                if (p.y() < PedDos::kSurfaceHeight)
                    w.DXDraw1MouseMove(dice.Chance(0.4) ? Qt::MouseButtons(b) : Qt::NoButton, p.x(),
                                       p.y());
                else
                    w.FormMouseMove(Qt::NoButton, p.x(), p.y());
            } else if (r < 0.62) {
                if (p.y() < PedDos::kSurfaceHeight)
                    w.DXDraw1MouseDown(b, b, p.x(), p.y());
                else if (dice.Chance(0.97) || !QRect(700, 520, 100, 80).contains(p))
                    w.FormMouseDown(Qt::LeftButton, Qt::LeftButton, p.x(), p.y());
            } else if (r < 0.68) {
                w.DXDraw1MouseUp(b, Qt::NoButton, p.x(), p.y());
            } else if (r < 0.74) {
                // Carry the match onto the string when there is one.
                if (w.Match && w.Band && w.BandPresent == 1) {
                    // Both points are taken from where the sprites stand now, so the drag works
                    // wherever earlier events left them. A match at (100, 200) is gripped at (115,
                    // 235), and a band at (400, 120) makes the target (425, 125).
                    const QPoint from(int(w.Match->X) + 15, int(w.Match->Y) + 35);
                    w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, from.x(), from.y());
                    const QPoint to(int(w.Band->X) + 25, int(w.Band->Y) + 5);
                    w.DXDraw1MouseMove(Qt::LeftButton, to.x(), to.y());
                    w.DXDraw1MouseUp(Qt::RightButton, Qt::NoButton, to.x(), to.y());
                }
            } else if (r < 0.8) {
                w.ResetExperiment(); // what the Start button does
            } else if (r < 0.86) {
                // The index must be set before the handler runs. The draw may repeat the current
                // index, so the handler is also tried with nothing changed.
                w.RadioGroup1.SetItemIndex(dice.Int(0, 1));
                w.RadioGroup1Click();
            } else if (r < 0.9) {
                w.RadioGroup2.SetItemIndex(dice.Int(0, 1));
                w.RadioGroup2Click();
            } else if (r < 0.97) {
                w.SpeedButtonClick(dice.Int(1, 5));
            } else if (dice.Chance(0.05)) {
                // Kept rare, or the window would close before much could happen in it: 3% of
                // events times 5% is about 6 closings in 4000 events.
                QTest::keyClick(&w, Qt::Key_Escape);
            }
            Drain();
            if (!PedDosForm1)
                continue;
            const TPedDosForm1& s = *PedDosForm1;
            // Adds one per event in which either sled moves, not one per sled.
            moving += s.CartL->Moving == 1 || s.CartP->Moving == 1;
            // Keeps the highest sum of both sides seen at any one event, so a later reset doesn't
            // lower it.
            blots = std::max<int>(blots, s.BlotCountL + s.BlotCountP);
            // Together with the next check this bounds both sleds: the left one lies between its
            // stand and the right one, the right one between the left one and its rest.
            RANDOM_CHECK(dice, s.CartL->X >= PedDos::kStandLX && s.CartP->X <= PedDos::kCartRestP,
                         "a sled passed its stand");
            RANDOM_CHECK(dice, s.CartL->X < s.CartP->X, "the sleds passed each other");
            RANDOM_CHECK(dice,
                         s.BlotCountL <= PedDos::kMaxBlots && s.BlotCountP <= PedDos::kMaxBlots,
                         "too many blots");
            RANDOM_CHECK(dice, s.CartL->WeightPattern <= 4 && s.CartP->WeightPattern <= 4,
                         "weight pattern out of range");
            const auto& masses = PedDos::kMasses;
            // The match is exact, so a mass must be one of the listed values and not a result that
            // merely comes close to one.
            RANDOM_CHECK(dice,
                         std::find(masses.begin(), masses.end(), s.CartL->Mass) != masses.end() &&
                             std::find(masses.begin(), masses.end(), s.CartP->Mass) != masses.end(),
                         "mass out of range");
            // A drop is never below the paper: it lands there or goes.
            for (std::size_t i = 0; i < s.DXSpriteEngine1.Count(); ++i)
                if (auto* drop = dynamic_cast<const TKropelka*>(s.DXSpriteEngine1.Item(i)))
                    RANDOM_CHECK(dice, drop->IsDead() || drop->Y < PedDos::kBlotY + 20,
                                 "a drop fell past the paper");
        }
        qInfo("recoil seed %u: %d events, window opened %d times, sleds moving after %d events, "
              "at most %d blots",
              seed, events, opened, moving, blots);
        delete PedDosForm1;
        Drain();
    }

    // The same seeds as for recoil give other events here, because the draws are spent
    // differently.
    void keyboardOnly_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned s : randomuse::Seeds({41, 42, 43}))
            QTest::addRow("seed %u", s) << s;
    }
    void keyboardOnly()
    {
        // A pupil with the keyboard alone: the menu, both experiments and the test, whichever
        // window has the keys, with frames between.
        QFETCH(unsigned, seed);
        Dice dice(seed);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        Tmodul1 menu;
        // The loop uses this window without a null test, so it must live until the delete at the
        // end; the loop itself just hides it.
        TesterekForm1 = new TTesterekForm1;
        struct Key {
            int key;
            Qt::KeyboardModifiers mods;
        };
        // The draw takes its range from the size of this table, so a new key needs no other
        // change, though it alters what every seed does.
        const Key keys[] = {
            {Qt::Key_Tab, {}},
            {Qt::Key_Tab, Qt::ShiftModifier},
            {Qt::Key_Return, {}},
            {Qt::Key_Enter, {}},
            {Qt::Key_Space, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_Up, Qt::ShiftModifier},
            {Qt::Key_PageUp, {}},
            {Qt::Key_PageDown, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Plus, {}},
            {Qt::Key_Minus, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_A, {}},
            {Qt::Key_C, {}},
            {Qt::Key_S, {}},
            {Qt::Key_Escape, {}},
        };
        const int events = randomuse::EventCount(3000);
        int opened = 0;
        for (dice.event = 0; dice.event < events; ++dice.event) {
            // An open experiment comes before the test and the test before the menu, which gets
            // the keys when nothing else is up. The casts give the branches one common type.
            QWidget* w = PedForm1                     ? static_cast<QWidget*>(PedForm1.data())
                         : PedDosForm1                ? static_cast<QWidget*>(PedDosForm1.data())
                         : TesterekForm1->isVisible() ? static_cast<QWidget*>(TesterekForm1.data())
                                                      : &menu;
            // Counts events spent at the menu, not windows opened.
            if (w == &menu)
                ++opened;
            // Three events in ten are frames. At the menu such an event does nothing, and at the
            // test it has one chance in ten of hiding the window.
            if (dice.Chance(0.3)) {
                if (PedForm1)
                    PedForm1->DXTimer1Timer(dice.Lag());
                else if (PedDosForm1)
                    PedDosForm1->DXTimer1Timer(dice.Lag());
                else if (w == TesterekForm1 && dice.Chance(0.1))
                    TesterekForm1->hide(); // back to the menu
            } else {
                const Key& k = keys[dice.Int(0, int(std::size(keys)) - 1)];
                // focusWidget names the child that holds the focus within its window even when
                // that window isn't active, so no real activation is needed. Without such a child
                // the window itself gets the key.
                QWidget* to = w->focusWidget() ? w->focusWidget() : w;
                QTest::keyClick(to, Qt::Key(k.key), k.mods);
            }
            Drain();
            if (PedForm1) {
                const carts::Cart& l = PedForm1->Pair.left;
                const carts::Cart& rc = PedForm1->Pair.right;
                RANDOM_CHECK(dice, l.X < rc.X, "the carts passed through each other");
                RANDOM_CHECK(dice,
                             l.WeightCount <= carts::kMaxWeights &&
                                 rc.WeightCount <= carts::kMaxWeights,
                             "weight count out of range");
                RANDOM_CHECK(dice,
                             l.SpeedSetting >= 0 && l.SpeedSetting <= carts::kMaxSpeedSetting &&
                                 rc.SpeedSetting >= 0 && rc.SpeedSetting <= carts::kMaxSpeedSetting,
                             "speed setting out of range");
                // The knob's X follows the setting one pixel per step from 3: setting 12 belongs
                // at 15. The cast drops any fraction.
                RANDOM_CHECK(dice, int(PedForm1->LeftKnob->X) == 3 + l.SpeedSetting,
                             "the knob left its setting");
            }
            if (PedDosForm1) {
                const TPedDosForm1& b = *PedDosForm1;
                // No mouse event is sent in this test, so these limits show that moving the match
                // by keys stays within the same area.
                RANDOM_CHECK(dice,
                             b.Match->X >= 10 && b.Match->X <= 760 && b.Match->Y >= 10 &&
                                 b.Match->Y <= 300,
                             "the match left a drag's limits");
                RANDOM_CHECK(dice, b.Ruler->Y >= 220 && b.Ruler->Y <= 360,
                             "the ruler left a drag's limits");
            }
            // Runs after every event, whether or not the test window is showing. Positions count
            // from 1 here.
            RANDOM_CHECK(dice,
                         TesterekForm1->Current >= 1 &&
                             TesterekForm1->Current <= TesterekForm1->QuestionCount,
                         "the test shows no question");
        }
        qInfo("keyboard seed %u: %d events, %d of them at the menu", seed, events, opened);
        delete PedForm1;
        delete PedDosForm1;
        delete TesterekForm1;
        Drain();
    }
};

// Creates the QApplication that initTestCase reaches through qApp. The moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRandomExperiments)
#include "tst_random_experiments.moc"
