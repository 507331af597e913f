#include "DXDraw.h"

#include "ImageList.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tk {

DXDraw::DXDraw(QSize surfaceSize, QWidget* parent) : QWidget(parent), surface_(surfaceSize)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(surface_);
}

DXDraw::~DXDraw()
{
    canvas_.Release();
}

void DXDraw::Allocate(double scale)
{
    if (scale <= 0)
        scale = 1;
    const QSize px(int(std::lround(surface_.width() * scale)),
                   int(std::lround(surface_.height() * scale)));
    if (px == back_.size() && std::abs(scale - bufferScale_) < 1e-9)
        return;
    canvas_.Release();
    bufferScale_ = scale;
    back_ = QImage(px, QImage::Format_RGB32);
    back_.fill(Qt::black);
    front_ = back_.copy();
    canvas_.Bind(&back_, bufferScale_);
}

void DXDraw::Initialize()
{
    if (back_.isNull())
        Allocate(width() > 0 ? width() * devicePixelRatioF() / surface_.width() : 1);
    initialized_ = true;
    if (OnInitialize)
        OnInitialize();
}

void DXDraw::Finalize()
{
    if (!initialized_)
        return;
    initialized_ = false;
    canvas_.Release();
    if (OnFinalize)
        OnFinalize();
}

void DXDraw::DrawPattern(const SpriteImage& image, int pattern, int x, int y)
{
    // Every image of a surface comes from an image list.
    canvas_.DrawPattern(static_cast<const ImageItem&>(image), pattern, x, y);
}

void DXDraw::DrawTiled(const SpriteImage& image, int pattern, int x, int y)
{
    TileCache& c = tiles_;
    if (c.image != &image || c.pattern != pattern || c.x != x || c.y != y ||
        c.scale != bufferScale_ || c.composed.size() != back_.size()) {
        c = {&image, pattern,      x,
             y,      bufferScale_, QImage(back_.size(), QImage::Format_ARGB32_Premultiplied)};
        c.composed.fill(Qt::transparent);
        QImage* target = canvas_.Target();
        canvas_.Bind(&c.composed, bufferScale_);
        SpriteCanvas::DrawTiled(image, pattern, x, y);
        canvas_.Bind(target, bufferScale_);
        bool opaque = true;
        for (int row = 0; row < c.composed.height() && opaque; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(c.composed.constScanLine(row));
            for (int col = 0; col < c.composed.width(); ++col)
                if (qAlpha(line[col]) != 255) {
                    opaque = false;
                    break;
                }
        }
        if (opaque)
            c.composed = c.composed.convertToFormat(QImage::Format_RGB32);
    }
    QPainter& p = canvas_.Painter();
    if (!p.isActive())
        return;
    const QTransform t = p.worldTransform();
    p.setWorldTransform(QTransform());
    p.drawImage(QPoint(0, 0), c.composed);
    p.setWorldTransform(t);
}

void DXDraw::Fill(const QColor& colour)
{
    canvas_.Release();
    back_.fill(colour);
}

void DXDraw::Flip()
{
    canvas_.Release();
    // A real flip: the buffers change places; the new back buffer holds the frame before last.
    std::swap(front_, back_);
    if (back_.size() != front_.size() || back_.isNull())
        back_ = QImage(front_.size(), QImage::Format_RGB32);
    canvas_.Bind(&back_, bufferScale_);
    update();
}

QColor DXDraw::Pixel(int x, int y) const
{
    // The last flipped frame.
    const int px = int((x + 0.5) * bufferScale_);
    const int py = int((y + 0.5) * bufferScale_);
    if (!front_.valid(px, py))
        return {};
    return front_.pixelColor(px, py);
}

void DXDraw::SetBufferScale(double scale)
{
    fixedScale_ = true;
    Allocate(scale);
}

void DXDraw::SetHandCursor(bool hand)
{
    if (hand == hand_)
        return;
    hand_ = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DXDraw::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), front_);
}

void DXDraw::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!fixedScale_ && width() > 0)
        Allocate(width() * devicePixelRatioF() / surface_.width());
}

QPoint DXDraw::ToSurface(QPointF pos) const
{
    const double k = width() > 0 ? surface_.width() / double(width()) : 1;
    return {int(std::floor(pos.x() * k)), int(std::floor(pos.y() * k))};
}

void DXDraw::mousePressEvent(QMouseEvent* e)
{
    const QPoint s = ToSurface(e->position());
    if (OnMouseDown)
        OnMouseDown(e->button(), e->buttons(), s.x(), s.y());
}

void DXDraw::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint s = ToSurface(e->position());
    if (OnMouseMove)
        OnMouseMove(Qt::NoButton, e->buttons(), s.x(), s.y());
}

void DXDraw::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint s = ToSurface(e->position());
    if (OnMouseUp)
        OnMouseUp(e->button(), e->buttons(), s.x(), s.y());
}

} // namespace tk
