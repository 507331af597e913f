#include "BandSurface.h"

#include "ImageList.h"

#include <QPainter>
#include <cmath>

namespace band {

void BandSurface::Paint(QPainter& p, const tk::SpriteImage& image, int pattern, int x, int y) const
{
    // Every picture of the surface comes from its image list.
    const auto& item = static_cast<const tk::ImageItem&>(image);
    const QRect src = item.PatternRect(pattern);
    if (src.isEmpty())
        return;
    const double s = surface_.BufferScale();
    const auto px = [s](int v) { return int(std::lround(v * s)); };
    const QRect device(QPoint(px(x), px(y)),
                       QPoint(px(x + item.PatternWidth()) - 1, px(y + item.PatternHeight()) - 1));
    item.Picture_().Paint(p, QRectF(device), QRectF(src));
}

void BandSurface::DrawPattern(const tk::SpriteImage& image, int pattern, int x, int y)
{
    QPainter& p = target_ ? *target_ : surface_.Surface().Painter();
    if (!p.isActive())
        return;
    p.save();
    p.resetTransform();
    Paint(p, image, pattern, x, y);
    p.restore();
}

void BandSurface::DrawSprites(const tk::SpriteEngine& engine, int staticDepth)
{
    const QImage& back = surface_.BackBuffer();
    if (cache_.size() != back.size()) {
        cache_ = QImage(back.size(), QImage::Format_RGB32);
        cache_.fill(Qt::black);
        QPainter p(&cache_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        target_ = &p;
        for (tk::Sprite* s : engine.DrawOrder())
            if (s->Z() == staticDepth && s->Visible)
                s->Render(*this);
        target_ = nullptr;
    }
    QPainter& p = surface_.Surface().Painter();
    if (!p.isActive())
        return;
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, cache_);
    p.restore();
    for (tk::Sprite* s : engine.DrawOrder())
        if (s->Z() > staticDepth && s->Visible)
            s->Render(*this);
}

} // namespace band
