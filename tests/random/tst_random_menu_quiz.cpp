// Random use of the menu and the test window.
#include "Application.h"
#include "FrameTimer.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "Random.h"
#include "RandomUse.h"
#include "Testerek2_modul3Unit1.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

using randomuse::Dice;

namespace {

// Hidden windows count as well, for topLevelWidgets lists every one not yet destroyed. Call it
// after Drain, or a closed window still waiting for its delete is counted.
template <class T> int LiveWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w))
            ++n;
    return n;
}

// Without the explicit second step a window closed by the last event could still exist when
// LiveWindows counts.
void Drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends presses with key code 0, so the widget has just the text to go by, even for control
// characters. sendEvent delivers at once and needs no focus.
void SendText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

} // namespace

// Runs the menu and the test window as real shown widgets, mixing synthetic Qt input with direct
// calls to their handlers, and checks their rules after every event.
class TestRandomMenuQuiz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tk::InitApplication(*qApp);
        tk::FrameTimer::SetFrozen(true);
    }

    void menu_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned s : randomuse::Seeds({11, 12}))
            QTest::addRow("seed %u", s) << s;
    }
    // Topics are also asked for while an experiment is open, which is what puts the one-window
    // rules below to the test.
    void menu()
    {
        QFETCH(unsigned, seed);
        Dice dice(seed);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        Tmodul1 m;
        TesterekForm1 = new TTesterekForm1;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        const int events = randomuse::EventCount(1500);
        for (dice.event = 0; dice.event < events; ++dice.event) {
            const double r = dice.Real();
            const QPoint p = dice.Point(m.width(), m.height());
            QWidget* target = m.childAt(p);
            // A point up to 5 pixels outside the menu has no child under it, nor has bare
            // background; the menu itself then takes the event.
            if (!target)
                target = &m;
            // Qt Test expects coordinates relative to the target: with a child at (200, 100), the
            // point (210, 130) becomes (10, 30).
            const QPoint local = target->mapFrom(&m, p);
            if (r < 0.7) {
                QTest::mouseMove(target, local);
            } else if (r < 0.8) {
                QTest::mouseClick(target, dice.Chance(0.8) ? Qt::LeftButton : Qt::RightButton, {},
                                  local);
            } else if (r < 0.86) {
                const int topic = dice.Int(0, 2);
                topic == 0 ? m.Image5Click() : topic == 1 ? m.Image6Click() : m.Image7Click();
            } else if (r < 0.92) {
                // The pupil closes whatever experiment is open.
                if (PedDosForm1 && dice.Chance(0.5))
                    QTest::keyClick(PedDosForm1, Qt::Key_Escape);
                // Tested apart from the recoil window, with its own draw, so an open experiment
                // survives this event half the time.
                if (PedForm1 && dice.Chance(0.5))
                    PedForm1->close();
            } else if (r < 0.96) {
                m.move(dice.Int(0, 400), dice.Int(0, 300));
            } else {
                QTest::keyClick(&m, char(dice.Int('a', 'z')));
            }
            Drain();
            RANDOM_CHECK(dice, LiveWindows<TPedDosForm1>() <= 1, "two recoil windows");
            RANDOM_CHECK(dice, LiveWindows<TPedForm1>() <= 1, "two collision windows");
            // Covers the two checks before it as well; they come first so that the message can
            // name the kind of window that was doubled.
            RANDOM_CHECK(dice, LiveWindows<TPedDosForm1>() + LiveWindows<TPedForm1>() <= 1,
                         "two experiments at once");
            for (int k = 0; k < 3; ++k) {
                const QString want = m.Lit[k] ? QStringLiteral(":/shell/button_lit.svg")
                                              : QStringLiteral(":/shell/button_unlit.svg");
                RANDOM_CHECK(dice, m.TopicButton(k)->GetPicture().Path() == want,
                             "button picture disagrees with its lit flag");
            }
        }
        QVERIFY(fake.boxes.empty());
        delete PedDosForm1;
        delete PedForm1;
        delete TesterekForm1;
        Drain();
    }

    void quiz_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned s : randomuse::Seeds({21, 22, 23}))
            QTest::addRow("seed %u", s) << s;
    }
    void quiz()
    {
        QFETCH(unsigned, seed);
        Dice dice(seed);
        // Set before the window is built, so that whatever is drawn from tk::Random from here on
        // repeats with the seed.
        tk::Random::SetSeed(seed);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        TTesterekForm1 w;
        w.setGeometry(100, 100, 610, 403);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The draw below uses the fixed range 0 to 7, so a button added here is not picked until
        // that range grows too.
        const TPrzycisk* buttons[] = {&w.BtnA,    &w.BtnB,    &w.BtnC,     &w.BtnD,
                                      &w.BtnPrev, &w.BtnNext, &w.BtnStart, &w.BtnGrade};
        const int events = randomuse::EventCount(3000);
        QElapsedTimer clock;
        qint64 slowest = 0;
        int slowestEvent = 0;
        for (dice.event = 0; dice.event < events; ++dice.event) {
            // Restarted for each event and read after Drain, so the time includes the repaints and
            // posted work the event caused.
            clock.start();
            const double r = dice.Real();
            const TPrzycisk* b = buttons[dice.Int(0, 7)];
            // The spread is the full width to either side of the centre: a button 40 wide centred
            // at x 120 gets points from 80 to 160, so about half miss it. The minimum of 4 keeps
            // some spread for a button with almost no width.
            const QPoint onButton = dice.Near(QPoint(b->X + b->Width() / 2, b->Y + b->Height() / 2),
                                              std::max(b->Width(), 4));
            // Taller than the 403 pixels of the window, so some points fall below its bottom edge.
            const QPoint anywhere = dice.Point(610, 440);
            const QPoint p = dice.Chance(0.7) ? onButton : anywhere;
            // Drawn before the event is sent, so the answer is ready should the handler ask for
            // one.
            fake.answer = dice.Chance(0.5) ? tk::MsgResult::Ok : tk::MsgResult::Cancel;
            if (r < 0.3) {
                w.FormMouseMove(Qt::NoButton, p.x(), p.y());
            } else if (r < 0.6) {
                const Qt::MouseButton button = dice.Chance(0.85) ? Qt::LeftButton : Qt::RightButton;
                w.FormMouseDown(button, button, p.x(), p.y());
            } else if (r < 0.7) {
                if (w.Edit1->isVisible())
                    SendText(w.Edit1, dice.Text());
            } else if (r < 0.75) {
                // insert puts the whole run in at once without key events, a different path from
                // SendText.
                if (w.Edit1->isVisible())
                    w.Edit1->insert(dice.Text(true)); // a paste
            } else if (r < 0.8) {
                if (w.Edit1->isVisible())
                    w.Edit1->clear();
            } else if (r < 0.9) {
                w.Timer1Timer();
            } else {
                // Goes through Qt's own delivery with press and release, unlike the direct handler
                // calls above.
                QTest::mouseClick(&w, Qt::LeftButton, {}, anywhere);
            }
            Drain();
            if (clock.nsecsElapsed() > slowest) {
                slowest = clock.nsecsElapsed();
                slowestEvent = dice.event;
            }
            RANDOM_CHECK(dice, w.Current <= w.QuestionCount, "current position out of range");
            // A position may have no chosen answer, but not two. Just the value 1 counts as
            // chosen.
            for (std::size_t k = 0; k < w.Answers.size(); ++k) {
                int chosen = 0;
                for (auto c : w.Answers[k].Chosen)
                    chosen += c == 1;
                RANDOM_CHECK(dice, chosen <= 1, "two chosen answers at one position");
            }
        }
        // The clock gives nanoseconds, so dividing by 1e6 prints 2500000 as 2.5 ms.
        qInfo("quiz seed %u: %d events, slowest %.1f ms (event %d)", seed, events, slowest / 1e6,
              slowestEvent);
    }
};

QTEST_MAIN(TestRandomMenuQuiz)
#include "tst_random_menu_quiz.moc"
