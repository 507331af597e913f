/*
 * Cuts pictures into equal patterns numbered row by row, paints one pattern at a time, and keeps
 * such pictures in a list searched by index or name. A draw turns the pattern number into a
 * rectangle of picture pixels, then into the matching pixels of a raster made for the painter's
 * scale, then into whole device pixels. Where those last two differ in size, the pattern is
 * resized once and kept; const draws change that cache without a lock, so one item must not be
 * drawn on two threads at once.
 */
#include "ImageList.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tk {

ImageItem::ImageItem(QString name, Picture picture, int patternWidth, int patternHeight,
                     bool transparent)
    : name_(std::move(name)), picture_(std::move(picture)), pw_(patternWidth), ph_(patternHeight),
      transparent_(transparent)
{
    if (pw_ <= 0 || ph_ <= 0) {
        pw_ = picture_.Width();
        ph_ = picture_.Height();
    }
    // Needs the final pattern size: an SVG sheet is then rendered with its cells starting on the
    // whole pixels where PatternIn cuts them.
    picture_.SetCells(QSize(pw_, ph_));
}

int ImageItem::PatternCount() const
{
    if (pw_ <= 0 || ph_ <= 0)
        return 0;
    // A partial column or row at the edge is dropped: 100 x 40 in patterns of 32 x 32 gives 3 * 1
    // = 3.
    return (picture_.Width() / pw_) * (picture_.Height() / ph_);
}

QRect ImageItem::PatternRect(int k) const
{
    if (k < 0 || k >= PatternCount())
        return {};
    const int columns = picture_.Width() / pw_;
    return {(k % columns) * pw_, (k / columns) * ph_, pw_, ph_};
}

QRect ImageItem::PatternIn(const QImage& raster, int k) const
{
    const QRect src = PatternRect(k);
    if (src.isEmpty() || raster.isNull())
        return {};
    // Edges are rounded, not widths: a sheet 96 wide in patterns of 32, rasterised 106 wide, is
    // cut into widths of 35, 36 and 35.
    return CutOf(src, raster.width() / double(Width()), raster.height() / double(Height()));
}

void ImageItem::Draw(QPainter& painter, int k, int x, int y) const
{
    const QRect src = PatternRect(k);
    if (src.isEmpty())
        return;
    const QTransform t = DevicePixels::Of(painter);
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0) {
        picture_.Paint(painter, QRectF(x, y, pw_, ph_), QRectF(src));
        return;
    }
    // A pattern covers whole device pixels, from the rounded device position of its left and
    // top edges to that of its right and bottom ones: patterns laid side by side meet without
    // a seam or an overlap whatever the scale, and no edge is blended with what lies beneath.
    const QImage& raster = picture_.At(std::max(t.m11(), t.m22()));
    const QRect from = PatternIn(raster, k);
    const auto round = [](double v) { return int(std::lround(v)); };
    // QRect's corners are inclusive, hence the - 1. At scale 1.25 a pattern 10 wide at 0 covers
    // pixels 0 to 12, and its neighbour starts at 13.
    const QRect to(
        QPoint(round(t.dx() + x * t.m11()), round(t.dy() + y * t.m22())),
        QPoint(round(t.dx() + (x + pw_) * t.m11()) - 1, round(t.dy() + (y + ph_) * t.m22()) - 1));
    if (to.isEmpty() || from.isEmpty())
        return;
    // Read before DevicePixels turns smoothing off, since Fitted resizes with the caller's hints.
    const QPainter::RenderHints hints = painter.renderHints();
    DevicePixels device(painter);
    if (to.size() == from.size())
        painter.drawImage(to.topLeft(), raster, from); // a plain copy
    else                                               // a pixel wider or narrower, spread evenly
        painter.drawImage(to.topLeft(), Fitted(raster, from, to.size(), hints));
}

const QImage& ImageItem::Fitted(const QImage& raster, const QRect& from, QSize size,
                                QPainter::RenderHints hints) const
{
    if (fittedFrom_ != raster.cacheKey()) { // another scale: the old sizes are not drawn
        fitted_.clear();
        fittedFrom_ = raster.cacheKey();
    }
    constexpr auto kHints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
    // A size not met before inserts a null image, filled below. The hints belong to the key
    // because they change the resized pixels.
    QImage& fitted = fitted_[{from.x(), from.y(), from.width(), from.height(), size.width(),
                              size.height(), int(hints & kHints)}];
    if (fitted.isNull()) {
        // Spread into a picture of its own exactly as onto the frame.
        fitted = QImage(size, QImage::Format_ARGB32_Premultiplied);
        fitted.fill(Qt::transparent);
        QPainter p(&fitted);
        p.setRenderHints(hints & kHints);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRect(QPoint(0, 0), size), raster, from);
    }
    return fitted;
}

ImageItem& ImageList::Add(const QString& name, const QString& path, int patternWidth,
                          int patternHeight, bool transparent)
{
    return Add(name, Picture(path), patternWidth, patternHeight, transparent);
}

ImageItem& ImageList::Add(const QString& name, const Picture& picture, int patternWidth,
                          int patternHeight, bool transparent)
{
    items_.push_back(
        std::make_unique<ImageItem>(name, picture, patternWidth, patternHeight, transparent));
    // Items are held by pointer, so this reference outlives the vector's growth.
    return *items_.back();
}

ImageItem* ImageList::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[index].get();
}

ImageItem* ImageList::Find(const QString& name) const
{
    const int i = IndexOf(name);
    if (i < 0) {
        qWarning("Image list has no picture named \"%s\"", qUtf8Printable(name));
        return nullptr;
    }
    return items_[i].get();
}

int ImageList::IndexOf(const QString& name) const
{
    // With duplicate names the earliest added wins.
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace tk
