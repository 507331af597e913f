#include "Form.h"

#include "TouchMouse.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tk {

Form::Form(QSize designSize, QWidget* parent) : QWidget(parent), design_(designSize)
{
    resize(design_);
    setMouseTracking(true);
    new TouchMouse(this);
}

Form::~Form()
{
    layerCanvas_.Release();
}

void Form::Place(QWidget* child, const QRect& designRect)
{
    const int px = child->font().pixelSize();
    auto it = std::find_if(placements_.begin(), placements_.end(),
                           [child](const Placement& p) { return p.child == child; });
    if (it != placements_.end())
        *it = {child, designRect, px > 0 ? px : it->fontPx};
    else
        placements_.push_back({child, designRect, px});
    Relayout();
}

QRect Form::DesignRect(const QWidget* child) const
{
    for (const Placement& p : placements_)
        if (p.child == child)
            return p.rect;
    return {};
}

void Form::EnterFullScreen()
{
    scaled_ = true;
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAutoFillBackground(false);
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
    showFullScreen();
    Relayout();
}

void Form::LayoutFor(QSize size)
{
    resize(size);
    Relayout();
}

void Form::Relayout()
{
    if (scaled_ && width() > 0 && height() > 0) {
        scale_ = std::min(width() / double(design_.width()), height() / double(design_.height()));
        origin_ = QPointF((width() - design_.width() * scale_) / 2,
                          (height() - design_.height() * scale_) / 2);
    } else {
        scale_ = 1;
        origin_ = {};
    }
    placements_.erase(std::remove_if(placements_.begin(), placements_.end(),
                                     [](const Placement& p) { return p.child.isNull(); }),
                      placements_.end());
    for (const Placement& p : placements_) {
        const QRectF r = ToWidget(QRectF(p.rect));
        p.child->setGeometry(
            QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                  QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1)));
        if (p.fontPx > 0 && std::abs(scale_ - 1) > 1e-9) {
            QFont f = p.child->font();
            f.setPixelSize(std::max(1, int(std::lround(p.fontPx * scale_))));
            p.child->setFont(f);
        } else if (p.fontPx > 0 && p.child->font().pixelSize() != p.fontPx) {
            QFont f = p.child->font();
            f.setPixelSize(p.fontPx);
            p.child->setFont(f);
        }
    }
    if (hasLayer_)
        Invalidate();
}

QPoint Form::ToDesign(QPointF widgetPos) const
{
    const QPointF d = (widgetPos - origin_) / scale_;
    return {int(std::floor(d.x())), int(std::floor(d.y()))};
}

QRectF Form::ToWidget(const QRectF& r) const
{
    return {origin_.x() + r.x() * scale_, origin_.y() + r.y() * scale_, r.width() * scale_,
            r.height() * scale_};
}

void Form::EnableCanvasLayer(const QColor& background)
{
    hasLayer_ = true;
    layerBackground_ = background;
    EnsureLayer();
}

void Form::EnsureLayer()
{
    const double dpr = devicePixelRatioF();
    const double s = scale_ * dpr;
    const QSize px(int(std::lround(design_.width() * s)), int(std::lround(design_.height() * s)));
    if (layer_.size() != px) {
        layerCanvas_.Release();
        layer_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
        layer_.fill(layerBackground_);
        layerCanvas_.Bind(&layer_, s);
        layerDirty_ = true;
    }
}

Canvas& Form::CanvasLayer()
{
    EnsureLayer();
    return layerCanvas_;
}

void Form::Invalidate()
{
    layerDirty_ = true;
    update();
}

void Form::RepaintLayerNow()
{
    if (!hasLayer_)
        return;
    EnsureLayer();
    if (layerDirty_) {
        layerDirty_ = false;
        FormPaint();
    }
    layerCanvas_.Release();
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (scaled_)
        p.fillRect(rect(), Qt::black);
    if (hasLayer_) {
        RepaintLayerNow();
        p.drawImage(ToWidget(QRectF(QPointF(0, 0), QSizeF(design_))), layer_);
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (hasLayer_)
        Invalidate();
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint d = ToDesign(e->position());
    FormMouseMove(e->buttons(), d.x(), d.y());
}

void Form::mousePressEvent(QMouseEvent* e)
{
    const QPoint d = ToDesign(e->position());
    FormMouseDown(e->button(), e->buttons(), d.x(), d.y());
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint d = ToDesign(e->position());
    FormMouseUp(e->button(), e->buttons(), d.x(), d.y());
}

void Form::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

namespace {

class Hook : public QObject {
public:
    Hook(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), type_(type), handler_(std::move(handler))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type_) {
            if (type_ == QEvent::MouseButtonRelease) {
                auto* me = static_cast<QMouseEvent*>(e);
                auto* w = static_cast<QWidget*>(parent());
                if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
                    return false;
            }
            handler_();
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void OnMouseMove(QWidget* w, std::function<void()> handler)
{
    w->setMouseTracking(true);
    w->installEventFilter(new Hook(w, QEvent::MouseMove, std::move(handler)));
}

void OnClick(QWidget* w, std::function<void()> handler)
{
    w->installEventFilter(new Hook(w, QEvent::MouseButtonRelease, std::move(handler)));
}

} // namespace tk
