#include "Canvas.h"

#include "ImageList.h"
#include "Picture.h"

#include <QFontMetrics>
#include <cmath>

namespace tk {

Canvas::~Canvas()
{
    Release();
}

void Canvas::Bind(QImage* target, double scale)
{
    Release();
    target_ = target;
    scale_ = scale > 0 ? scale : 1;
}

QPainter& Canvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (target_ && !target_->isNull()) {
            painter_->begin(target_);
            painter_->setRenderHint(QPainter::Antialiasing, scale_ > 1.01);
            painter_->setRenderHint(QPainter::SmoothPixmapTransform);
            painter_->setRenderHint(QPainter::TextAntialiasing);
            painter_->scale(scale_, scale_);
            if (clipped_)
                painter_->setClipRect(clip_);
        }
    }
    return *painter_;
}

void Canvas::Release()
{
    if (painter_) {
        if (painter_->isActive())
            painter_->end();
        painter_.reset();
    }
}

void Canvas::FillRect(const QRect& r)
{
    FillRect(r, BrushColor);
}

void Canvas::FillRect(const QRect& r, const QColor& colour)
{
    QPainter& p = Painter();
    if (p.isActive())
        p.fillRect(r, colour);
}

void Canvas::LineTo(int x, int y)
{
    QPainter& p = Painter();
    if (p.isActive()) {
        QPen pen(PenColor);
        pen.setWidth(PenWidth);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // Pixel centres, so a 1 px line covers exactly one row or column of design pixels.
        const double off = PenWidth % 2 ? 0.5 : 0.0;
        p.drawLine(QPointF(pen_.x() + off, pen_.y() + off), QPointF(x + off, y + off));
    }
    pen_ = {x, y};
}

const QStaticText& Canvas::Laid(const QString& text)
{
    constexpr int kMaxLaidTexts = 512;
    if (laid_.size() > kMaxLaidTexts)
        laid_.clear();
    const QString key = Font.key() + QChar(0x1f) + text;
    auto it = laid_.find(key);
    if (it == laid_.end()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), Font);
        it = laid_.insert(key, st);
    }
    return *it;
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    QPainter& p = Painter();
    if (!p.isActive())
        return;
    p.setFont(Font);
    const QStaticText& st = Laid(text);
    const QFontMetrics fm(Font);
    const QRect box(x, y, int(std::ceil(st.size().width())), fm.height());
    if (!BrushClear)
        p.fillRect(box, BrushColor);
    p.setPen(FontColor);
    p.drawStaticText(QPointF(x, y), st);
    pen_ = {x + box.width(), y};
}

int Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(Font).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString&) const
{
    return QFontMetrics(Font).height();
}

void Canvas::Draw(int x, int y, const Picture& picture)
{
    StretchDraw(QRect(QPoint(x, y), picture.Size()), picture);
}

void Canvas::StretchDraw(const QRect& target, const Picture& picture)
{
    QPainter& p = Painter();
    if (p.isActive())
        picture.Paint(p, QRectF(target));
}

void Canvas::CopyRect(const QRect& target, const Picture& picture, const QRect& source)
{
    QPainter& p = Painter();
    if (p.isActive())
        picture.Paint(p, QRectF(target), QRectF(source));
}

void Canvas::CopyRect(const QRect& target, const Canvas& source, const QRect& sourceRect)
{
    QPainter& p = Painter();
    if (!p.isActive() || !source.target_)
        return;
    const double s = source.scale_;
    const QRectF src(sourceRect.x() * s, sourceRect.y() * s, sourceRect.width() * s,
                     sourceRect.height() * s);
    p.drawImage(QRectF(target), *source.target_, src);
}

void Canvas::DrawPattern(const ImageItem& item, int pattern, int x, int y)
{
    QPainter& p = Painter();
    if (p.isActive())
        item.Draw(p, pattern, x, y);
}

void Canvas::SetClipRect(const QRect& r)
{
    clip_ = r;
    clipped_ = true;
    if (painter_ && painter_->isActive())
        painter_->setClipRect(r);
}

void Canvas::ClearClip()
{
    clipped_ = false;
    if (painter_ && painter_->isActive())
        painter_->setClipping(false);
}

} // namespace tk
