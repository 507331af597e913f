#include "Picture.h"

#include "Language.h"
#include "PictureWords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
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
// Counts the changes of the program's translations: Qt tells the application object of each
// translator installed or removed.
int g_translations = 0;

class TranslationsWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++g_translations;
        return false;
    }
};

// 0 for Polish, drawn from the sources; otherwise the language and the translations' count.
int CurrentWords()
{
    static QPointer<QObject> watch;
    if (!watch && QCoreApplication::instance()) {
        watch = new TranslationsWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    const Language language = CurrentLanguage();
    if (language == Language::Polish)
        return 0;
    return g_translations * 4 + int(language);
}

// Parsed once per program run and language: windows that open again reuse their pictures.
std::shared_ptr<QSvgRenderer> PolishSvg(const QString& path)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
    auto& svg = parsed[path];
    if (!svg) {
        // Drawn from the source itself, unless it asks for words drawn as outlines.
        QFile file(path);
        const QByteArray source = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QByteArray drawn = TranslatedSvg(source, {});
        svg = drawn == source ? std::make_shared<QSvgRenderer>(path)
                              : std::make_shared<QSvgRenderer>(drawn);
    }
    return svg->isValid() ? svg : nullptr;
}

std::shared_ptr<QSvgRenderer> SvgInWords(const QString& path, int words)
{
    if (words == 0)
        return PolishSvg(path);
    static QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
    static int parsedIn = 0;
    if (parsedIn != words) {
        parsed.clear();
        parsedIn = words;
    }
    auto& svg = parsed[path];
    if (!svg) {
        QFile file(path);
        const QByteArray source = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QByteArray translated = TranslatedSvg(source, TranslatePictureWords);
        if (translated == source) // no words, or none translated: the Polish picture
            svg = PolishSvg(path);
        else
            svg = std::make_shared<QSvgRenderer>(translated);
        if (!svg || !svg->isValid()) {
            qWarning("Picture \"%s\" cannot be drawn in its translated words",
                     qUtf8Printable(path));
            svg = PolishSvg(path);
        }
    }
    return svg;
}

// "name_uk.png" for "name.png" in Ukrainian, where there is one.
QString InLanguage(const QString& path, Language language)
{
    if (language == Language::Polish)
        return path;
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    if (dot <= 0)
        return path;
    const QString code = QString::fromLatin1(LanguageCode(language).data(),
                                             qsizetype(LanguageCode(language).size()));
    const QString own = path.left(dot) + QLatin1Char('_') + code + path.mid(dot);
    return QFile::exists(own) ? own : path;
}

QString Larger(const QString& path)
{
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const QString larger = path.left(dot) + QLatin1String("@2x") + path.mid(dot);
    return dot > 0 && QFile::exists(larger) ? larger : QString();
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
        if (const auto svg = PolishSvg(path)) {
            svgFile_ = true;
            size_ = svg->defaultSize();
            Choose();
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
        Choose();
    } else {
        WarnUnreadable(path, reader.errorString());
    }
}

void Picture::Choose() const
{
    stamp_ = CurrentWords();
    cache_.clear();
    if (svgFile_) {
        svg_ = SvgInWords(path_, stamp_);
        return;
    }
    const QString file = InLanguage(path_, CurrentLanguage());
    if (file != file_) {
        file_ = file;
        file2x_ = Larger(file);
        raster_.reset();
        raster2x_.reset();
    }
}

void Picture::FollowWords() const
{
    if ((svgFile_ || rasterFile_) && stamp_ != CurrentWords())
        Choose();
}

int Picture::CurrentWordsStamp()
{
    return CurrentWords();
}

int Picture::WordsStamp() const
{
    FollowWords();
    return stamp_;
}

bool Picture::IsNull() const
{
    return !svg_ && !rasterFile_ && (!raster_ || raster_->isNull());
}

const QImage& Picture::Raster(bool larger) const
{
    auto& kept = larger ? raster2x_ : raster_;
    if (!kept) {
        const QString& path = larger ? file2x_ : file_;
        static QHash<QString, std::shared_ptr<const QImage>> decoded;
        auto& image = decoded[path];
        if (!image) {
            QImageReader reader(path);
            image = std::make_shared<const QImage>(reader.read());
            if (image->isNull())
                WarnUnreadable(path, reader.errorString());
        }
        kept = image;
    }
    return *kept;
}

