#pragma once
// A form: a window whose children sit at their design rectangles with fixed pixel fonts.
// A full-screen form scales its whole design to fit the screen, centred on black, and maps
// mouse positions back to design pixels. A form that draws directly owns a persistent
// canvas layer: handlers draw into it; a real repaint runs FormPaint into it first.

#include "Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

namespace tk {

class BarCurtain;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QSize designSize, QWidget* parent = nullptr);
    ~Form() override;

    QSize DesignSize() const { return design_; }
    // Places a child at its design rectangle; a pixel-sized font set before is scaled with it
    // (or the one named: a text that changes its design size as it changes).
    // A child of a placed child gives its rectangle in its parent's design pixels.
    void Place(QWidget* child, const QRect& designRect, int designFontPx = 0);
    // Design pixels of a child's placement (as given to Place).
    QRect DesignRect(const QWidget* child) const;
    // The black bars of a full-screen form belong to the placed child nearest them among
    // those named here (drawing surfaces): an event there goes to that child, at its own
    // (off-child) position, and so does the rest of a press begun there.
    void RouteBarsTo(QWidget* child);
    // Where a placed child's design rectangle lies in the form's device pixels, each edge
    // rounded where it lies (a full-screen form is laid out in the screen's device pixels, so
    // that both bars beside the design are alike to a device pixel).
    QRect DeviceRect(const QWidget* child) const;
    // The edges of a placed child that lie on the bars of a full-screen form. A child that
    // takes the bars (RouteBarsTo) is placed to cover every device pixel of its design
    // rectangle there, and paints black what its drawing leaves of the window pixels it takes.
    Qt::Edges BarEdges(const QWidget* child) const;
    // A placed child's font at its design size (what its design rectangle is measured in).
    QFont DesignFont(const QWidget* child) const;

    // Borderless, the whole screen, the design scaled to fit and centred on black.
    void EnterFullScreen();
    bool Scaled() const { return scaled_; }
    double Scale() const { return scale_; }
    // An ordinary window drawn at `scale` window pixels per design pixel (1 = design size).
    void SetWindowScale(double scale);
    double WindowScale() const { return windowScale_; }
    QPointF Origin() const { return origin_; }
    // Lays the design out for a window of `size` (tests and screenshots use it unshown).
    void LayoutFor(QSize size);
    // Widget pixels to design pixels (truncated), and back.
    QPoint ToDesign(QPointF widgetPos) const;
    QRectF ToWidget(const QRectF& designRect) const;

    // The persistent canvas layer (design size; device pixels follow the scale).
    void EnableCanvasLayer(const QColor& background = Qt::white);
    Canvas& CanvasLayer();
    const QImage& LayerImage() const { return layer_; }
    // Marks the layer for a real repaint: FormPaint runs into it before it is shown.
    void Invalidate();
    // Runs a pending real repaint now (tests read the layer without showing the window).
    void RepaintLayerNow();

protected:
    // Handlers of the form's own background, in design pixels.
    virtual void FormPaint() {}
    virtual void FormMouseMove(Qt::MouseButtons, int, int) {}
    virtual void FormMouseDown(Qt::MouseButton, Qt::MouseButtons, int, int) {}
    virtual void FormMouseUp(Qt::MouseButton, Qt::MouseButtons, int, int) {}
    virtual void FormClose() {}
    // The scale changed and the children were laid out again.
    virtual void FormRescaled() {}
    // The children were laid out again (at every layout, the scale changed or not).
    virtual void FormLaidOut() {}
    // The language changed: set every text the form shows again (drawn ones are drawn anew).
    virtual void FormRetext() {}
    // Steps the font of each placed text down until its text fits its box (after a change
    // that widens a control's text, such as a larger radio mark).
    void FitTexts();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A label's text as last measured, and how wide it came out.
    struct Measured {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int width = -1;
    };
    struct Placement {
        QPointer<QWidget> child; // a child may be deleted before the form
        QRect rect;
        int fontPx;  // design pixels
        int shownPx; // what the form set last
        Measured measured = {};
    };
    // How wide a placed child's text must be (TextWidthOf), measured again only when a label's
    // text or font has changed: every layout checks every text.
    static int TextWidth(Placement& p);
    void Relayout();
    // A placed widget's design rectangle in the form's design pixels.
    QRect DesignInForm(const QWidget* w) const;
    // A widget's top-left in the form's pixels, as its placement rounds it.
    QPoint RoundedOrigin(const QWidget* w) const;
    static QRect Rounded(const QRectF& r);
    // Where a placed child stands in the form's pixels.
    QRect PlacedRect(const QWidget* child) const;
    bool TakesBars(const QWidget* child) const;
    // Black over the bars from where the design's edge lies in device pixels: a child's whole
    // window pixels may reach a little past it.
    void PlaceCurtains();
    std::vector<QPointer<BarCurtain>> curtains_;
    static void SetPixelSize(QWidget* w, int px);
    void EnsureLayer();
    // The pictures the visible controls are about to paint, rendered side by side; once for
    // each size of the form.
    void RenderPicturesAhead();
    // An event in the black bars to the child that takes them (RouteBarsTo); true when it
    // went there.
    bool ToSurfaceFromBars(QMouseEvent* event);
    QPointer<QWidget> barPress_;
    std::vector<QPointer<QWidget>> barTargets_;
    QSize design_;
    bool scaled_ = false;
    double scale_ = 1;
    double windowScale_ = 1;
    double laidOutScale_ = 1;
    QPointF origin_;
    std::vector<Placement> placements_;
    bool hasLayer_ = false;
    QColor layerBackground_;
    QImage layer_;
    Canvas layerCanvas_;
    bool layerDirty_ = true;
    QSize picturesAheadAt_; // the size the controls' pictures were last rendered ahead for
};

// The width of a text's widest line (lines broken at '\n').
int WidestLine(const QFontMetrics& metrics, const QString& text);

// Small event hooks for child controls that forward to a form's handlers.
void OnMouseMove(QWidget* w, std::function<void()> handler);
void OnClick(QWidget* w, std::function<void()> handler);
// Runs `job` once at the first idle moment after w's first paint: a turn of the event loop
// after the one that flushes the paint to the screen, so what w shows first is never held up
// by it. Never if w is deleted first, or the loop is asked to end before then.
void AfterFirstPaint(QWidget* w, std::function<void()> job);

// The form a widget lies in (itself included), or nullptr.
Form* FormOf(QWidget* w);
// Places w through its form when there is one, else at the design rectangle as it stands.
void PlaceInForm(QWidget* w, const QRect& designRect, int designFontPx = 0);

// How the desktop's scale fits a window of `designOuter` pixels (frame included) on the
// screen: window pixels per design pixel, the desktop's scale as far as the screen's device
// pixels hold it.
double FitWindowScale(QSize designOuter);

} // namespace tk
