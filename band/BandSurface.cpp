/*
 * Draws sprites by turning surface coordinates into device pixels first and painting with the
 * painter's transform switched off, so the rounding is decided here. DrawSprites paints the fixed
 * sprites into cache_ when its size differs from the back buffer's, then copies that picture on
 * each call and renders the other visible sprites over it. Both passes reach Paint through
 * DrawPattern; target_, set only while the cache is being painted, tells it which painter and
 * which way of copying to use.
 */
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
    // The picture rasterised once at the surface's scale; patterns are cut from it.
    const QImage& raster = item.Picture_().At(s);
    // Measured from the raster's real size rather than taken as s, because the raster's sides are
    // whole pixels and need not equal width times scale.
    const double kx = raster.width() / double(item.Width());
    const double ky = raster.height() / double(item.Height());
    const auto cut = [](int v, double k) { return int(std::lround(v * k)); };
    const QRect source(
        QPoint(cut(src.left(), kx), cut(src.top(), ky)),
        QPoint(cut(src.left() + src.width(), kx) - 1, cut(src.top() + src.height(), ky) - 1));
    const QPoint at(cut(x, s), cut(y, s));
    if (target_) {
        // The fixed layer: pieces stretched to meet exactly, drawn once.
        const QRect device(at, QPoint(cut(x + src.width(), s) - 1, cut(y + src.height(), s) - 1));
        // Both edges are rounded from surface coordinates, so neighbours share one: at scale 1.25
        // pieces 3 wide at x 40 and 43 cover pixels 50 to 53 and 54 to 57.
        p.drawImage(device, raster, source);
    } else {
        p.drawImage(at, raster, source); // a plain copy, the cheap path of every frame
    }
}

void BandSurface::DrawPattern(const tk::SpriteImage& image, int pattern, int x, int y)
{
    QPainter& p = target_ ? *target_ : surface_.Surface().Painter();
    if (!p.isActive())
        return;
    p.save();
    // Paint has already multiplied by the scale; a transform left on the painter would apply a
    // second time.
    p.resetTransform();
    Paint(p, image, pattern, x, y);
    p.restore();
}

void BandSurface::DrawSprites(const tk::SpriteEngine& engine,
                              const std::function<bool(const tk::Sprite&)>& fixed)
{
    const QImage& back = surface_.BackBuffer();
    // Invalidate leaves a null image of size 0 x 0, so it forces the same rebuild as a resize. A
    // fixed sprite's Visible is read only here.
    if (cache_.size() != back.size()) {
        cache_ = QImage(back.size(), QImage::Format_RGB32);
        cache_.fill(Qt::black);
        QPainter p(&cache_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        target_ = &p;
        for (tk::Sprite* s : engine.DrawOrder())
            if (fixed(*s) && s->Visible)
                s->Render(*this);
        // Cleared before p goes out of scope, or later draws would use a dead painter.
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
        if (!fixed(*s) && s->Visible)
            s->Render(*this);
}

} // namespace band
