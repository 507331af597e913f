#include "DisplayRows.h"

#include "DXDraw.h"
#include "FrameTimer.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "TGuma.h"
#include "TZapalka.h"
#include "Unit1.h"
#include "WindowHints.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace bench {

namespace {

constexpr int kSettleMs = 1000;
constexpr int kMeasureMs = 5000;
// A still window's share is the median of this many equal spans of kMeasureMs: a burst of the
// machine's own (another guest on the host, a page reclaimed) lands in one span and does not move
// the figure. A run is measured whole: what its first pictures cost is part of what it costs.
constexpr int kShareSpans = 5;
constexpr int kStartRuns = 15;
constexpr int kOpenRuns = 7;
constexpr int kOpenTimeoutMs = 10000;
constexpr int kServerWaitMs = 5000;
// The aims, shares of one core: the recoil window at rest and in a run of two 400 g sleds (at
// full HD and 4K); the collision window no worse than it was (at rest, in a slow run).
constexpr double kRecoilStillAim = 0.003;
constexpr double kRecoilRunAimFullHd = 0.04;
constexpr double kRecoilRunAimUltraHd = 0.07;
constexpr double kCollisionStillWas = 0.003;
constexpr double kCollisionRunWas = 0.040;
// A topic's click to its first full frame, and the start to the menu beside a bare Qt window's.
constexpr double kOpenAimMs = 100;
constexpr double kStartAimRatio = 1.3;
const char* const kServerPidVar = "PED_BENCH_XSERVER_PID";

double ProcessCpuSeconds()
{
    // User and system time of the whole process, all threads included; callers use the difference
    // between two readings.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The X server's processor time, when the benchmark started it: from the scheduler's count in
// nanoseconds, over all its threads, where the kernel keeps one (its clock ticks, 10 ms each,
// would read a still window's share as 0 or 0.2 %).
double ServerCpuSeconds()
{
    const QByteArray pid = qgetenv(kServerPidVar);
    if (pid.isEmpty())
        return 0;
    const QString proc = QStringLiteral("/proc/%1").arg(QString::fromLatin1(pid));
    const QStringList threads =
        QDir(proc + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    double ns = 0;
    bool counted = false;
    for (const QString& t : threads) {
        QFile f(proc + QStringLiteral("/task/") + t + QStringLiteral("/schedstat"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        const double onCpu = f.readAll().split(' ').value(0).toDouble(&ok);
        if (ok) {
            ns += onCpu;
            counted = true;
        }
    }
    if (counted)
        return ns / 1e9;
    QFile f(proc + QStringLiteral("/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // Fields after the command's closing parenthesis: state is the 3rd, utime the 14th.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

void Wait(int ms)
{
    // A local event loop instead of a sleep, so that timers and paints go on during the wait.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Share {
    double program, server;
};

// Share of one core while the window plays, after it has settled: over kMeasureMs whole, or the
// medians over kShareSpans spans of it.
enum class Over { Whole, Spans };
Share MeasureShare(Over over)
{
    Wait(kSettleMs);
    const int spans = over == Over::Spans ? kShareSpans : 1;
    std::vector<double> program, server;
    for (int i = 0; i < spans; ++i) {
        const double p0 = ProcessCpuSeconds(), s0 = ServerCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        Wait(kMeasureMs / spans);
        const double seconds = wall.nsecsElapsed() / 1e9;
        program.push_back((ProcessCpuSeconds() - p0) / seconds);
        server.push_back((ServerCpuSeconds() - s0) / seconds);
    }
    return {Median(program), Median(server)};
}

// Milliseconds from a topic's click to its first full frame on the window; `serverMs`: the X
// server's processor time in them.
double OpenMs(const std::function<void()>& click, const std::function<tk::DXDraw*()> surface,
              double& serverMs)
{
    const double s0 = ServerCpuSeconds();
    struct Painted : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    } painted;
    QElapsedTimer t;
    t.start();
    click();
    tk::DXDraw* s = surface();
    s->installEventFilter(&painted);
    // The first frame is full when the scene's background is there (the surface starts black).
    const auto full = [&] {
        const QColor c = s->Pixel(s->SurfaceWidth() / 2, 5);
        return c.isValid() && c != QColor(Qt::black);
    };
    while (t.elapsed() < kOpenTimeoutMs) {
        painted.seen = false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // The full frame shown: painted, or put straight on the window by its flip.
        if (full() && (painted.seen || !s->LastShownDirectly().isEmpty()))
            break;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    serverMs = (ServerCpuSeconds() - s0) * 1e3;
    s->removeEventFilter(&painted);
    return ms;
}

void Row(const QString& what, double a, const char* unitA, double b, const char* unitB,
         double ratio)
{
    std::printf("| %-46s | %9.3f %-4s | %9.3f %-6s | %6.2f |\n", what.toUtf8().constData(), a,
                unitA, b, unitB, ratio);
    std::fflush(stdout);
}

// The program's share beside its aim (or the figure it must be no worse than), and the X
// server's beside the program's.
void ShareRows(const QString& what, const Share& s, double aim, const char* aimUnit = "% aim")
{
    Row(what + QStringLiteral(", program"), s.program * 100, "%", aim * 100, aimUnit,
        s.program / aim);
    Row(what + QStringLiteral(", X server"), s.server * 100, "%", s.program * 100, "% prog",
        s.program > 0 ? s.server / s.program : 0);
}

void Drain()
{
    QCoreApplication::processEvents();
    // Plain event processing can leave deferred deletions waiting, so they are sent explicitly; a
    // closed window is then gone before the next measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Sorts its own copy, so the caller's order is kept. An even count gives the upper of the two
// middle values, {1, 2, 3, 4} giving 3, and an empty list gives 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Starts MedianStartMs(const QString& first, const QString& second)
{
    const QString programs[2] = {first, second};
    std::vector<double> runs[2];
    double server[2] = {0, 0};
    // No remembered language or other settings: each start is a first one.
    QTemporaryDir config(QDir::tempPath() + QStringLiteral("/ped-bench-XXXXXX"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    for (int i = 0; i < kStartRuns; ++i)
        for (int k = 0; k < 2; ++k) {
            QProcess p;
            p.setProcessEnvironment(env);
            const double s0 = ServerCpuSeconds();
            QElapsedTimer t;
            t.start();
            p.start(programs[k], {});
            p.waitForFinished(30000);
            runs[k].push_back(t.nsecsElapsed() / 1e6);
            server[k] += ServerCpuSeconds() - s0;
        }
    return {{Median(runs[0]), Median(runs[1])},
            {server[0] * 1e3 / kStartRuns, server[1] * 1e3 / kStartRuns}};
}

int RunOpenTopic(const QString& topic)
{
    tk::FrameTimer::SetFrozen(false);
    tk::FrameTimer::SetIgnoreActivation(true);
    auto* menu = new Tmodul1;
    menu->show();
    Wait(kSettleMs);
    double serverMs = 0;
    // Any topic other than "recoil" opens the collision window.
    const bool recoil = topic == QLatin1String("recoil");
    const double ms =
        recoil
            ? OpenMs([menu] { menu->Image5Click(); }, [] { return PedDosForm1->DXDraw1; }, serverMs)
            : OpenMs([menu] { menu->Image6Click(); }, [] { return PedForm1->DXDraw1; }, serverMs);
    // MedianOpenMs splits this line at the space and expects exactly two figures, so nothing else
    // may go to standard output here.
    std::printf("%.3f %.3f\n", ms, serverMs);
    delete menu;
    Drain();
    return 0;
}

namespace {
// A topic's first opening, each in a process of its own: the median of kOpenRuns, and the X
// server's mean time in one.
double MedianOpenMs(const QString& topic, double& serverMs)
{
    std::vector<double> runs;
    double server = 0;
    for (int i = 0; i < kOpenRuns; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-topic"), topic});
        p.waitForFinished(30000);
        const QList<QByteArray> figures = p.readAllStandardOutput().trimmed().split(' ');
        // A run that did not print two figures is left out, and the server's mean is divided by
        // the number of runs kept.
        if (figures.size() != 2)
            continue;
        runs.push_back(figures[0].toDouble());
        server += figures[1].toDouble();
    }
    serverMs = runs.empty() ? 0 : server / double(runs.size());
    return Median(runs);
}
} // namespace

int RunDisplayRows()
{
    tk::FrameTimer::SetFrozen(false);
    tk::FrameTimer::SetIgnoreActivation(true);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString at = QStringLiteral(" %1x%2").arg(screen.width()).arg(screen.height());
    const bool fullHd = screen.width() <= 1920;
    const double runAim = fullHd ? kRecoilRunAimFullHd : kRecoilRunAimUltraHd;
    const QString dir = QCoreApplication::applicationDirPath();

    // The topics opened from a menu on screen, each the first time (pictures not yet made),
    // each in a fresh process.
    double openRecoilServer = 0, openCollisionServer = 0;
    const double openRecoil = fullHd ? MedianOpenMs(QStringLiteral("recoil"), openRecoilServer) : 0;
    const double openCollision =
        fullHd ? MedianOpenMs(QStringLiteral("collision"), openCollisionServer) : 0;
    auto* menu = new Tmodul1;
    menu->show();
    Wait(kSettleMs);
    // What waking at the flame's pace costs by itself on this machine: a bare Qt timer that
    // does nothing, and one that sends the X server one request each time (as every picture
    // shown must): the floor under the still recoil window's figure.
    const auto paced = [](bool request) {
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        pace.setInterval(int(std::lround(1.0 / PedDos::kMatchSpeed)));
        QObject::connect(&pace, &QTimer::timeout, [request] {
            if (xcb_connection_t* c = request ? tk::X11Connection() : nullptr) {
                xcb_no_operation(c);
                xcb_flush(c);
            }
        });
        pace.start();
        return MeasureShare(Over::Spans);
    };
    const Share floor = paced(false), floorX = paced(true);
    // The same without Qt: what the machine itself charges for waking and one request.
    const double floorBare = [&dir] {
        QProcess p;
        p.start(dir + QStringLiteral("/bench-wake-floor"),
                {QString::number(std::lround(1.0 / PedDos::kMatchSpeed)),
                 QString::number(kMeasureMs / 1000.0), QString::number(kShareSpans)});
        p.waitForFinished(kMeasureMs + kServerWaitMs);
        return p.readAllStandardOutput().trimmed().toDouble();
    }();
    menu->Image5Click();
    {
        // Nothing moving.
        const Share idle = MeasureShare(Over::Spans);
        ShareRows(QStringLiteral("recoil open, still,") + at, idle, kRecoilStillAim);
        Row(QStringLiteral("  a bare Qt timer at the flame's pace"), floor.program * 100, "%",
            idle.program * 100, "% prog", idle.program > 0 ? floor.program / idle.program : 0);
        Row(QStringLiteral("  the same, one X request each time"), floorX.program * 100, "%",
            idle.program * 100, "% prog", idle.program > 0 ? floorX.program / idle.program : 0);
        Row(QStringLiteral("  the same without Qt, a process of its own"), floorBare * 100, "%",
            idle.program * 100, "% prog", idle.program > 0 ? floorBare / idle.program : 0);
        // Two 400 g sleds.
        TPedDosForm1& w = *PedDosForm1;
        for (int cart : {0, 1}) {
            w.RadioGroup1.SetItemIndex(cart);
            w.RadioGroup1Click();
            w.SpeedButtonClick(5);
        }
        w.ResetExperiment();
        w.Match->X = w.Band->X + 10;
        w.Match->Y = w.Band->Y - 30;
        const Share run = MeasureShare(Over::Whole);
        ShareRows(QStringLiteral("recoil run, two 400 g,") + at, run, runAim);
        w.close();
        Drain();
    }
    menu->Image6Click();
    {
        const Share idle = MeasureShare(Over::Spans);
        ShareRows(QStringLiteral("collision open, still,") + at, idle, kCollisionStillWas, "% was");
        // The left cart at 0.40 m/s towards the right one waiting in the middle.
        TPedForm1& w = *PedForm1;
        const auto click = [&w](int x, int y) {
            w.DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, x, y);
            w.DXDraw1MouseUp(Qt::LeftButton, Qt::NoButton, x, y);
        };
        click(585, 50);                              // the right cart
        click(433, 86);                              // in the middle
        w.DXDraw1MouseMove(Qt::LeftButton, 14, 300); // left slider at 0.40 m/s
        w.DXDraw1MouseMove(Qt::NoButton, 300, 200);  // the pointer off the controls
        w.StartRequested = 1;
        w.DXTimer1->Wake(); // as the click on Start would
        const Share run = MeasureShare(Over::Whole);
        ShareRows(QStringLiteral("collision run, slow,") + at, run, kCollisionRunWas, "% was");
        w.close();
        Drain();
    }
    if (fullHd) {
        Row(QStringLiteral("click to 1st full frame, recoil,") + at, openRecoil, "ms", kOpenAimMs,
            "aim", openRecoil / kOpenAimMs);
        Row(QStringLiteral("click to 1st full frame, collision,") + at, openCollision, "ms",
            kOpenAimMs, "aim", openCollision / kOpenAimMs);
        // What the server spent in those milliseconds, beside them.
        Row(QStringLiteral("  X server in it, recoil"), openRecoilServer, "ms", openRecoil, "ms",
            openRecoilServer / openRecoil);
        Row(QStringLiteral("  X server in it, collision"), openCollisionServer, "ms", openCollision,
            "ms", openCollisionServer / openCollision);
    }
    delete menu;
    Drain();
    if (fullHd) {
        const Starts starts = MedianStartMs(dir + QStringLiteral("/bench-startup-menu"),
                                            dir + QStringLiteral("/bench-startup-minimal"));
        Row(QStringLiteral("start-up to menu shown vs bare Qt,") + at, starts.ms[0], "ms",
            starts.ms[1], "ms", starts.ms[0] / starts.ms[1]);
        Row(QStringLiteral("  its ratio beside the aim"), starts.ms[0] / starts.ms[1], "x",
            kStartAimRatio, "aim", starts.ms[0] / starts.ms[1] / kStartAimRatio);
        Row(QStringLiteral("  X server in a start, menu vs bare Qt"), starts.serverMs[0], "ms",
            starts.serverMs[1], "ms",
            starts.serverMs[1] > 0 ? starts.serverMs[0] / starts.serverMs[1] : 0);
    }
    return 0;
}

bool DisplayRows(const QString& program, QSize screen, const QString& display)
{
    QProcess server;
    QString name = display;
    if (name.isEmpty()) {
        // The server takes a free display number itself and tells it on its output, so no
        // other server's number is ever guessed at.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted()) {
            std::fprintf(stderr, "no Xvfb: install it with tools/install-deps xvfb\n");
            return false;
        }
        QElapsedTimer t;
        t.start();
        QByteArray number;
        while (!number.endsWith('\n') && t.elapsed() < kServerWaitMs &&
               server.state() == QProcess::Running)
            if (server.waitForReadyRead(kServerWaitMs))
                number += server.readAllStandardOutput();
        if (number.trimmed().isEmpty()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return false;
        }
        name = QStringLiteral(":%1").arg(QString::fromLatin1(number.trimmed()));
    }
    // On a server of our own, a session bus of our own too, as a desktop has: without one,
    // each program's accessibility would start a bus of its own for the display, left running
    // after the program (and the benchmark) end.
    QProcess bus;
    QString busAddress;
    if (server.state() == QProcess::Running) {
        bus.setStandardErrorFile(QProcess::nullDevice());
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        bus.waitForStarted();
        QElapsedTimer t;
        t.start();
        QByteArray address;
        while (!address.endsWith('\n') && t.elapsed() < kServerWaitMs &&
               bus.state() == QProcess::Running)
            if (bus.waitForReadyRead(kServerWaitMs))
                address += bus.readAllStandardOutput();
        busAddress = QString::fromUtf8(address.trimmed());
        if (busAddress.isEmpty())
            std::fprintf(stderr, "no session bus (dbus-daemon): the rows run without one\n");
    }
    std::fflush(stdout); // the rows follow the table printed so far
    QProcess rows;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name);
    if (server.state() == QProcess::Running) {
        // Never the desktop's bus (or its screen reader) for a server of our own.
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   busAddress.isEmpty() ? QStringLiteral("disabled:") : busAddress);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (server.state() == QProcess::Running)
        env.insert(QString::fromLatin1(kServerPidVar), QString::number(server.processId()));
    rows.setProcessEnvironment(env);
    rows.setProcessChannelMode(QProcess::ForwardedChannels);
    rows.start(program, {QStringLiteral("--display-rows")});
    rows.waitForFinished(-1);
    for (QProcess* own : {&bus, &server})
        if (own->state() != QProcess::NotRunning) {
            own->terminate();
            if (!own->waitForFinished(kServerWaitMs)) {
                own->kill();
                own->waitForFinished();
            }
        }
    return rows.exitStatus() == QProcess::NormalExit && rows.exitCode() == 0;
}

} // namespace bench