const QImage& Picture::At(double scale) const
{
    if (scale <= 0)
        scale = 1;
    return AtSize(
        QSize(int(std::lround(size_.width() * scale)), int(std::lround(size_.height() * scale))));
}

const QImage& Picture::AtSize(QSize px) const
{
    constexpr std::size_t kSizesKept = 4;
    FollowWords();
    px = px.expandedTo(QSize(1, 1));
    for (std::size_t i = 0; i < cache_.size(); ++i)
        if (cache_[i].pixels == px) {
            if (i > 0)
                std::swap(cache_[i], cache_[0]); // most recent first
            return cache_[0].image;
        }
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
        // Shown larger than its own pixels: from the picture with twice as many, when there is one.
        const bool larger =
            !file2x_.isEmpty() && (px.width() > size_.width() || px.height() > size_.height());
        const QImage& raster = Raster(larger);
        out = raster.convertToFormat(raster.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        if (out.size() != px && !out.isNull())
            out = out.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    out.setDevicePixelRatio(1); // a "@2x" file reads as one of ratio 2: these are plain pixels
    if (cache_.size() >= kSizesKept)
        cache_.pop_back();
    cache_.insert(cache_.begin(), {px, std::move(out)});
    return cache_[0].image;
}

namespace {
// The device pixels a rectangle touches most: both edges rounded, so that rectangles that meet
// still meet.
QRect Snapped(const QRectF& r)
{
    const int l = int(std::lround(r.left())), t = int(std::lround(r.top()));
    return {l, t, int(std::lround(r.right())) - l, int(std::lround(r.bottom())) - t};
}
} // namespace

void Picture::Paint(QPainter& painter, const QRectF& target, const QRectF& source) const
{
    if (IsNull() || size_.isEmpty() || source.isEmpty() || target.isEmpty())
        return;
    const QTransform t = DevicePixels::Of(painter);
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0) {
        // The target's whole device pixels, and the picture rasterised so that the source
        // covers exactly those: a plain copy, nothing resampled.
        const QRect dev = Snapped(t.mapRect(target));
        if (dev.isEmpty())
            return;
        const double kx = dev.width() / source.width(), ky = dev.height() / source.height();
        const QImage& img = AtSize(
            QSize(int(std::lround(size_.width() * kx)), int(std::lround(size_.height() * ky))));
        const double ix = img.width() / double(size_.width());
        const double iy = img.height() / double(size_.height());
        const QRect from = Snapped(
            QRectF(source.x() * ix, source.y() * iy, source.width() * ix, source.height() * iy));
        DevicePixels device(painter);
        if (from.size() == dev.size()) {
            painter.drawImage(dev.topLeft(), img, from);
        } else { // part of a picture, a pixel wider or narrower: spread
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(dev), img, QRectF(from));
        }
        return;
    }
    // Rotated or mirrored: rasterised at the device scale of the target, then transformed.
    const double sx = std::hypot(t.m11(), t.m12()) * target.width() / source.width();
    const double sy = std::hypot(t.m21(), t.m22()) * target.height() / source.height();
    const QImage& img = At(std::max(sx, sy));
    const double kx = img.width() / double(size_.width());
    const double ky = img.height() / double(size_.height());
    painter.drawImage(
        target, img,
        QRectF(source.x() * kx, source.y() * ky, source.width() * kx, source.height() * ky));
}

void Picture::Paint(QPainter& painter, const QRectF& target) const
{
    Paint(painter, target, QRectF(QPointF(0, 0), QSizeF(size_)));
}

QTransform DevicePixels::Of(const QPainter& painter)
{
    // Everything between the painter's units and the pixels of what it paints on: the world,
    // a widget's place in its window, the desktop's scale.
    if (painter.isActive())
        return painter.deviceTransform();
    const QPaintDevice* device = painter.device();
    const double dpr = device ? device->devicePixelRatioF() : 1;
    return painter.worldTransform() * QTransform::fromScale(dpr, dpr);
}

DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter), saved_(painter.worldTransform()), toDevice_(Of(painter)),
      hints_(painter.renderHints())
{
    // The world that undoes all the rest: painter units are then the device's pixels.
    painter.setWorldTransform(toDevice_.inverted() * saved_);
    // Copies, never resampled: a device origin between pixels rounds to the nearest one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

DevicePixels::~DevicePixels()
{
    painter_.setRenderHints(hints_, true);
    painter_.setRenderHints(~hints_, false);
    painter_.setWorldTransform(saved_);
}

} // namespace tk
