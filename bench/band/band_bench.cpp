// band_bench: the median cost of one frame of the recoil experiment (step and full redraw) at
// 800 x 600 and at the 1920 x 1080 full-screen scale, beside the cost of only filling and
// showing a buffer of the same size; then the processor time that a run playing at the
// display's pace takes. Run headless: QT_QPA_PLATFORM=offscreen band_bench
#include "Application.h"
#include "FrameTimer.h"
#include "PedDosUnit1.h"
#include "TGuma.h"
#include "TWozek.h"
#include "TZapalka.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kSamples = 600;
constexpr int kFrameMs = 16;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Keeps a run going: once both sleds have stopped, a new string is tied and burnt.
void KeepRunning(TPedDosForm1& w)
{
    if (w.CartL->Moving == 0 && w.CartP->Moving == 0) {
        w.ResetExperiment();
        w.Match->X = w.Band->X + 10;
        w.Match->Y = w.Band->Y - 30;
    }
}

void Measure(TPedDosForm1& w, QSize screen)
{
    w.LayoutFor(screen);
    QApplication::processEvents();
    w.DXTimer1Timer(kFrameMs); // the fixed layer is cached at the new scale
    const QSize buffer = w.DXDraw1->FrontBuffer().size();
    std::vector<double> frame, fill;
    QElapsedTimer t;
    int sinceTick = 0;
    for (int i = 0; i < kSamples; ++i) {
        KeepRunning(w);
        if ((sinceTick += kFrameMs) >= 100) {
            sinceTick -= 100;
            w.Timer1Timer();
        }
        t.start();
        w.DXTimer1Timer(kFrameMs);
        frame.push_back(t.nsecsElapsed() / 1e6);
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
    auto* w = new TPedDosForm1;
    PedDosForm1 = w;
    w->Timer1.stop(); // the measured loop drives the drop clocks itself
    for (int i = 0; i < 10; ++i)
        w->Timer1Timer();
    std::printf("recoil experiment window, median of %d frames\n", kSamples);
    Measure(*w, QSize(800, 600));
    Measure(*w, QSize(1920, 1080));

    // Paced by the frame timer: processor time over wall time while runs play.
    w->LayoutFor(QSize(800, 600));
    QApplication::processEvents();
    int frames = 0;
    auto previous = w->DXTimer1.OnTimer;
    w->DXTimer1.OnTimer = [&](int lag) {
        KeepRunning(*w);
        ++frames;
        return previous(lag);
    };
    w->SetTimer1Enabled(true);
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
    delete PedDosForm1.data(); // quitting closes the window, which frees itself
    return 0;
}
