#include "WindowHints.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {
// ICCCM 4.1.2.3: the words of WM_NORMAL_HINTS and the flags that say which hold.
enum Word { kFlags, kX, kY, kWidth, kHeight, kMinW, kMinH, kMaxW, kMaxH, kIncW, kIncH };
constexpr std::uint32_t kUserSize = 1u << 1;
constexpr std::uint32_t kProgramSize = 1u << 3;
constexpr std::uint32_t kMinSize = 1u << 4;
constexpr std::uint32_t kMaxSize = 1u << 5;
constexpr std::uint32_t kResizeInc = 1u << 6;

constexpr const char* kHeldProperty = "_tk_held_device_size";
} // namespace

std::optional<SizeHintWords> HintsHolding(const SizeHintWords& hints, QSize device)
{
    const auto w = std::uint32_t(std::max(1, device.width()));
    const auto h = std::uint32_t(std::max(1, device.height()));
    const std::uint32_t f = hints[kFlags];
    const bool fixed = (f & kMinSize) && (f & kMaxSize) && hints[kMinW] == w && hints[kMinH] == h &&
                       hints[kMaxW] == w && hints[kMaxH] == h;
    // No steps given means steps of one.
    const bool single = !(f & kResizeInc) || (hints[kIncW] == 1 && hints[kIncH] == 1);
    if (fixed && single)
        return std::nullopt;
    SizeHintWords out = hints;
    out[kFlags] = f | kMinSize | kMaxSize | kResizeInc;
    out[kMinW] = out[kMaxW] = w;
    out[kMinH] = out[kMaxH] = h;
    out[kIncW] = out[kIncH] = 1;
    if (f & (kUserSize | kProgramSize)) {
        out[kWidth] = w;
        out[kHeight] = h;
    }
    return out;
}

QSize ScaledSizeOf(QSize device, double dpr)
{
    return {int(std::lround(device.width() / dpr)), int(std::lround(device.height() / dpr))};
}

QSize PaintedSizeWithin(QSize device, double dpr)
{
    const auto painted = [dpr](int px) {
        while (px > 1 && std::lround(std::lround(px / dpr) * dpr) < px)
            --px;
        return px;
    };
    return {painted(device.width()), painted(device.height())};
}

xcb_connection_t* X11Connection()
{
    // Asked for at every frame shown straight on a window: looked up once per application
    // (a QPointer, so that an application made after one has gone looks it up anew).
    static QPointer<QGuiApplication> app;
    static xcb_connection_t* connection = nullptr;
    if (app != qGuiApp) {
        app = qGuiApp;
        const auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        connection = x11 ? x11->connection() : nullptr;
    }
    return qGuiApp ? connection : nullptr;
}

void FlushX11()
{
    if (xcb_connection_t* c = X11Connection())
        xcb_flush(c);
}

namespace {

// Replaces the window's hints by ones holding its device size (when they do not already) and
// asks for that size: a window manager that kept it to Qt's hints may have changed it.
void Reassert(QWidget* window)
{
    xcb_connection_t* c = X11Connection();
    const QSize device = HeldDeviceSize(window);
    const QWindow* handle = window->windowHandle();
    if (!c || !device.isValid() || !handle || !handle->handle())
        return;
    const auto id = xcb_window_t(handle->winId());
    SizeHintWords words{};
    const xcb_get_property_cookie_t asked = xcb_get_property(
        c, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, words.size());
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, asked, nullptr)) {
        if (reply->format == 32) {
            const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            const int n = std::min<int>(xcb_get_property_value_length(reply) / 4, words.size());
            std::copy(value, value + n, words.begin());
        }
        std::free(reply);
    }
    const std::optional<SizeHintWords> held = HintsHolding(words, device);
    if (!held)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, held->size(), held->data());
    const std::uint32_t size[] = {std::uint32_t(device.width()), std::uint32_t(device.height())};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(c);
}

// Qt writes its hints on showing a window, on every change of its geometry or of its minimum
// and maximum: each write comes back as a property change, after which ours go in again.
class HintsWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != XCB_ATOM_WM_NORMAL_HINTS || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == change->window && HeldDeviceSize(w).isValid())
                Reassert(w);
        return false;
    }
};

} // namespace

bool DeviceSizedWindows()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && X11Connection();
}

void HoldDeviceSize(QWidget* window, QSize device)
{
    static HintsWatch watch;
    static QPointer<QCoreApplication> watched;
    if (watched != QCoreApplication::instance()) {
        watched = QCoreApplication::instance();
        watched->installNativeEventFilter(&watch);
    }
    window->setProperty(kHeldProperty, device);
    Reassert(window);
}

QSize HeldDeviceSize(const QWidget* window)
{
    return window->property(kHeldProperty).toSize();
}

} // namespace tk
