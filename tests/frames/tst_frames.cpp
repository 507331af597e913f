// Scripted runs of both experiments at three scales: every frame shown must be, pixel for
// pixel, what a redraw of the whole frame from scratch shows, and the window must show it.
#include "Application.h"
#include "FrameTimer.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "TGuma.h"
#include "TLinijka.h"
#include "TWozek.h"
#include "TZapalka.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace {

// Screens whose experiments are drawn at scale 1, 1.28 and 1.8.
const QSize kScreens[] = {{800, 600}, {1024, 768}, {1920, 1080}};

// Where two pictures differ, or an empty rectangle.
QRect Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.rect() | b.rect();
    QRect diff;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((la[x] ^ lb[x]) & 0xffffff)
                diff |= QRect(x, y, 1, 1);
    }
    return diff;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The orange of the keyboard's focus mark somewhere in a frame.
bool HasMark(const QImage& frame)
{
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (std::abs(c.red() - 230) < 12 && std::abs(c.green() - 90) < 12 && c.blue() < 12)
                return true;
        }
    return false;
}

// Drives one window: each step changes something, then frames follow; every frame is checked,
// and a frame that came when the window had said nothing was due yet must compose nothing.
class Script {
public:
    Script(tk::DXDraw& surface, std::function<tk::Due(int)> frame)
        : surface_(surface), frame_(std::move(frame))
    {
    }
    // Runs `frames` frames after `step`; false (with a message) at the first frame that differs.
    bool Do(const char* what, const std::function<void()>& step, int frames = 1)
    {
        if (step)
            step();
        for (int i = 0; i < frames; ++i) {
            const bool nothingDue = (i > 0 || !step) && !exposed_ && due_.Ms() > lag_;
            exposed_ = false;
            due_ = frame_(lag_);
            if (nothingDue && !surface_.LastComposed().isEmpty()) {
                failure_ = QStringLiteral("%1, frame %2: composed %3 though nothing was due")
                               .arg(QLatin1String(what))
                               .arg(i + 1)
                               .arg(Describe(surface_.LastComposed().boundingRect()));
                return false;
            }
            const QRect diff = Difference(surface_.FrontBuffer(), surface_.FullRedraw());
            if (!diff.isEmpty()) {
                failure_ = QStringLiteral("%1, frame %2: differs in %3")
                               .arg(QLatin1String(what))
                               .arg(i + 1)
                               .arg(Describe(diff));
                return false;
            }
        }
        return true;
    }
    // The window covered and uncovered: it paints what it showed, all of it.
    bool Expose(const char* what)
    {
        surface_.Expose(QRect(100, 100, 300, 150));
        exposed_ = true;
        if (!Do(what, {}))
            return false;
        if (surface_.LastComposed().isEmpty()) {
            failure_ = QStringLiteral("%1: the exposed area was not composed").arg(what);
            return false;
        }
        const QImage shown = surface_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage frame = surface_.FrontBuffer();
        if (shown.size() == frame.size()) {
            const QRect diff = Difference(shown, frame);
            if (!diff.isEmpty()) {
                failure_ = QStringLiteral("%1: the window shows another picture in %2")
                               .arg(QLatin1String(what))
                               .arg(Describe(diff));
                return false;
            }
        }
        return true;
    }
    void SetLag(int lag) { lag_ = lag; }
    const QString& Failure() const { return failure_; }

private:
    tk::DXDraw& surface_;
    std::function<tk::Due(int)> frame_;
    tk::Due due_ = tk::Due::EveryFrame();
    bool exposed_ = false;
    int lag_ = 17;
    QString failure_;
};

} // namespace

class TestFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tk::InitApplication(*qApp);
        tk::FrameTimer::SetFrozen(true);
    }

    void collisionRuns_data();
    void collisionRuns();
    void recoilRuns_data();
    void recoilRuns();
};

void TestFrames::collisionRuns_data()
{
    QTest::addColumn<QSize>("screen");
    for (QSize s : kScreens)
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
}

