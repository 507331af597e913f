#include "Picture.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace tk {

namespace {
// A picture the program names but cannot show is a fault of the build: say which one.
void WarnUnreadable(const QString& path, const QString& why = {})
{
    if (!QFile::exists(path))
        qWarning("Picture \"%s\" not found", qUtf8Printable(path));
    else if (why.isEmpty())
        qWarning("Picture \"%s\" cannot be read", qUtf8Printable(path));
    else
        qWarning("Picture \"%s\" cannot be read: %s", qUtf8Printable(path), qUtf8Printable(why));
}
} // namespace

Picture::Picture(const QString& path)
{
    Load(path);
}

Picture::Picture(const QImage& image)
    : size_(image.size()), raster_(std::make_shared<const QImage>(image))
{
}

Picture::~Picture() = default;

Picture::Picture(const Picture& other) = default;

Picture& Picture::operator=(const Picture& other) = default;

void Picture::Load(const QString& path)
{
    path_ = path;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // Parsed once per program run: windows that open again reuse their pictures.
        static QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
        auto& svg = parsed[path];
        if (!svg)
            svg = std::make_shared<QSvgRenderer>(path);
        if (svg->isValid()) {
            svg_ = svg;
            size_ = svg_->defaultSize();
        } else {
            WarnUnreadable(path);
        }
        return;
    }
    // Only the header now: the pixels are read when the picture is first shown.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid()) {
        size_ = size;
        rasterFile_ = true;
    } else {
        WarnUnreadable(path, reader.errorString());
    }
}

bool Picture::IsNull() const
{
    return !svg_ && !rasterFile_ && (!raster_ || raster_->isNull());
}

const QImage& Picture::Raster() const
{
    if (!raster_) {
        static QHash<QString, std::shared_ptr<const QImage>> decoded;
        auto& image = decoded[path_];
        if (!image) {
            QImageReader reader(path_);
            image = std::make_shared<const QImage>(reader.read());
            if (image->isNull())
                WarnUnreadable(path_, reader.errorString());
        }
        raster_ = image;
    }
    return *raster_;
}

const QImage& Picture::At(double scale) const
{
    constexpr std::size_t kScalesKept = 4;
    if (scale <= 0)
        scale = 1;
    for (std::size_t i = 0; i < cache_.size(); ++i)
        if (std::abs(cache_[i].scale - scale) < 1e-9) {
            if (i > 0)
                std::swap(cache_[i], cache_[0]); // most recent first
            return cache_[0].image;
        }
    const QSize px(std::max(1, int(std::lround(size_.width() * scale))),
                   std::max(1, int(std::lround(size_.height() * scale))));
    QImage out;
    if (svg_) {
        out = QImage(px, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg_->render(&p, QRectF(0, 0, px.width(), px.height()));
        p.end();
        // An opaque picture is blitted, not blended.
        bool opaque = true;
        for (int y = 0; y < out.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
            for (int x = 0; x < out.width(); ++x)
                if (qAlpha(line[x]) != 255) {
                    opaque = false;
                    break;
                }
        }
        if (opaque)
            out = out.convertToFormat(QImage::Format_RGB32);
    } else {
        const QImage& raster = Raster();
        out = raster.convertToFormat(raster.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        if (std::abs(scale - 1.0) > 1e-9 && !out.isNull())
            out = out.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (cache_.size() >= kScalesKept)
        cache_.pop_back();
    cache_.insert(cache_.begin(), {scale, std::move(out)});
    return cache_[0].image;
}

void Picture::Paint(QPainter& painter, const QRectF& target, const QRectF& source) const
{
    if (IsNull() || size_.isEmpty() || source.isEmpty())
        return;
    // Rasterise at the device scale of the target so that nothing is resampled twice.
    const QTransform t = painter.worldTransform();
    const double sx = std::hypot(t.m11(), t.m12()) * target.width() / source.width();
    const double sy = std::hypot(t.m21(), t.m22()) * target.height() / source.height();
    const double scale = std::max(sx, sy);
    const QImage& img = At(scale);
    const double kx = img.width() / double(size_.width());
    const double ky = img.height() / double(size_.height());
    const QRectF src(source.x() * kx, source.y() * ky, source.width() * kx, source.height() * ky);
    if (t.type() <= QTransform::TxScale) {
        // Fast path: snap both rectangles to whole device pixels and blit without a transform.
        auto snap = [](const QRectF& r) {
            const int l = int(std::lround(r.left())), tp = int(std::lround(r.top()));
            return QRect(l, tp, int(std::lround(r.right())) - l, int(std::lround(r.bottom())) - tp);
        };
        const QRect dev = snap(t.mapRect(target));
        const QRect from = snap(src);
        if (dev.size() == from.size()) {
            painter.setWorldTransform(QTransform());
            painter.drawImage(dev.topLeft(), img, from);
            painter.setWorldTransform(t);
            return;
        }
    }
    painter.drawImage(target, img, src);
}

void Picture::Paint(QPainter& painter, const QRectF& target) const
{
    Paint(painter, target, QRectF(QPointF(0, 0), QSizeF(size_)));
}

} // namespace tk
