#pragma once
// The drawing surface: a canvas in surface coordinates, flip, and mouse events in surface
// coordinates. A frame is drawn in full, as the window describes it, but composed only where it
// differs from the frame before: the sprite engine names what its sprites changed, the surface
// compares everything else drawn on its canvas with the last frame's, and only that area is
// composed (at the scale of the widget on screen) and shown.

#include "Canvas.h"
#include "DirectShow.h"
#include "FrameRecord.h"
#include "SpriteEngine.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace tk {

class ImageItem;

class DXDraw : public QWidget, public SpriteCanvas {
    Q_OBJECT
public:
    DXDraw(QSize surfaceSize, QWidget* parent = nullptr);
    ~DXDraw() override;

    using MouseHandler =
        std::function<void(Qt::MouseButton button, Qt::MouseButtons held, int x, int y)>;
    MouseHandler OnMouseDown, OnMouseMove, OnMouseUp;
    std::function<void()> OnInitialize, OnFinalize;

    void Initialize();
    void Finalize();
    bool Initialized() const { return initialized_; }
    bool CanDraw() const { return initialized_ && !front_.isNull(); }

    QSize SurfaceSize() const { return surface_; }
    int SurfaceWidth() const override { return surface_.width(); }
    int SurfaceHeight() const override { return surface_.height(); }
    void DrawPattern(const SpriteImage& image, int pattern, int x, int y) override;
    void DrawPiece(const SpriteImage& image, int pattern, int x, int y) override;
    void DrawTiled(const SpriteImage& image, int pattern, int x, int y, bool seamless) override;
    void DrawMap(const SpriteImage& image, const MapCells& map, int x, int y,
                 bool seamless) override;
    void BeginSprites() override;
    void EndSprites() override;
    void Changed(const Box& area) override;
    void PatternChanged(const SpriteImage& image, int from, int to, int x, int y,
                        const Box& area) override;

    // Patterns of sprites not marked Seamless, and those drawn on the surface itself, copied at
    // their own rasterised size rather than fitted to their box (Canvas::DrawPatternAtOwnSize).
    void SetPatternsAtOwnSize(bool ownSize) { ownSize_ = ownSize; }

    void Fill(const QColor& colour);
    Canvas& Surface() { return canvas_; }
    // Ends the frame: composes what changed and asks the window to show it.
    void Flip();
    // Composes `area` (design pixels) at the next flip whether it changed or not; no area: all.
    void Expose(const QRect& area = {});

    // Device pixels per surface pixel of the composed frame.
    double BufferScale() const { return bufferScale_; }
    // The last frame shown.
    const QImage& FrontBuffer() const { return front_; }
    // The colour at the centre of surface pixel (x, y) of the last frame shown.
    QColor Pixel(int x, int y) const;
    // Composes at `scale` device pixels per surface pixel (screenshots, benchmarks).
    void SetBufferScale(double scale);
    // What the last flip composed (device pixels of the frame) and asked the window to repaint
    // (widget pixels); both empty when nothing changed.
    const QRegion& LastComposed() const { return composed_; }
    const QRegion& LastShown() const { return shown_; }
    // What of the last composed area went straight to the window (DirectShow), device pixels
    // of the frame; the rest was repainted through Qt.
    const QRegion& LastShownDirectly() const { return directlyShown_; }
    // The whole last frame composed again from scratch, for comparison with what was shown.
    QImage FullRedraw() const;

