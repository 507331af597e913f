#pragma once
// Image list: named pictures cut into equal patterns, left to right, then top to bottom.

#include "Picture.h"
#include "SpriteEngine.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class QPainter;

namespace tk {

class ImageItem : public SpriteImage {
public:
    // Pattern size 0 x 0 makes the whole picture one pattern.
    ImageItem(QString name, Picture picture, int patternWidth, int patternHeight, bool transparent);

    const QString& Name() const { return name_; }
    const Picture& Picture_() const { return picture_; }
    bool Transparent() const { return transparent_; }
    int PatternWidth() const override { return pw_; }
    int PatternHeight() const override { return ph_; }
    int PatternCount() const override;
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    // Source rectangle of pattern k in picture pixels; empty when k is outside.
    QRect PatternRect(int k) const;
    // Pattern k's pixels in the picture rasterised as `raster` (at any scale), as patterns are
    // cut from it to be drawn at their own size; empty when there is no such pattern.
    QRect PatternIn(const QImage& raster, int k) const;
    // Draws pattern k with its top-left at (x, y) in painter units. Under a scaling painter
    // the pattern is snapped to whole device pixels, so tiles meet without seams.
    void Draw(QPainter& painter, int k, int x, int y) const;

private:
    QString name_;
    Picture picture_;
    int pw_, ph_;
    bool transparent_;
    // Patterns fitted a pixel wider or narrower than rasterised, made once for each size, so
    // that drawing one is a plain copy whatever part of it is painted.
    const QImage& Fitted(const QImage& raster, const QRect& from, QSize size,
                         QPainter::RenderHints hints) const;
    mutable qint64 fittedFrom_ = 0; // the raster they were made from

    mutable std::map<std::tuple<int, int, int, int, int, int, int>, QImage> fitted_;
};

class ImageList {
public:
    ImageItem& Add(const QString& name, const QString& path, int patternWidth = 0,
                   int patternHeight = 0, bool transparent = false);
    ImageItem& Add(const QString& name, const Picture& picture, int patternWidth = 0,
                   int patternHeight = 0, bool transparent = false);
    int Count() const { return int(items_.size()); }
    ImageItem* Items(int index) const;
    // Letter case ignored; nullptr, with a warning, when absent.
    ImageItem* Find(const QString& name) const;
    int IndexOf(const QString& name) const;

private:
    std::vector<std::unique_ptr<ImageItem>> items_;
};

} // namespace tk
