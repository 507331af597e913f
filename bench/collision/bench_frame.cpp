// collision_bench: the median cost of one frame of the collision window (step and full
// redraw) at 800 x 600 and at the 1920 x 1080 full-screen scale, beside the cost of only
// filling and showing a buffer of the same size; then the processor time that a run playing
// at the display's pace takes, and what "Krok wstecz" costs at the end of the longest run. Run
// headless: QT_QPA_PLATFORM=offscreen collision_bench
#include "Application.h"
#include "CartPair.h"
#include "FrameTimer.h"
#include "PedUnit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kSamples = 400;
constexpr int kFrameMs = 16;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Keeps a run going: once the carts have met, one goes back and the run starts again.
void KeepRunning(TPedForm1& w)
{
    if (w.Collided == 1 || w.Running == 0) {
        w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 317, 86); // launcher box
        w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 585, 50); // right cart
        w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 317, 86);
        w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 216, 50);  // left cart
        w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 400, 300); // Start
    }
}

void Measure(TPedForm1& w, QSize screen)
{
    w.LayoutFor(screen);
    QApplication::processEvents();
    w.DrawFrame(); // the frames below find their buffers known
    const QSize buffer = w.DXDraw1->FrontBuffer().size();
    std::vector<double> frame, fill;
    QElapsedTimer t;
    for (int i = 0; i < kSamples; ++i) {
        KeepRunning(w);
        t.start();
        w.DXTimer1Timer(kFrameMs);
        frame.push_back(t.nsecsElapsed() / 1e6);
    }
    // Afterwards: a fill paints over what the window knows its buffers to hold.
    for (int i = 0; i < kSamples; ++i) {
        t.start();
        w.DXDraw1->Fill(Qt::black);
        w.DXDraw1->Flip();
        fill.push_back(t.nsecsElapsed() / 1e6);
    }
    const double f = Median(frame), b = Median(fill);
    std::printf("%4dx%-4d screen (buffer %4dx%-4d): frame %.3f ms, fill and show %.3f ms, "
                "ratio %.1f\n",
                screen.width(), screen.height(), buffer.width(), buffer.height(), f, b, f / b);
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    tk::InitApplication(app);
    tk::FrameTimer::SetFrozen(true);
    // Quitting closes the window, and a closed window deletes itself: a guarded pointer knows.
    QPointer<TPedForm1> w = new TPedForm1;
    w->DXDraw1MouseMove(Qt::NoButton, 391, 44); // hover feedback on, as a pupil would have it
    std::printf("collision window, median of %d frames\n", kSamples);
    Measure(*w, QSize(800, 600));
    Measure(*w, QSize(1920, 1080));

    // A step back plays the run again from its start: at its longest (20 s between elastic
    // stops) that is every tick of it.
    carts::CartPair pair;
    pair.Start(carts::Rules::Laboratory, carts::kRestitutionSteps, carts::kRestitutionSteps);
    pair.Advance(carts::kLongestBouncingRunMs);
    std::vector<double> back;
    QElapsedTimer t;
    for (int i = 0; i < kSamples / 10; ++i) {
        carts::CartPair again = pair;
        t.start();
        again.StepBack(20);
        back.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("step back from 20 s: %.3f ms\n", Median(back));

    // Paced by the frame timer: processor time over wall time while a run plays.
    w->LayoutFor(QSize(800, 600));
    QApplication::processEvents();
    int frames = 0;
    auto previous = w->DXTimer1->OnTimer;
    w->DXTimer1->OnTimer = [&](int lag) {
        KeepRunning(*w);
        ++frames;
        return previous(lag);
    };
    tk::FrameTimer::SetIgnoreActivation(true);
    tk::FrameTimer::SetFrozen(false);
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu0 = std::clock();
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double secs = wall.nsecsElapsed() / 1e9;
    std::printf("paced run: %.0f frames per second, %.1f %% of one core\n", frames / secs,
                100 * cpu / secs);
    delete w.data();

    return 0;
}
