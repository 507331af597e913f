#include "Platform.h"

#include "WindowHints.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace tk {

namespace {
Platform g_real;
Platform* g_current = nullptr;
} // namespace

Platform& platform()
{
    return g_current ? *g_current : g_real;
}

void SetPlatform(Platform* p)
{
    g_current = p;
}

MsgResult Platform::MessageBox(QWidget* parent, const QString& caption, const QString& text,
                               MsgButtons buttons, MsgIcon icon)
{
    QMessageBox box(icon == MsgIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    caption, text,
                    buttons == MsgButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                    : QMessageBox::Ok,
                    parent);
    return box.exec() == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

void Platform::OpenUrl(const QString& address)
{
    // Only web addresses go to the browser; anything else would be opened as a file or program.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}

QString Platform::SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                               const QString& filter, QString* chosenFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter, chosenFilter);
}

QSize Platform::ScreenSize()
{
    // Qt measures screens in scaled pixels, rounded; the pupil's screen has device pixels,
    // which only the platform layer knows exactly (799 and 800 are both 533 at 150 %).
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    if (const QPlatformScreen* native = screen->handle())
        return native->geometry().size();
    const QSizeF device = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
    return {int(std::lround(device.width())), int(std::lround(device.height()))};
}

double Platform::ScreenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

QString Platform::ProgramFolder()
{
    // The command line is answered before the application exists: ask the system then.
    if (!QCoreApplication::instance())
        return QDir::toNativeSeparators(
            QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QLatin1Char('/'));
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

QString Platform::DataFolder()
{
    return DataFolderOf(ProgramFolder(), QStringLiteral(PED_DATA_FROM_PROGRAM));
}

QString DataFolderOf(const QString& programFolder, const QString& relativeData)
{
    if (relativeData.isEmpty())
        return programFolder;
    const QDir installed(QDir(QDir::fromNativeSeparators(programFolder)).filePath(relativeData));
    if (!installed.exists())
        return programFolder;
    return QDir::toNativeSeparators(QDir::cleanPath(installed.absolutePath()) + QLatin1Char('/'));
}

MsgResult FakePlatform::MessageBox(QWidget*, const QString& caption, const QString& text,
                                   MsgButtons buttons, MsgIcon icon)
{
    boxes.push_back({caption, text, buttons, icon});
    return buttons == MsgButtons::Ok ? MsgResult::Ok : answer;
}

} // namespace tk

namespace tk {

namespace {
bool Headless()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}
} // namespace

void FixWindowDeviceSize(QWidget* window, QSize device)
{
    const double dpr = platform().ScreenScale();
    if (Headless()) {
        window->resize(ScaledSizeWithin(device, dpr));
    } else if (window->isWindow() && DeviceSizedWindows()) {
        // Held first: fixing the scaled size makes Qt write its hints, which are then replaced.
        const QSize held = PaintedSizeWithin(device, dpr);
        HoldDeviceSize(window, held);
        window->setFixedSize(ScaledSizeOf(held, dpr));
    } else {
        window->setFixedSize(ScaledSizeWithin(device, dpr));
    }
}

QSize WindowDevicePixels(const QWidget* window)
{
    const double dpr = window->devicePixelRatioF();
    const QSize scaled(int(std::lround(window->width() * dpr)),
                       int(std::lround(window->height() * dpr)));
    // Only a size the window's own rounds to (a window laid out unshown for another size
    // keeps that one).
    const auto holds = [window, dpr](QSize device) {
        return ScaledSizeOf(device, dpr) == window->size();
    };
    if (!window->isWindow())
        return scaled;
    // A full-screen window has its screen's pixels, whether the window manager has sized it
    // yet or not.
    const QScreen* screen = window->screen();
    if (window->isFullScreen() && screen && screen->handle() &&
        holds(screen->handle()->geometry().size()))
        return screen->handle()->geometry().size();
    const QWindow* handle = window->windowHandle();
    if (handle && handle->handle() && holds(handle->handle()->geometry().size()))
        return handle->handle()->geometry().size();
    return scaled;
}

namespace {
QPlatformWindow* NativeOf(const QWidget* window)
{
    QWindow* handle = window->windowHandle();
    return handle ? handle->handle() : nullptr;
}
} // namespace

QMargins FrameMarginsInDevicePixels(const QWidget* window)
{
    const QPlatformWindow* native = NativeOf(window);
    return native ? native->frameMargins() : QMargins();
}

QPoint FramePositionInDevicePixels(const QWidget* window)
{
    const QPlatformWindow* native = NativeOf(window);
    if (!native) {
        const double dpr = window->devicePixelRatioF();
        const QPoint p = window->frameGeometry().topLeft();
        return {int(std::lround(p.x() * dpr)), int(std::lround(p.y() * dpr))};
    }
    const QMargins m = native->frameMargins();
    return native->geometry().topLeft() - QPoint(m.left(), m.top());
}

bool MoveFrameToDevicePixel(QWidget* window, QPoint device)
{
    QPlatformWindow* native = NativeOf(window);
    if (Headless() || !native || !window->isVisible())
        return false;
    // The platform's geometry is the window's own, inside the frame: known only once the
    // window manager has framed the window.
    const QMargins m = native->frameMargins();
    if (m.isNull())
        return false;
    const double dpr = window->devicePixelRatioF();
    const QSize held = HeldDeviceSize(window);
    const QRect g(device + QPoint(m.left(), m.top()),
                  held.isValid()
                      ? held
                      : QSize(qRound(window->width() * dpr), qRound(window->height() * dpr)));
    qt_window_private(window->windowHandle())->positionPolicy =
        QWindowPrivate::WindowFrameExclusive;
    native->setGeometry(g);
    return true;
}

QSize ScaledSizeWithin(QSize device, double dpr)
{
    // Qt gives a window of n scaled pixels qRound(n * dpr) device pixels, and asks the window
    // manager for sizes in steps of qRound(dpr) device pixels from none (its size increment of
    // one scaled pixel); a window manager that keeps to the steps takes any other size down.
    const int step = std::abs(dpr - 1) < 1e-9 ? 1 : std::max(1, qRound(dpr));
    const auto within = [dpr, step](int px) {
        int n = int(std::floor((px + 0.5) / dpr));
        while (n > 0 && (qRound(n * dpr) > px || qRound(n * dpr) % step != 0))
            --n;
        return n;
    };
    return {within(device.width()), within(device.height())};
}

void BringToFront(QWidget* window)
{
    if (Headless())
        return;
    window->raise();
    window->activateWindow();
}

} // namespace tk
