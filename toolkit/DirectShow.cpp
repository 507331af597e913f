#include "DirectShow.h"

#include "WindowHints.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tk {

namespace {

bool g_enabled = true;
constexpr int kBytesPerPixel = 4;
// Small changes only (a flame's picture, a drop, a blot, at up to 4K): for larger ones Qt's
// shared image serves the server better (it reads it in place, where pixels sent over the
// connection are copied twice), and a run keeps the pace it has always had.
constexpr qint64 kMostPixels = 32 * 1024;

qint64 Pixels(const QRegion& area)
{
    qint64 n = 0;
    for (const QRect& r : area)
        n += qint64(r.width()) * r.height();
    return n;
}

bool ThirtyTwoBit(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// The widgets lying over `widget` (its own children, the siblings above it and above each of its
// ancestors) that reach into `reach` (device pixels of the window): the device pixels they paint.
std::vector<QRect> CoveredOver(const QWidget* widget, double dpr, const QRect& reach)
{
    const QWidget* window = widget->window();
    // The reach in the window's own pixels, wide enough to meet every widget whose device pixels
    // meet it: most widgets are told apart from it by their geometry alone, in whole numbers.
    const int margin = int(std::ceil(1 / std::min(dpr, 1.0))) + 1;
    const QRect near = QRectF(QPointF(reach.topLeft()) / dpr, QSizeF(reach.size()) / dpr)
                           .toAlignedRect()
                           .adjusted(-margin, -margin, margin, margin);
    std::vector<QRect> covered;
    // `offset`: where the parent of `o` lies in the window.
    const auto add = [&](const QObject* o, QPoint offset) {
        if (!o->isWidgetType())
            return;
        const auto* w = static_cast<const QWidget*>(o);
        if (w->isWindow() || !w->isVisible() || !w->geometry().translated(offset).intersects(near))
            return;
        const auto inWindow = [&](const QRect& own) {
            const QRectF r(offset + w->pos() + own.topLeft(), own.size());
            return QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect();
        };
        if (!inWindow(w->rect()).intersects(reach))
            return;
        const auto* part = dynamic_cast<const PaintsPart*>(w);
        const QRect device = part ? inWindow(part->PaintedPart()) : inWindow(w->rect());
        if (device.intersects(reach))
            covered.push_back(device);
    };
    const QPoint own = widget->mapTo(window, QPoint());
    for (const QObject* child : widget->children())
        add(child, own);
    for (const QWidget* w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QPoint at = parent->mapTo(window, QPoint());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i)
            add(siblings[i], at);
    }
    return covered;
}

} // namespace

DirectShow::~DirectShow()
{
    if (xcb_connection_t* c = gc_ ? X11Connection() : nullptr)
        xcb_free_gc(c, gc_);
}

void DirectShow::SetEnabled(bool enabled)
{
    g_enabled = enabled;
}

bool DirectShow::Enabled()
{
    return g_enabled;
}

bool DirectShow::Prepare(xcb_connection_t* c, std::uint32_t id)
{
    if (id == window_)
        return depth_ != 0;
    if (gc_)
        xcb_free_gc(c, gc_);
    window_ = id;
    gc_ = 0;
    depth_ = 0;
    // Once per window: its depth, and that the server keeps such pixels in 32 bits, low byte first.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return false;
    const std::uint8_t depth = geometry->depth;
    std::free(geometry);
    const xcb_setup_t* setup = xcb_get_setup(c);
    bool thirtyTwo = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth)
            thirtyTwo = it.data->bits_per_pixel == 32;
    if ((depth != 24 && depth != 32) || !thirtyTwo ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    // Red in the third byte, as the frames have it (a server with red and blue the other way
    // round gets Qt's own swapped copy).
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!attributes)
        return false;
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    bool rgb = false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    rgb = v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                          v.data->blue_mask == 0xff;
    if (!rgb)
        return false;
    gc_ = xcb_generate_id(c);
    const std::uint32_t noExposures[] = {0};
    xcb_create_gc(c, gc_, id, XCB_GC_GRAPHICS_EXPOSURES, noExposures);
    depth_ = depth;
    return true;
}

void DirectShow::Put(xcb_connection_t* c, const QImage& store, const QRect& rect)
{
    const std::size_t stride = std::size_t(rect.width()) * kBytesPerPixel;
    const std::size_t most =
        std::size_t(xcb_get_maximum_request_length(c)) * 4 - sizeof(xcb_put_image_request_t);
    const int rowsPerPut = int(std::max<std::size_t>(1, most / stride));
    for (int top = rect.top(); top <= rect.bottom(); top += rowsPerPut) {
        const int rows = std::min(rowsPerPut, rect.bottom() + 1 - top);
        rows_.resize(stride * std::size_t(rows));
        for (int y = 0; y < rows; ++y)
            std::memcpy(rows_.data() + stride * std::size_t(y),
                        store.constScanLine(top + y) + rect.left() * kBytesPerPixel, stride);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, std::uint16_t(rect.width()),
                      std::uint16_t(rows), std::int16_t(rect.left()), std::int16_t(top), 0, depth_,
                      std::uint32_t(rows_.size()), rows_.data());
    }
}

QRegion DirectShow::Show(QWidget* widget, const QImage& frame, QPoint at, const QRegion& area)
{
    if (!g_enabled || area.isEmpty() || !widget->isVisible() || !widget->updatesEnabled() ||
        !ThirtyTwoBit(frame.format()) || Pixels(area) > kMostPixels)
        return area;
    xcb_connection_t* c = X11Connection();
    if (!c)
        return area;
    QWidget* window = widget->window();
    const QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store && store->handle() ? store->handle()->paintDevice() : nullptr;
    if (!handle || !handle->handle() || !handle->isExposed() || !device ||
        device->devType() != QInternal::Image)
        return area;
    auto* image = static_cast<QImage*>(device);
    if (!ThirtyTwoBit(image->format()) || !Prepare(c, std::uint32_t(handle->winId())))
        return area;
    const std::vector<QRect> covered =
        CoveredOver(widget, window->devicePixelRatioF(), area.boundingRect().translated(at));
    QRegion left;
    for (const QRect& r : area) {
        const QRect onWindow = r.translated(at);
        if (!frame.rect().contains(r) || !image->rect().contains(onWindow)) {
            left += r;
            continue;
        }
        QRegion free(onWindow);
        for (const QRect& c : covered)
            if (c.intersects(onWindow))
                free -= c;
        if (free != QRegion(onWindow))
            left += (QRegion(onWindow) - free).translated(-at);
        for (const QRect& part : free) {
            const QRect from = part.translated(-at);
            const std::size_t bytes = std::size_t(part.width()) * kBytesPerPixel;
            // Written in place: a detached copy would no longer be the memory the server reads.
            for (int y = 0; y < part.height(); ++y)
                std::memcpy(const_cast<uchar*>(image->constScanLine(part.top() + y)) +
                                part.left() * kBytesPerPixel,
                            frame.constScanLine(from.top() + y) + from.left() * kBytesPerPixel,
                            bytes);
            Put(c, *image, part);
        }
    }
    xcb_flush(c);
    return left;
}

} // namespace tk
