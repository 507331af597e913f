#pragma once
// The drawing surface: a back buffer in surface coordinates (rendered at the scale of the
// widget on screen), a canvas on it, flip, and mouse events in surface coordinates.

#include "Canvas.h"
#include "SpriteEngine.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

namespace tk {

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
    bool CanDraw() const { return initialized_ && !back_.isNull(); }

    QSize SurfaceSize() const { return surface_; }
    int SurfaceWidth() const override { return surface_.width(); }
    int SurfaceHeight() const override { return surface_.height(); }
    void DrawPattern(const SpriteImage& image, int pattern, int x, int y) override;
    void DrawTiled(const SpriteImage& image, int pattern, int x, int y) override;

    void Fill(const QColor& colour);
    Canvas& Surface() { return canvas_; }
    // Releases the canvas and shows the back buffer.
    void Flip();

    // Device pixels per surface pixel of the back buffer.
    double BufferScale() const { return bufferScale_; }
    const QImage& BackBuffer() const { return back_; }
    // The last frame shown.
    const QImage& FrontBuffer() const { return front_; }
    // The colour at the centre of surface pixel (x, y) of the last frame shown.
    QColor Pixel(int x, int y) const;
    // Renders the back buffer at `scale` device pixels per surface pixel (screenshots, benchmarks).
    void SetBufferScale(double scale);

    void SetHandCursor(bool hand);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint ToSurface(QPointF pos) const;
    void Allocate(double scale);
    QSize surface_;
    bool initialized_ = false;
    bool fixedScale_ = false;
    double bufferScale_ = 1;
    QImage back_;
    QImage front_;
    // The last tiled background, composed at the buffer's scale.
    struct TileCache {
        const SpriteImage* image = nullptr;
        int pattern = -1, x = 0, y = 0;
        double scale = 0;
        QImage composed;
    } tiles_;
    Canvas canvas_;
    bool hand_ = false;
};

} // namespace tk
