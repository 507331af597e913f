#pragma once
// A picture from the resources: an SVG (rendered at whatever scale is asked) or a raster.
// Its size is in design pixels. One that cannot be found or read is null and logs a warning
// that names it.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace tk {

class Picture {
public:
    Picture() = default;
    explicit Picture(const QString& path);
    explicit Picture(const QImage& image);
    ~Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    bool IsNull() const;
    QSize Size() const { return size_; }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    const QString& Path() const { return path_; }

    // The whole picture rasterised at `scale` device pixels per design pixel; cached for the
    // last few scales asked.
    const QImage& At(double scale) const;
    // Paints the source rectangle (design pixels of the picture) into target (painter units).
    void Paint(QPainter& painter, const QRectF& target, const QRectF& source) const;
    void Paint(QPainter& painter, const QRectF& target) const;

private:
    void Load(const QString& path);
    QString path_;
    QSize size_;
    std::shared_ptr<QSvgRenderer> svg_;
    // Raster files are decoded on first use, once per program run.
    const QImage& Raster() const;
    mutable std::shared_ptr<const QImage> raster_;
    bool rasterFile_ = false;
    // A picture may be shown at a few sizes at once (a control and a sprite); keep each.
    struct Rendered {
        double scale;
        QImage image;
    };
    mutable std::vector<Rendered> cache_;
};

} // namespace tk