void TestFrames::collisionRuns()
{
    QFETCH(QSize, screen);
    TPedForm1 w;
    w.LayoutFor(screen);
    Script s(*w.DXDraw1, [&](int lag) { return w.DXTimer1Timer(lag); });
    const auto move = [&](int x, int y, Qt::MouseButtons held = Qt::NoButton) {
        return [&w, x, y, held] { w.DXDraw1MouseMove(held, x, y); };
    };
    const auto click = [&](int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        return [&w, x, y, b] {
            w.DXDraw1MouseDown(b, b, x, y);
            w.DXDraw1MouseUp(b, Qt::NoButton, x, y);
        };
    };
    const bool ok = [&] {
        if (!s.Do("opening", {}, 5))
            return false;
        // The keyboard's focus mark through every control, and shown at all.
        bool marked = false;
        for (int i = 0; i < 12; ++i) {
            if (!s.Do(
                    "tab", [&w] { QTest::keyClick(&w, Qt::Key_Tab); }, 2))
                return false;
            marked = marked || HasMark(w.DXDraw1->FrontBuffer());
        }
        if (!marked) {
            qWarning("the focus mark was never drawn");
            return false;
        }
        // Hover on and off every area.
        const QPoint areas[] = {{215, 50},  {585, 50},  {317, 86}, {433, 86}, {390, 40},
                                {400, 300}, {720, 570}, {40, 302}, {750, 302}};
        for (QPoint p : areas)
            if (!s.Do("hover on", move(p.x(), p.y()), 2) || !s.Do("hover off", move(300, 200), 2))
                return false;
        // Set-up: weights on and off, the other cart, its places.
        for (int i = 0; i < 3; ++i)
            if (!s.Do("a weight on", click(390, 40)))
                return false;
        if (!s.Do("a weight off", click(390, 40, Qt::RightButton)) ||
            !s.Do("the right cart", click(585, 50)) || !s.Do("in the middle", click(433, 86)) ||
            !s.Do("a weight on the right", click(390, 40)) ||
            !s.Do("at the launcher", click(317, 86)) || !s.Do("the left cart", click(215, 50)))
            return false;
        // The sliders dragged.
        for (int x = 6; x <= 86; x += 9)
            if (!s.Do("left slider", move(x, 300, Qt::LeftButton)))
                return false;
        for (int x = 790; x >= 710; x -= 11)
            if (!s.Do("right slider", move(x, 300, Qt::LeftButton)))
                return false;
        if (!s.Do("slider let go", move(300, 200)))
            return false;
        // A run through the impact: the readouts appear, then go with the next choice.
        if (!s.Do("start", click(400, 300), 2) || !s.Do("pointer away", move(300, 200), 1))
            return false;
        for (int i = 0; i < 400 && w.Collided == 0; ++i)
            if (!s.Do("the run", {}))
                return false;
        if (w.Collided != 1) {
            qWarning("the carts never met");
            return false;
        }
        if (!s.Do("after the impact", {}, 120) || !s.Expose("covered and exposed") ||
            !s.Do("readouts go", click(215, 50), 3))
            return false;
        // The laboratory: its switch lit and held, an elastic run with its lighter lines,
        // readouts and legend, then the mode closed again.
        if (!s.Do("laboratory switch lit", move(740, 127), 2) ||
            !s.Do("laboratory opens", click(740, 127), 2) ||
            !s.Do("restitution", [&w] { w.SetRestitution(8); }) ||
            !s.Do("left cart home", click(317, 86)) || !s.Do("right cart", click(585, 50)) ||
            !s.Do("right cart home", click(317, 86)) || !s.Do("lab start", click(400, 300), 2) ||
            !s.Do("pointer away", move(300, 200)))
            return false;
        for (int i = 0; i < 400 && w.Collided == 0; ++i)
            if (!s.Do("the elastic run", {}))
                return false;
        if (w.Collided != 1 || w.LabRuns.Empty()) {
            qWarning("the elastic run never reached its impact");
            return false;
        }
        if (!s.Do("after the bounce", {}, 60) || !s.Expose("laboratory exposed") ||
            !s.Do("laboratory closes", click(740, 127), 3))
            return false;
        // A long frame and a run started by key.
        s.SetLag(250);
        return s.Do("start again", click(400, 300), 4) && s.Expose("exposed again");
    }();
    QVERIFY2(ok, qPrintable(s.Failure()));
}

