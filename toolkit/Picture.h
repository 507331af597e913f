#pragma once
// A picture from the resources: an SVG (rendered at whatever scale is asked) or a raster.
// Its size is in design pixels. A raster "name.png" may come with "name@2x.png", the same
// picture at twice the pixels, which serves the larger scales. One that cannot be found or
// read is null and logs a warning that names it.
//
// Pictures follow the lesson's language: an SVG's words are drawn in it (PictureWords.h), and a
// raster "name.png" is shown as "name_uk.png" or "name_en.png" where there is one. A picture
// renders again, in the new words, the first time it is drawn after the language has changed
// (tk::SetCurrentLanguage, or a translator installed or removed); Polish is drawn from the
// source itself.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QSvgRenderer;
class QWidget;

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
    // Changes whenever what the picture shows in its words changes (the language, or the
    // translations); the same for two drawings of the same words.
    int WordsStamp() const;
    // The stamp of the words pictures are drawn in now.
    static int CurrentWordsStamp();

    // The whole picture rasterised at `scale` device pixels per design pixel; cached for the
    // last few sizes asked.
    const QImage& At(double scale) const;
    // The whole picture rasterised to exactly `pixels`.
    const QImage& AtSize(QSize pixels) const;
    // A sheet of equal patterns (`cell` design pixels each, left to right, then top to bottom):
    // each is rasterised from the device pixel it is cut at, so that patterns that are the same
    // drawing shifted by whole cells get the same pixels at any scale. Empty: one picture.
    void SetCells(QSize cell);
    // Paints the source rectangle (design pixels of the picture) into target (painter units),
    // rasterised at the device pixels the target covers (the device's pixel ratio included).
    void Paint(QPainter& painter, const QRectF& target, const QRectF& source) const;
    void Paint(QPainter& painter, const QRectF& target) const;
    // The pixels Paint rasterises the picture at for `target` (and `source`) under a painter
    // whose units `toDevice` maps to device pixels, unrotated.
    QSize PixelsFor(const QTransform& toDevice, const QRectF& target, const QRectF& source) const;
    QSize PixelsFor(const QTransform& toDevice, const QRectF& target) const;
    // Whether the picture is held rasterised to exactly `pixels` (painted there without
    // rendering).
    bool Holds(QSize pixels) const;

    // Rasterises each picture at its scale (as At(scale) would) side by side on the worker
    // threads, so that a first frame does not render its pictures one after another; what is
    // already held is left alone. Only vector pictures are rendered ahead.
    struct Wanted {
        const Picture* picture;
        double scale;
        QSize pixels = {}; // when given, instead of the scale
    };
    static void RenderAhead(const std::vector<Wanted>& wanted);
    // Parses the vector pictures of `paths` side by side on the worker threads, so that a
    // window that names its pictures first does not read them one after another.
    static void ParseAhead(const QStringList& paths);
    // Starts reading the pictures of `paths` on the worker threads and returns at once: raster
    // files decoded, vector pictures without words parsed. A picture made from one of them
    // later takes what was read (waiting for it, if it is not read yet).
    static void ReadAhead(const QStringList& paths);
    // Starts translating the words of the vector pictures of `paths` that have words, in the
    // language and translations in force now, on the worker threads, and returns at once. Text
    // work only: a picture made from one of them later takes the translated source (waiting for
    // it, if it is not done yet) and parses and draws it on its own thread as ever.
    static void TranslateAhead(const QStringList& paths);

private:
    void Load(const QString& path);
    QSize PixelsAt(double scale) const;
    void Keep(QSize pixels, QImage image) const;
    // Renders into `image` (its size and format as made), opaque ones turned RGB32.
    static QImage RenderSvg(QSvgRenderer& svg, QImage image, QSize size, QSize cells);
    // Made again in the current words when they have changed since it was made.
    void FollowWords() const;
    void Choose() const;
    QString path_;
    QSize size_;
    QSize cells_;
    mutable std::shared_ptr<QSvgRenderer> svg_;
    bool svgFile_ = false;
    mutable int stamp_ = 0; // the words it was made in
    // Raster files are decoded on first use, once per program run; the larger one (twice the
    // pixels) when the picture is shown larger than its own size.
    const QImage& Raster(bool larger) const;
    mutable std::shared_ptr<const QImage> raster_, raster2x_;
    bool rasterFile_ = false;
    mutable QString file_, file2x_; // the raster files shown, in the current language
    // A picture may be shown at a few sizes at once (a control and a sprite); keep each.
    struct Rendered {
        QSize pixels;
        QImage image;
    };
    mutable std::vector<Rendered> cache_;
};

// The device pixels that `source` (design pixels of a picture) is cut at in the picture rasterised
// at `kx` x `ky` device pixels per design pixel: each edge rounded, so that rectangles side by side
// are cut side by side.
QRect CutOf(const QRect& source, double kx, double ky);

// A control that shows pictures names them, with the pixels it shows them at, so that its
// form renders them side by side before its first paint (Form).
class ShowsPictures {
public:
    virtual void PicturesShown(std::vector<Picture::Wanted>& into) const = 0;
    // Device pixels per unit of a painter on `w` (its place in its window, the desktop's scale).
    static QTransform DeviceOf(const QWidget* w);

protected:
    ~ShowsPictures() = default;
};

// Paints in the device's own pixels while it lives: the painter's world transform (and the
// device's pixel ratio) are set aside, and restored after. ToDevice maps the painter units of
// before to device pixels.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;
    const QTransform& ToDevice() const { return toDevice_; }
    // Device pixels per painter unit of a painter, its device's pixel ratio included.
    static QTransform Of(const QPainter& painter);

private:
    QPainter& painter_;
    QTransform saved_, toDevice_;
    QPainter::RenderHints hints_;
};

} // namespace tk
