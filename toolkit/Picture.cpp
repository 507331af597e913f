#include "Picture.h"

#include "Language.h"
#include "PictureWords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <tuple>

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

bool IsSvg(const QString& path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// The program's own raster pictures are named by their format: a reader left to guess first
// loads every image plugin Qt has to ask it, a few milliseconds of the start.
void ByName(QImageReader& reader, const QString& path)
{
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// The pictures in Polish, parsed once per program run: windows that open again reuse them.
QHash<QString, std::shared_ptr<QSvgRenderer>>& PolishParsed()
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
    return parsed;
}

// What ReadAhead is reading, by path (this thread only); null when the worker left it alone.
struct BeingRead {
    std::shared_future<std::shared_ptr<QSvgRenderer>> svg;
    std::shared_future<std::shared_ptr<const QImage>> raster;
};
QHash<QString, BeingRead>& Reading()
{
    static QHash<QString, BeingRead> reading;
    return reading;
}

template <typename T> std::shared_ptr<T> TakeRead(const QString& path, bool svg)
{
    const auto it = Reading().find(path);
    if (it == Reading().end())
        return nullptr;
    std::shared_ptr<T> read;
    if constexpr (std::is_same_v<T, QSvgRenderer>) {
        if (svg && it->svg.valid())
            read = it->svg.get();
    } else if (!svg && it->raster.valid()) {
        read = it->raster.get();
    }
    Reading().erase(it);
    return read;
}

// The sources TranslateAhead is translating, by path, with the words they are translated in
// (this thread only).
struct BeingTranslated {
    int words;
    std::shared_future<QByteArray> source; // empty: drawn as in Polish
};
QHash<QString, BeingTranslated>& Translating()
{
    static QHash<QString, BeingTranslated> translating;
    return translating;
}

// The source translated ahead into `words`, if it was (waiting for it, if it is not done yet):
// empty when it is drawn as in Polish.
std::optional<QByteArray> TakeTranslated(const QString& path, int words)
{
    const auto it = Translating().find(path);
    if (it == Translating().end())
        return std::nullopt;
    const BeingTranslated ahead = *it;
    Translating().erase(it);
    if (ahead.words != words)
        return std::nullopt;
    return ahead.source.get();
}

// Parsed once per program run and language: windows that open again reuse their pictures.
std::shared_ptr<QSvgRenderer> PolishSvg(const QString& path)
{
    auto& svg = PolishParsed()[path];
    if (!svg)
        svg = TakeRead<QSvgRenderer>(path, true);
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
        QByteArray translated;
        bool polish = false; // no words, or none translated: the Polish picture
        if (const std::optional<QByteArray> ahead = TakeTranslated(path, words)) {
            translated = *ahead;
            polish = translated.isEmpty();
        } else {
            QFile file(path);
            const QByteArray source =
                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            translated = TranslatedSvg(source, TranslatePictureWords);
            polish = translated == source;
        }
        if (polish)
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

namespace {

// Pictures with words in them are parsed and drawn on the thread that shows them: letters drawn
// on another thread come out otherwise, and so, after it, do the shown thread's own.
bool HasText(const QString& path)
{
    static QHash<QString, bool> known;
    const auto it = known.constFind(path);
    if (it != known.constEnd())
        return *it;
    QFile file(path);
    const bool text = !file.open(QIODevice::ReadOnly) || file.readAll().contains("<text");
    known.insert(path, text);
    return text;
}

// Runs job(i) for every i below `count`, on a few worker threads and this one at once; the
// jobs `here` names run on this thread.
template <typename Job, typename Here>
void SideBySide(std::size_t count, const Job& job, const Here& here)
{
    std::vector<std::size_t> mine, theirs;
    for (std::size_t i = 0; i < count; ++i)
        (here(i) ? mine : theirs).push_back(i);
    std::atomic<std::size_t> next{0};
    const auto work = [&job, &next, &theirs] {
        for (std::size_t k; (k = next.fetch_add(1)) < theirs.size();)
            job(theirs[k]);
    };
    // A few helpers: each thread keeps memory of its own once it has drawn.
    constexpr qsizetype kHelpers = 3;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers =
        int(std::min({qsizetype(theirs.size()) - 1, qsizetype(pool->maxThreadCount()), kHelpers}));
    QSemaphore done;
    for (int h = 0; h < helpers; ++h)
        pool->start([&work, &done] {
            work();
            done.release();
        });
    for (std::size_t i : mine)
        job(i);
    work();
    done.acquire(std::max(helpers, 0));
}
} // namespace

void Picture::ParseAhead(const QStringList& paths)
{
    // Pictures without words are drawn from their source as it stands, in every language (see
    // PolishSvg); those with words are parsed when they are loaded.
    QStringList wanted;
    for (const QString& path : paths)
        if (IsSvg(path) && !PolishParsed().contains(path) && !wanted.contains(path) &&
            !HasText(path))
            wanted.append(path);
    std::vector<std::shared_ptr<QSvgRenderer>> parsed(std::size_t(wanted.size()));
    QThread* here = QThread::currentThread();
    SideBySide(
        parsed.size(),
        [&](std::size_t i) {
            auto svg = std::make_shared<QSvgRenderer>(wanted[qsizetype(i)]);
            svg->moveToThread(here); // it lives with the pictures that use it
            parsed[i] = std::move(svg);
        },
        [](std::size_t) { return false; });
    for (std::size_t i = 0; i < parsed.size(); ++i)
        PolishParsed().insert(wanted[qsizetype(i)], std::move(parsed[i]));
}

void Picture::ReadAhead(const QStringList& paths)
{
    QThread* here = QThread::currentThread();
    for (const QString& path : paths) {
        if (Reading().contains(path) || PolishParsed().contains(path))
            continue;
        BeingRead& r = Reading()[path];
        if (IsSvg(path)) {
            auto promise = std::make_shared<std::promise<std::shared_ptr<QSvgRenderer>>>();
            r.svg = promise->get_future().share();
            QThreadPool::globalInstance()->start([path, promise, here] {
                // Pictures with words are parsed on the thread that shows them (see HasText).
                QFile file(path);
                const QByteArray source =
                    file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                std::shared_ptr<QSvgRenderer> svg;
                if (!source.contains("<text") && TranslatedSvg(source, {}) == source) {
                    svg = std::make_shared<QSvgRenderer>(path);
                    svg->moveToThread(here); // it lives with the pictures that use it
                }
                promise->set_value(std::move(svg));
            });
        } else {
            auto promise = std::make_shared<std::promise<std::shared_ptr<const QImage>>>();
            r.raster = promise->get_future().share();
            QThreadPool::globalInstance()->start([path, promise] {
                QImageReader reader(path);
                ByName(reader, path);
                auto image = std::make_shared<const QImage>(reader.read());
                promise->set_value(image->isNull() ? nullptr : std::move(image));
            });
        }
    }
}

void Picture::TranslateAhead(const QStringList& paths)
{
    const int words = CurrentWords();
    if (words == 0)
        return; // Polish is drawn from the sources
    for (const QString& path : paths) {
        if (!IsSvg(path) || Translating().contains(path))
            continue;
        auto promise = std::make_shared<std::promise<QByteArray>>();
        Translating().insert(path, {words, promise->get_future().share()});
        QThreadPool::globalInstance()->start([path, promise] {
            // Text work only: the words looked up, measured and set in the source. The picture
            // is parsed and drawn on the thread that shows it (see HasText).
            QFile file(path);
            const QByteArray source =
                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            QByteArray translated;
            if (source.contains("<text")) {
                translated = TranslatedSvg(source, TranslatePictureWords);
                if (translated == source)
                    translated.clear(); // nothing translated: drawn as in Polish
            }
            promise->set_value(std::move(translated));
        });
    }
}

void Picture::Load(const QString& path)
{
    path_ = path;
    if (IsSvg(path)) {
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
    ByName(reader, path);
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
        if (!image)
            image = TakeRead<const QImage>(path, false);
        if (!image) {
            QImageReader reader(path);
            ByName(reader, path);
            image = std::make_shared<const QImage>(reader.read());
            if (image->isNull())
                WarnUnreadable(path, reader.errorString());
        }
        kept = image;
    }
    return *kept;
}

QSize Picture::PixelsAt(double scale) const
{
    if (scale <= 0)
        scale = 1;
    return QSize(int(std::lround(size_.width() * scale)), int(std::lround(size_.height() * scale)))
        .expandedTo(QSize(1, 1));
}

const QImage& Picture::At(double scale) const
{
    return AtSize(PixelsAt(scale));
}

bool Picture::Holds(QSize px) const
{
    return std::any_of(cache_.begin(), cache_.end(),
                       [px](const Rendered& r) { return r.pixels == px; });
}

void Picture::Keep(QSize px, QImage image) const
{
    constexpr std::size_t kSizesKept = 4;
    image.setDevicePixelRatio(1); // a "@2x" file reads as one of ratio 2: these are plain pixels
    if (cache_.size() >= kSizesKept)
        cache_.pop_back();
    cache_.insert(cache_.begin(), {px, std::move(image)});
}

void Picture::SetCells(QSize cell)
{
    if (cell == cells_)
        return;
    cells_ = cell;
    cache_.clear();
}

QImage Picture::RenderSvg(QSvgRenderer& svg, QImage out, QSize size, QSize cells)
{
    const QSize px = out.size();
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int columns = cells.isEmpty() || size.isEmpty() ? 0 : size.width() / cells.width();
    const int rows = columns ? size.height() / cells.height() : 0;
    const double kx = size.isEmpty() ? 1 : px.width() / double(size.width());
    const double ky = size.isEmpty() ? 1 : px.height() / double(size.height());
    const auto cellAt = [&](int c, int r) {
        return CutOf(QRect(QPoint(c * cells.width(), r * cells.height()), cells), kx, ky);
    };
    // Whether some cell is cut at a fraction of a device pixel from where the sheet puts it.
    bool offGrid = false;
    for (int c = 1; c < columns; ++c)
        offGrid = offGrid || std::abs(cellAt(c, 0).left() - c * cells.width() * kx) > 1e-6;
    for (int r = 1; r < rows; ++r)
        offGrid = offGrid || std::abs(cellAt(0, r).top() - r * cells.height() * ky) > 1e-6;
    if (!offGrid) {
        svg.render(&p, QRectF(0, 0, px.width(), px.height()));
    } else {
        // Each cell from the whole device pixel it is cut at (ImageItem::PatternIn), at the
        // sheet's scale: a cell's drawing lies at the same fraction of a pixel in every cell.
        // Drawn on an image of the cell's own size, where the rest of the sheet costs nothing.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QRect cell = cellAt(c, r);
                if (cell.isEmpty())
                    continue;
                QImage piece(cell.size(), QImage::Format_ARGB32_Premultiplied);
                piece.fill(Qt::transparent);
                QPainter q(&piece);
                q.setRenderHints(p.renderHints());
                q.translate(-c * cells.width() * kx, -r * cells.height() * ky);
                svg.render(&q, QRectF(0, 0, px.width(), px.height()));
                q.end();
                p.drawImage(cell.topLeft(), piece);
            }
    }
    p.end();
    // An opaque picture is blitted, not blended.
    for (int y = 0; y < px.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < px.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return out;
    }
    return std::move(out).convertToFormat(QImage::Format_RGB32); // in place
}

const QImage& Picture::AtSize(QSize px) const
{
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
        out = RenderSvg(*svg_, QImage(px, QImage::Format_ARGB32_Premultiplied), size_, cells_);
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
    Keep(px, std::move(out));
    return cache_[0].image;
}

void Picture::RenderAhead(const std::vector<Wanted>& wanted)
{
    // One job per parsed document, since a renderer draws one picture at a time; each job
    // renders its sizes into images of its own, and only this thread hands them to the pictures.
    struct Job {
        QSvgRenderer* svg;
        QSize size, cells; // the sheet's, as each picture cuts it
        bool text;
        std::vector<QSize> sizes;
        std::vector<QImage> images;
    };
    using JobKey = std::tuple<QSvgRenderer*, int, int>;
    const auto keyOf = [](const Picture* p) {
        return JobKey{p->svg_.get(), p->cells_.width(), p->cells_.height()};
    };
    std::map<JobKey, std::size_t> jobOf;
    std::vector<Job> jobs;
    std::vector<std::pair<const Picture*, QSize>> asked;
    for (const Wanted& w : wanted) {
        const Picture* pic = w.picture;
        if (!pic)
            continue;
        pic->FollowWords(); // the picture in the current words
        if (!pic->svg_ || pic->size_.isEmpty())
            continue;
        const QSize px = w.pixels.isValid() ? w.pixels : pic->PixelsAt(w.scale);
        if (pic->Holds(px))
            continue;
        const auto [it, added] = jobOf.try_emplace(keyOf(pic), jobs.size());
        if (added)
            jobs.push_back({pic->svg_.get(), pic->size_, pic->cells_, HasText(pic->path_), {}, {}});
        Job& job = jobs[it->second];
        if (std::find(job.sizes.begin(), job.sizes.end(), px) == job.sizes.end())
            job.sizes.push_back(px);
        asked.emplace_back(pic, px);
    }
    if (jobs.empty())
        return;
    // The pictures' memory is taken here, so that it is not kept by the helpers' threads.
    for (Job& job : jobs)
        for (QSize px : job.sizes)
            job.images.emplace_back(px, QImage::Format_ARGB32_Premultiplied);
    SideBySide(
        jobs.size(),
        [&jobs](std::size_t i) {
            for (QImage& image : jobs[i].images)
                image = RenderSvg(*jobs[i].svg, std::move(image), jobs[i].size, jobs[i].cells);
        },
        [&jobs](std::size_t i) { return jobs[i].text; });
    for (const auto& [pic, px] : asked) {
        if (pic->Holds(px))
            continue; // asked twice
        const Job& job = jobs[jobOf.at(keyOf(pic))];
        const auto k =
            std::size_t(std::find(job.sizes.begin(), job.sizes.end(), px) - job.sizes.begin());
        pic->Keep(px, job.images[k]);
    }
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

QRect CutOf(const QRect& source, double kx, double ky)
{
    const auto cut = [](int v, double k) { return int(std::lround(v * k)); };
    return QRect(QPoint(cut(source.left(), kx), cut(source.top(), ky)),
                 QPoint(cut(source.left() + source.width(), kx) - 1,
                        cut(source.top() + source.height(), ky) - 1));
}

QSize Picture::PixelsFor(const QTransform& toDevice, const QRectF& target,
                         const QRectF& source) const
{
    const QRect dev = Snapped(toDevice.mapRect(target));
    const double kx = dev.width() / source.width(), ky = dev.height() / source.height();
    return QSize(int(std::lround(size_.width() * kx)), int(std::lround(size_.height() * ky)))
        .expandedTo(QSize(1, 1));
}

QSize Picture::PixelsFor(const QTransform& toDevice, const QRectF& target) const
{
    return PixelsFor(toDevice, target, QRectF(QPointF(0, 0), QSizeF(size_)));
}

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
        const QImage& img = AtSize(PixelsFor(t, target, source));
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

QTransform ShowsPictures::DeviceOf(const QWidget* w)
{
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    const double dpr = w->devicePixelRatioF();
    return QTransform::fromTranslate(at.x(), at.y()) * QTransform::fromScale(dpr, dpr);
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
