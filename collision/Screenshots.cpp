#include "Screenshots.h"

#include "PedUnit1.h"
#include "Screenshot.h"

#include <QApplication>
#include <cmath>

namespace collision {

namespace {

constexpr int kFrameMs = 17;

const QSize kDesign(800, 600);
const QSize kWide(1920, 1080);
// A common school screen, where a tile is not a whole number of device pixels.
const QSize kSchool(1024, 768);
const QSize kUhd(3840, 2160);

void Shoot(TPedForm1& w, const QString& folder, const QString& name,
           std::initializer_list<QSize> sizes = {kDesign, kWide})
{
    for (QSize size : sizes) {
        w.LayoutFor(size);
        QApplication::processEvents();
        w.DrawFrame();
        const QString suffix =
            size == kDesign ? QString() : QStringLiteral("-%1").arg(size.width());
        tk::SaveScreenshot(&w, size, folder, QStringLiteral("collision-") + name + suffix);
    }
    w.LayoutFor(kDesign);
    QApplication::processEvents();
}

void Click(TPedForm1& w, int x, int y, Qt::MouseButton b = Qt::LeftButton)
{
    w.DXDraw1MouseDown(b, b, x, y);
    w.DXDraw1MouseUp(b, Qt::NoButton, x, y);
}

// The laboratory: three runs recorded (coupled, elastic between equal carts, then e = 0.8
// against a heavier right cart), a few frames after the last pair parted.
void LabRuns(TPedForm1& w)
{
    Click(w, 700, 125);
    const auto run = [&](int tenths) {
        w.SetRestitution(tenths);
        Click(w, 400, 300);
        w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
        for (int i = 0; i < 1000 && w.Collided == 0; ++i)
            w.DXTimer1Timer(kFrameMs);
        for (int i = 0; i < 8; ++i)
            w.DXTimer1Timer(kFrameMs);
    };
    const auto home = [&] {
        Click(w, 216, 50); // left cart, at its launcher
        Click(w, 317, 86);
        Click(w, 585, 50); // right cart, at its launcher
        Click(w, 317, 86);
    };
    run(0);
    home();
    run(10);
    home();
    Click(w, 390, 40);
    Click(w, 390, 40);
    run(8);
}

// Springy stops: the left cart with two weights at 2.00 m/s and the empty right cart at
// 2.00 m/s, e = 0.9 between them and 0.7 at the stops; paused after several impacts and
// stepped 20 ms back.
void SpringyRun(TPedForm1& w)
{
    Click(w, 700, 125);
    w.SetRestitution(9);
    w.SetSpringyStops(true);
    w.SetStopRestitution(7);
    Click(w, 390, 40);
    Click(w, 390, 40);
    Click(w, 400, 300);
    w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
    for (int i = 0; i < 600; ++i)
        w.DXTimer1Timer(kFrameMs);
    w.ToggleLabPause();
    w.LabStepBack();
    w.DXTimer1Timer(kFrameMs);
}

} // namespace

void Screenshots(const QString& folder)
{
    {
        TPedForm1 w;
        w.DXTimer1Timer(kFrameMs);
        Shoot(w, folder, QStringLiteral("open"), {kDesign, kWide, kSchool});

        // The default run, a few frames after the carts have met.
        Click(w, 400, 300);
        w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
        int after = -1;
        for (int i = 0; i < 1000 && after < 4; ++i) {
            w.DXTimer1Timer(kFrameMs);
            if (w.Collided == 1)
                ++after;
        }
        Shoot(w, folder, QStringLiteral("impact"));
    }
    {
        TPedForm1 w;
        for (int i = 0; i < 5; ++i)
            Click(w, 390, 40);
        Click(w, 400, 300);
        w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
        for (int i = 0; i < 600; ++i)
            w.DXTimer1Timer(kFrameMs);
        Shoot(w, folder, QStringLiteral("five-weights"));
    }
    {
        // The right cart chosen, waiting in the middle with three weights; the pointer over
        // the launcher box shows its pale check mark.
        TPedForm1 w;
        Click(w, 585, 50);
        Click(w, 433, 86);
        for (int i = 0; i < 3; ++i)
            Click(w, 390, 40);
        w.DXDraw1MouseMove(Qt::NoButton, 317, 86);
        w.DXTimer1Timer(kFrameMs);
        Shoot(w, folder, QStringLiteral("right-middle"));
    }
    {
        // Equal and opposite momenta: the right cart with two weights at 0.40 m/s against the
        // empty left cart at 1.20 m/s; the pair stops where it meets, and no green line.
        TPedForm1 w;
        Click(w, 585, 50);
        Click(w, 390, 40);
        Click(w, 390, 40);
        w.DXDraw1MouseMove(Qt::LeftButton, 710 + 8, 300);
        w.DXDraw1MouseMove(Qt::LeftButton, 6 + 24, 300);
        Click(w, 400, 300);
        w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
        for (int i = 0; i < 1000 && w.Collided == 0; ++i)
            w.DXTimer1Timer(kFrameMs);
        for (int i = 0; i < 30; ++i)
            w.DXTimer1Timer(kFrameMs);
        Shoot(w, folder, QStringLiteral("equal-momenta"), {kDesign, kSchool});
    }
    {
        TPedForm1 w;
        Click(w, 390, 40);
        w.DXDraw1MouseMove(Qt::NoButton, 391, 44);
        w.DXTimer1Timer(kFrameMs);
        Shoot(w, folder, QStringLiteral("weight-hint"));
    }
    {
        // Last, so that the controls it shows leave the other pictures as they were.
        TPedForm1 w;
        LabRuns(w);
        Shoot(w, folder, QStringLiteral("lab-elastic"), {kDesign, kWide, kUhd});
    }
    {
        // The laboratory at its end stops: the empty left cart waits at rest at its launcher,
        // held by it; the right cart with five weights strikes it at 2.00 m/s with e = 0.5 and
        // comes back from it at 1.00 m/s, the row says so, and the graphs are measured.
        TPedForm1 w;
        Click(w, 700, 125);
        w.SetRestitution(5);
        w.DXDraw1MouseMove(Qt::LeftButton, 6, 300); // left speed 0.00 m/s
        Click(w, 585, 50);
        for (int i = 0; i < 5; ++i)
            Click(w, 390, 40);
        Click(w, 400, 300);
        w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
        for (int i = 0; i < 1000 && w.Collided == 0; ++i)
            w.DXTimer1Timer(kFrameMs);
        for (int i = 0; i < 60; ++i)
            w.DXTimer1Timer(kFrameMs);
        Shoot(w, folder, QStringLiteral("lab-held-left"));
    }
    {
        // Parted carts meeting again: e = 1, the left cart with five weights at 2.00 m/s onto
        // the empty right cart waiting in the middle; the light one reaches its stop, the heavy
        // one follows and comes back from it at its own speed. Paused, and a click beside the
        // controls leaves the run as it is.
        TPedForm1 w;
        Click(w, 700, 125);
        w.SetRestitution(10);
        for (int i = 0; i < 5; ++i)
            Click(w, 390, 40);
        Click(w, 585, 50);
        Click(w, 433, 86);
        Click(w, 400, 300);
        w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
        for (int i = 0; i < 300; ++i)
            w.DXTimer1Timer(kFrameMs);
        w.ToggleLabPause();
        Click(w, 600, 450);
        w.DXTimer1Timer(kFrameMs);
        Shoot(w, folder, QStringLiteral("lab-met-again"));
    }
    {
        TPedForm1 w;
        SpringyRun(w);
        Shoot(w, folder, QStringLiteral("lab-springy"));
    }
}

void DesktopScaleScreenshots(const QString& folder)
{
    // The window's own pixels are the device pixels divided by the desktop's scale.
    const double scale = qApp->devicePixelRatio();
    const QString percent = QString::number(std::lround(scale * 100));
    TPedForm1 w;
    LabRuns(w);
    for (QSize device : {kDesign, QSize(1366, 768)}) {
        const QSize size(int(device.width() / scale), int(device.height() / scale));
        w.LayoutFor(size);
        QApplication::processEvents();
        w.DrawFrame();
        tk::SaveScreenshot(
            &w, size, folder,
            QStringLiteral("collision-lab-elastic-%1-at-%2").arg(device.width()).arg(percent));
    }
    TPedForm1 springy;
    SpringyRun(springy);
    const QSize size(int(kDesign.width() / scale), int(kDesign.height() / scale));
    springy.LayoutFor(size);
    QApplication::processEvents();
    springy.DrawFrame();
    tk::SaveScreenshot(&springy, size, folder,
                       QStringLiteral("collision-lab-springy-800-at-%1").arg(percent));
}

} // namespace collision