    void SetHandCursor(bool hand);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint ToSurface(QPointF pos) const;
    // Where the frame lies in the widget: in a full-screen form where the form lays the
    // surface out in device pixels (the widget, in whole window pixels, may reach past it into
    // the bars), elsewhere the whole widget; and how many device pixels that is.
    QRectF FrameRect() const;
    QSize FrameDevicePixels() const;
    // The device pixel of the window where the frame's top-left lies, when the frame has the
    // window's own pixels there (so that it can be shown straight on it).
    std::optional<QPoint> FrameInWindow() const;
    // A frame of `px` device pixels (none: the surface at `scale`) at `scale` device pixels per
    // surface pixel.
    void Allocate(double scale, QSize px = {});
    // A frame of the device pixels the surface covers on screen (`px`, as PlaceOfFrame has
    // them).
    void AllocateForScreen();
    void AllocateFor(QSize px);
    // Where the frame lies, found once for a flip: its rectangle on the widget, its device
    // pixels, and the window's device pixel at its top-left when that is a whole one.
    struct FramePlace {
        QRectF rect;
        QSize pixels;
        std::optional<QPoint> onWholePixel;
        // Where a frame of `frame` device pixels lies in the window, when it has the window's
        // own pixels there.
        std::optional<QPoint> InWindow(QSize frame) const;
    };
    FramePlace PlaceOfFrame() const;
    void PaintBeyondFrame(QPainter& p, const QRectF& frame, const QRegion& area) const;
    // Design pixels to the device pixels they touch, snapped outward.
    QRect ToDevice(const QRect& design) const;
    // Composes `ops` inside `area` of `target`; `fromBase`: the held base stands for the
    // drawings it holds.
    void Compose(QImage& target, const QRegion& area, const std::vector<DrawOp>& ops,
                 bool fromBase) const;
    // Keeps the drawings a frame begins with, unchanged over the last frames, composed once.
    void UpdateBase();
    // Keeps the base for a frame that begins with its drawings but for a few that came or
    // went, composing it again where they reach; at a drawing that changed the base ends.
    // False when it cannot be kept.
    bool CarryBase();
    // A frame composed whole renders the pictures of its patterns side by side first.
    void RenderPicturesAhead() const;
    void PaintTiled(Canvas& c, const SpriteImage& image, int pattern, int x, int y,
                    bool seamless) const;
    // Where two patterns of a picture differ, found in their pixels at the frame's scale:
    // `box` in design pixels of a pattern's box (with a pixel more on each side, for what
    // smoothing carries), `pixels` in device pixels of the pattern's cut, for a pattern copied
    // pixel for pixel.
    struct Differing {
        Box box;
        QRect pixels;
        bool measured = false; // the pixels were compared (else `box` is the whole pattern)
    };
    const Differing& DifferingPart(const ImageItem& item, int from, int to);
    struct PatternPair {
        qint64 raster; // the picture's pixels (QImage::cacheKey), at its scale and in its words
        QRect from, to;
        friend bool operator<(const PatternPair& a, const PatternPair& b)
        {
            const auto key = [](const PatternPair& p) {
                return std::tuple(p.raster, p.from.x(), p.from.y(), p.to.x(), p.to.y(),
                                  p.from.width(), p.from.height());
            };
            return key(a) < key(b);
        }
    };
    std::map<PatternPair, Differing> differing_;
    // Small strips composed lately, by what was drawn in them (Drawn): an animation that comes
    // round again (a flame's pictures over a still scene) is copied rather than composed, from
    // its second round on.
    struct Recalled {
        QByteArray drawn;
        QRect rect;
        QImage pixels;
    };
    QByteArray Drawn(const std::vector<DrawOp>& ops, const std::vector<QRect>& reach,
                     const QRect& r, std::size_t first, int start) const;
    mutable std::vector<Recalled> recalled_;   // the oldest first
    mutable std::vector<std::size_t> sighted_; // strips drawn once lately, by what was drawn
    static constexpr std::size_t kSighted = 32;
    std::uint64_t baseStamp_ = 0; // changes whenever the base's pixels do
    static constexpr std::size_t kRecalled = 16;
    static constexpr qint64 kRecallPixels = 128 * 128;
    QSize surface_;
    bool initialized_ = false;
    bool fixedScale_ = false;
    bool ownSize_ = false;
    double bufferScale_ = 1;
    QImage front_;
    mutable QImage scratch_;           // where drawings that must stay whole are composed
    mutable std::vector<QRect> reach_; // device pixels of each drawing being composed
    // The still drawings at the bottom of the frame (the background and what never moves on
    // it), composed once: a frame composes only what lies above them.
    std::vector<DrawOp> baseOps_;
    QImage base_;
    std::size_t lastHead_ = 0;
    int stillFrames_ = 0;
    static constexpr std::size_t kMinBaseOps = 4;
    static constexpr int kBaseFrames = 10;
    static constexpr int kMaxCarried = 8;         // differences a base is carried over
    static constexpr std::size_t kCarryLook = 16; // drawings looked ahead to match one
    static constexpr int kStripRows = 95;
    // This frame's drawing and the last shown one's.
    FrameRecord frame_, shownFrame_;
    QRegion pending_; // device pixels to compose at the next flip
    bool everything_ = true;
    QRegion composed_, shown_, directlyShown_;
    DirectShow direct_;
    // The last tiled background, composed once per scale.
    struct TileCache {
        const SpriteImage* image = nullptr;
        int pattern = -1, x = 0, y = 0;
        bool seamless = false;
        double scale = 0;
        QImage composed;
    };
    mutable TileCache tiles_;
    const ImageItem* tiledItem_ = nullptr; // the last tiled background's picture
    Canvas canvas_;
    bool hand_ = false;
    int words_ = 0; // the pictures' words the frame was composed in (Picture::WordsStamp)
};

} // namespace tk
