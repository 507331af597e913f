// The lesson's benchmark table: frame cost, processor share, start-up and memory, in one run;
// headless first, then on a real X server at full-HD and 4K.
#include "Application.h"
#include "DXDraw.h"
#include "DisplayRows.h"
#include "FrameTimer.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "SpriteEngine.h"
#include "TGuma.h"
#include "TZapalka.h"
#include "Testerek2_modul3Unit1.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using bench::Median;
using bench::MedianStartMs;

namespace {

// Untimed frames run before the timed ones in each loop of MeasureFrames, so one-off costs stay
// out of the medians: 330 passes give 300 samples.
constexpr int kWarmFrames = 30;
constexpr int kFrames = 300;
constexpr int kFrameLagMs = 17;
constexpr int kPlaySeconds = 5;
constexpr int kCycles = 200;
const QSize kDesign(800, 600);
const QSize kFullHd(1920, 1080);
const QSize kUltraHd(3840, 2160);

// Resident memory of this process. The second field of statm counts pages, so 25600 pages of 4096
// bytes give 100 MiB. A file that can't be opened or parsed gives 0.
double RssMiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// User plus system time of this process so far, in seconds, over all its threads. Child processes
// and the X server are not in it. Only the difference of two readings is useful.
double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Outside a running event loop, processEvents leaves deleteLater requests pending, so they are
// sent explicitly. Without this, windows that free themselves on closing would still be alive when
// the next figure is taken.
void Drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct FrameFigures {
    double frameMs, fillMs;
};

// Median cost of one frame (step and full redraw into the back buffer, flipped) beside filling the
// same buffer and showing it on the window.
template <class Window>
FrameFigures MeasureFrames(QSize size, const std::function<void(Window&)>& prepare)
{
    auto* w = new Window;
    Drain(); // let the full-screen request settle before laying out at the measured size
    w->LayoutFor(size);
    Drain();
    prepare(*w);
    tk::DXDraw* surface = w->DXDraw1;
    // The 800 x 600 design is scaled by the smaller of the two ratios: 1920 x 1080 gives min(2.4,
    // 1.8) = 1.8, a buffer 1440 px wide. Another width only warns on stderr, and the measurement
    // goes on with the buffer as it is.
    if (surface->FrontBuffer().width() !=
        qRound(800 * std::min(size.width() / 800.0, size.height() / 600.0)))
        std::fprintf(stderr, "warning: back buffer is %d px wide at %dx%d\n",
                     surface->FrontBuffer().width(), size.width(), size.height());
    QElapsedTimer t;
    std::vector<double> frames, fills;
    for (int i = 0; i < kWarmFrames + kFrames; ++i) {
        t.start();
        w->DXTimer1Timer(kFrameLagMs);
        if (i >= kWarmFrames)
            frames.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < kWarmFrames + kFrames; ++i) {
        t.start();
        surface->Fill(QColor(255, 250, 200));
        surface->Flip();
        // repaint() paints at once, where update() would leave the painting to a later event,
        // outside the timed span.
        surface->repaint();
        if (i >= kWarmFrames)
            fills.push_back(t.nsecsElapsed() / 1e6);
    }
    delete w;
    Drain();
    return {Median(frames), Median(fills)};
}

// Share of one core while the window plays at display pacing.
template <class Window> double MeasureCpuShare(const std::function<void(Window&)>& prepare)
{
    // main keeps the frame timers frozen so that MeasureFrames alone steps a window. Here the
    // timer has to drive the play, so both settings are switched for this measurement and put back
    // at the end.
    tk::FrameTimer::SetFrozen(false);
    tk::FrameTimer::SetIgnoreActivation(true);
    auto* w = new Window;
    w->show();
    Drain();
    prepare(*w);
    // Read after the window is built, shown and prepared, so that only playing is counted.
    const double cpu0 = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(kPlaySeconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    // Divided by the time that really passed, as the loop may end later than 5 s: 0.4 s of
    // processor time in 5 s is 0.08. Work on several threads can bring it above 1.
    const double share = (CpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9);
    delete w;
    Drain();
    tk::FrameTimer::SetFrozen(true);
    tk::FrameTimer::SetIgnoreActivation(false);
    return share;
}

void StartCollisionRun(TPedForm1& w)
{
    w.StartRequested = 1;
}

// Sets the two sleds up and lays the match on the string: the next frames burn it and run.
void StartRecoilRun(TPedDosForm1& w)
{
    // The reset comes first, because the match is then placed relative to where the band stands.
    w.ResetExperiment();
    w.Match->X = w.Band->X + 10;
    w.Match->Y = w.Band->Y - 30;
}

// The ratio comes from the caller and is not worked out here. The widths match the header and the
// dashes that main prints.
void Row(const char* what, double a, const char* unitA, double b, const char* unitB, double ratio)
{
    std::printf("| %-46s | %9.3f %-4s | %9.3f %-6s | %6.2f |\n", what, a, unitA, b, unitB, ratio);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    // DisplayRows starts this program again for the rows on an X server. Such a process must leave
    // here, before the table header and the headless rows.
    if (QCoreApplication::arguments().contains(QStringLiteral("--display-rows")))
        return bench::RunDisplayRows();
    // The index is -1 when the option is absent, and a topic must follow it. With no topic after
    // it, the whole benchmark runs.
    if (const int at = int(QCoreApplication::arguments().indexOf(QStringLiteral("--open-topic")));
        at > 0 && at + 1 < QCoreApplication::arguments().size())
        return bench::RunOpenTopic(QCoreApplication::arguments().at(at + 1));
    tk::FrameTimer::SetFrozen(true);
    const QString dir = QCoreApplication::applicationDirPath();

    std::printf("| %-46s | %-14s | %-16s | %-6s |\n", "figure", "measured", "beside", "ratio");
    std::printf("|%s|%s|%s|%s|\n", std::string(48, '-').c_str(), std::string(16, '-').c_str(),
                std::string(18, '-').c_str(), std::string(8, '-').c_str());

    for (QSize size : {kDesign, kFullHd}) {
        const auto c = MeasureFrames<TPedForm1>(size, StartCollisionRun);
        const QByteArray label = QStringLiteral("collision frame vs fill-and-show, %1x%2")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .toUtf8();
        Row(label.constData(), c.frameMs, "ms", c.fillMs, "ms", c.frameMs / c.fillMs);
    }
    for (QSize size : {kDesign, kFullHd}) {
        const auto b = MeasureFrames<TPedDosForm1>(size, StartRecoilRun);
        const QByteArray label = QStringLiteral("recoil frame vs fill-and-show, %1x%2")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .toUtf8();
        Row(label.constData(), b.frameMs, "ms", b.fillMs, "ms", b.frameMs / b.fillMs);
    }
    const double cpuCollision = MeasureCpuShare<TPedForm1>(StartCollisionRun);
    // The share is a fraction and the aim is 10 %, so share * 100 / 10 is share * 10: a share of
    // 0.08 prints as 8 % with a ratio of 0.80.
    Row("collision playing: share of one core", cpuCollision * 100, "%", 10, "% aim",
        cpuCollision * 10);
    const double cpuRecoil = MeasureCpuShare<TPedDosForm1>(StartRecoilRun);
    Row("recoil playing: share of one core", cpuRecoil * 100, "%", 10, "% aim", cpuRecoil * 10);

    const bench::Starts starts = MedianStartMs(dir + QStringLiteral("/bench-startup-menu"),
                                               dir + QStringLiteral("/bench-startup-minimal"));
    Row("start-up to first painted menu vs minimal Qt", starts.ms[0], "ms", starts.ms[1], "ms",
        starts.ms[0] / starts.ms[1]);

    tk::FakePlatform screen;
    screen.screen = QSize(1920, 1080);
    // Declared after the platform it refers to, so it is destroyed first; both last until main
    // returns.
    tk::ScopedPlatform seam(screen);
    auto* menu = new Tmodul1;
    // Created before the menu-alone reading, so the test window's construction is already part of
    // that baseline.
    TesterekForm1 = new TTesterekForm1;
    menu->show();
    Drain();
    const double rssMenu = RssMiB();
    menu->Image5Click();
    Drain();
    const double rssRecoil = RssMiB();
    menu->Image6Click(); // closes the recoil window
    Drain();
    const double rssCollision = RssMiB();
    PedForm1->close();
    Drain();
    menu->Image7Click();
    Drain();
    const double rssTest = RssMiB();
    Row("memory: recoil window open vs menu alone", rssRecoil, "MiB", rssMenu, "MiB",
        rssRecoil / rssMenu);
    Row("memory: collision window open vs menu alone", rssCollision, "MiB", rssMenu, "MiB",
        rssCollision / rssMenu);
    Row("memory: test window shown vs menu alone", rssTest, "MiB", rssMenu, "MiB",
        rssTest / rssMenu);

    // The baselines are taken after each topic has been opened once, so first-use costs are not
    // mistaken for growth over the cycles.
    const int windows0 = QApplication::topLevelWidgets().size();
    const long sprites0 = tk::SpriteEngine::LiveSprites();
    const double rss0 = RssMiB();
    for (int i = 0; i < kCycles; ++i) {
        menu->Image5Click();
        Drain();
        // Each close is drained before the next window opens, so a window's deferred deletion is
        // finished within its own cycle.
        PedDosForm1->close();
        Drain();
        menu->Image6Click();
        Drain();
        PedForm1->close();
        Drain();
    }
    const double rss1 = RssMiB();
    Row("memory after 200 open-close cycles vs before", rss1, "MiB", rss0, "MiB", rss1 / rss0);
    // Whole counts don't fit Row, which prints doubles, so these two rows repeat its column widths
    // and leave the ratio blank.
    std::printf("| %-46s | %9d      | %9d        | %6s |\n", "live windows after cycles vs before",
                int(QApplication::topLevelWidgets().size()), windows0, "");
    std::printf("| %-46s | %9ld      | %9ld        | %6s |\n",
                "live sprites after cycles vs before", tk::SpriteEngine::LiveSprites(), sprites0,
                "");
    delete TesterekForm1;
    delete menu;
    Drain();

    // The same lesson on a real X server: the given display, or one of each size of our own.
    const QString program = QCoreApplication::applicationFilePath();
    const QString display = qEnvironmentVariable("DISPLAY");
    bool shown = true;
    // A given display keeps its own size, so an empty one is passed. Otherwise the call stands
    // left of &&, so that the 4K rows still run after full HD has failed; any failure makes the
    // exit code 1.
    if (!display.isEmpty())
        shown = bench::DisplayRows(program, {}, display);
    else
        for (QSize screen : {kFullHd, kUltraHd})
            shown = bench::DisplayRows(program, screen, {}) && shown;
    return shown ? 0 : 1;
}