void TestFrames::recoilRuns_data()
{
    collisionRuns_data();
}

void TestFrames::recoilRuns()
{
    QFETCH(QSize, screen);
    auto* w = new TPedDosForm1;
    w->Timer1.stop();
    w->LayoutFor(screen);
    int sinceTick = 0;
    Script s(*w->DXDraw1, [&](int lag) {
        const tk::Due due = w->DXTimer1Timer(lag);
        sinceTick += lag;
        for (; sinceTick >= 100; sinceTick -= 100)
            if (w->Timer1Enabled())
                w->Timer1Timer();
        return due;
    });
    s.SetLag(16);
    const auto move = [&](int x, int y, Qt::MouseButtons held = Qt::LeftButton) {
        return [w, x, y, held] { w->DXDraw1MouseMove(held, x, y); };
    };
    const auto press = [&](int x, int y) {
        return [w, x, y] { w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, x, y); };
    };
    const bool ok = [&] {
        if (!s.Do("opening", {}, 5))
            return false;
        // Set-up from the Start button, the other mass.
        if (!s.Do(
                "set up", [w] { w->ResetExperiment(); }, 3) ||
            !s.Do("heavier right sled", [w] {
                w->RadioGroup1.SetItemIndex(1);
                w->RadioGroup1Click();
                w->SpeedButtonClick(5);
            }))
            return false;
        // The keyboard reaches the match on the scene and moves it, its mark with it.
        for (int i = 0; i < 16; ++i)
            if (!s.Do("tab", [w] { QTest::keyClick(w, Qt::Key_Tab); }))
                return false;
        for (int i = 0; i < 3; ++i)
            if (!s.Do("arrow", [w] { QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier); }))
                return false;
        if (!s.Do("mouse again", move(300, 100, Qt::NoButton)))
            return false;
        // The ruler dragged about.
        const QPoint ruler(int(w->Ruler->X) + 50, int(w->Ruler->Y) + 10);
        if (!s.Do("ruler grabbed", press(ruler.x(), ruler.y())))
            return false;
        for (int i = 1; i <= 8; ++i)
            if (!s.Do("ruler drag", move(ruler.x() + 13 * i, ruler.y() - 9 * i)))
                return false;
        // The match dragged onto the string: the burn and the run.
        const QPoint match(int(w->Match->X) + 15, int(w->Match->Y) + 35);
        if (!s.Do("match grabbed", press(match.x(), match.y())))
            return false;
        const QPoint band(int(w->Band->X) + 25, int(w->Band->Y) + 5);
        for (int i = 1; i <= 6; ++i)
            if (!s.Do("match drag", move(match.x() + (band.x() - match.x()) * i / 6,
                                         match.y() + (band.y() - match.y()) * i / 6)))
                return false;
        if (!s.Do(
                "match let go", [w] { w->DXDraw1MouseUp(Qt::RightButton, Qt::NoButton, 0, 0); }, 3))
            return false;
        if (!s.Do("the run", {}, 250) || !s.Expose("covered and exposed"))
            return false;
        // The blots go with a new set-up; one sled alone.
        return s.Do(
                   "reset", [w] { w->ResetExperiment(); }, 3) &&
               s.Do(
                   "one sled",
                   [w] {
                       w->RadioGroup2.SetItemIndex(0);
                       w->RadioGroup2Click();
                   },
                   5);
    }();
    const bool burnt = !w->Band || w->BandPresent == 1;
    w->close();
    delete w;
    QVERIFY2(ok, qPrintable(s.Failure()));
    QVERIFY(burnt);
}

QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
