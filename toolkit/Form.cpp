#include "Form.h"

#include "Picture.h"
#include "Platform.h"
#include "TouchMouse.h"
#include "WindowHints.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {
constexpr double kEdgeSlack = 1e-6; // an edge this close to a whole pixel lies on it
}

// Blacks out one bar beside the design. The widget itself stands on whole window pixels, while
// `black` may end inside one, so at a fractional device pixel ratio the bar can stop at the device
// pixel where the design begins.
class BarCurtain : public QWidget {
public:
    explicit BarCurtain(QWidget* parent) : QWidget(parent)
    {
        // Presses on a bar fall through to what lies below, so the curtain does not keep them from
        // the form.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QRectF black; // in the curtain's pixels

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(black, Qt::black);
    }
};

Form::Form(QSize designSize, QWidget* parent) : QWidget(parent), design_(designSize)
{
    resize(design_);
    setMouseTracking(true);
    new TouchMouse(this);
}

Form::~Form()
{
    // The canvas is bound to layer_, so it lets go of the image before the members are destroyed.
    layerCanvas_.Release();
}

void Form::Place(QWidget* child, const QRect& designRect, int designFontPx)
{
    const int px = designFontPx > 0 ? designFontPx : child->font().pixelSize();
    auto it = std::find_if(placements_.begin(), placements_.end(),
                           [child](const Placement& p) { return p.child == child; });
    if (it != placements_.end()) {
        // The font the form set last is the scaled one; any other is a new design font.
        const int design = designFontPx > 0              ? designFontPx
                           : px > 0 && px != it->shownPx ? px
                                                         : it->fontPx;
        *it = {child, designRect, design, it->shownPx, it->measured};
    } else {
        placements_.push_back({child, designRect, px, 0, {}});
    }
    Relayout();
}

QRect Form::DesignRect(const QWidget* child) const
{
    for (const Placement& p : placements_)
        if (p.child == child)
            return p.rect;
    return {};
}

// Registers a child that gets the mouse events of the bars and whose edges there grow to whole
// window pixels; the geometry follows at the next Relayout.
void Form::RouteBarsTo(QWidget* child)
{
    barTargets_.emplace_back(child);
}

// The live font may be scaled or stepped down to fit, so the recorded design size is put in its
// place.
QFont Form::DesignFont(const QWidget* child) const
{
    QFont f = child->font();
    for (const Placement& p : placements_)
        if (p.child == child && p.fontPx > 0)
            f.setPixelSize(p.fontPx);
    return f;
}

void Form::EnterFullScreen()
{
    // Set before the geometry changes, since the resize events they cause run Relayout, which must
    // already fit the design to the screen.
    scaled_ = true;
    // Qt hides a window whose flags change; showFullScreen below shows it again.
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAutoFillBackground(false);
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
    // PlaceCurtains counts on the order left, right, top, bottom; a second call finds four and
    // adds none.
    while (curtains_.size() < 4)
        curtains_.emplace_back(new BarCurtain(this));
    showFullScreen();
    Relayout();
}

// In full screen the value is merely kept, as Relayout then takes its scale from the screen.
void Form::SetWindowScale(double scale)
{
    if (std::abs(scale - windowScale_) < 1e-9)
        return;
    windowScale_ = scale;
    Relayout();
}

// A hidden widget gets its resize event no sooner than when it is shown, so the layout is done
// here directly.
void Form::LayoutFor(QSize size)
{
    resize(size);
    Relayout();
}

// The order matters: children need the new scale and origin, and FitTexts compares texts with the
// widths just set. FormLaidOut runs after every layout, FormRescaled only when the scale differs
// from the previous layout's.
void Form::Relayout()
{
    if (scaled_ && width() > 0 && height() > 0) {
        // Fitted to the screen's device pixels: the window's own size is rounded to whole
        // scaled pixels (911 for 1366 device pixels at 150 %), which would move the design off
        // the centre.
        const double dpr = devicePixelRatioF();
        const QSize device = WindowDevicePixels(this);
        const double fit = std::min(device.width() / double(design_.width()),
                                    device.height() / double(design_.height()));
        // `fit` is device pixels per design pixel, scale_ window pixels per design pixel. A design
        // of 800 by 600 on 1366 by 768 device pixels at a ratio of 1.5 has a fit of 1.28, a scale
        // of about 0.853 and an origin of (114, 0).
        scale_ = fit / dpr;
        origin_ = QPointF((device.width() - design_.width() * fit) / 2 / dpr,
                          (device.height() - design_.height() * fit) / 2 / dpr);
    } else {
        scale_ = windowScale_;
        origin_ = {};
    }
    const bool rescaled = std::abs(scale_ - laidOutScale_) > 1e-9;
    laidOutScale_ = scale_;
    // Children destroyed since the last layout leave null pointers, which must go before the loop
    // below uses them.
    placements_.erase(std::remove_if(placements_.begin(), placements_.end(),
                                     [](const Placement& p) { return p.child.isNull(); }),
                      placements_.end());
    for (Placement& p : placements_) {
        // Every edge is rounded where it lies in the form, so a child that reaches its parent's
        // edge in the design reaches it at every scale; a grandchild then takes its place in
        // its parent from there.
        const QRect g = PlacedRect(p.child).translated(-RoundedOrigin(p.child->parentWidget()));
        // A size of 13 at scale 1.5 gives 19, not 19.5. The small addend keeps a product just
        // below a whole number from losing a pixel, and the result is never less than 1.
        if (p.fontPx > 0) {
            // Fonts come in whole pixels: rounded down, so that a text grows no more than its
            // box does.
            const int px = std::abs(scale_ - 1) > 1e-9
                               ? std::max(1, int(std::floor(p.fontPx * scale_ + 1e-9)))
                               : p.fontPx;
            SetPixelSize(p.child, px);
        }
        p.child->setGeometry(g);
        // Remembered so that Place can tell the form's own scaled font from one set by others.
        p.shownPx = p.child->font().pixelSize();
    }
    PlaceCurtains();
    FitTexts();
    FormLaidOut();
    if (hasLayer_)
        Invalidate();
    if (rescaled)
        FormRescaled();
}

// Adds the design offsets of the placed ancestors: a child at (10, 5) in a panel placed at (100,
// 50) lies at (110, 55). The walk ends at the form or at the first parent that has no placement.
QRect Form::DesignInForm(const QWidget* w) const
{
    const QRect r = DesignRect(w);
    const QWidget* parent = w->parentWidget();
    if (!parent || parent == this)
        return r;
    const auto placed = std::find_if(placements_.begin(), placements_.end(),
                                     [parent](const Placement& p) { return p.child == parent; });
    if (placed == placements_.end()) // a parent the form does not place: where it stands
        return r.translated(ToDesign(QPointF(parent->mapTo(this, QPoint(0, 0)))));
    return r.translated(DesignInForm(parent).topLeft());
}

// Rounds the edges, not position and size, so rectangles that share an edge still meet. Edges at
// 10.4 and 20.6 become 10 and 21, which is pixels 10 to 20, as QRect counts its right and bottom
// pixel in.
QRect Form::Rounded(const QRectF& r)
{
    return {QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
            QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1)};
}

// Calculated from the placement where there is one, not read from the widget, so a child comes out
// right even if its parent stands later in the list and has not been moved yet.
QPoint Form::RoundedOrigin(const QWidget* w) const
{
    if (!w || w == this)
        return {};
    const auto placed = std::find_if(placements_.begin(), placements_.end(),
                                     [w](const Placement& p) { return p.child == w; });
    if (placed == placements_.end())
        return w->mapTo(this, QPoint(0, 0));
    return PlacedRect(w).topLeft();
}

void Form::PlaceCurtains()
{
    if (curtains_.empty())
        return;
    const double dpr = devicePixelRatioF();
    const QRectF design = ToWidget(QRectF(QPointF(0, 0), QSizeF(design_)));
    // The design's edges are rounded in device pixels and turned back into window pixels, so the
    // black ends on a device pixel. Device pixel 171 at a ratio of 1.25 is 136.8: the left curtain
    // is 137 wide and black for 136.8 of it.
    const QRect device = Rounded(QRectF(design.topLeft() * dpr, design.size() * dpr));
    const double left = device.left() / dpr, top = device.top() / dpr;
    const double right = (device.right() + 1) / dpr, bottom = (device.bottom() + 1) / dpr;
    const int w = width(), h = height();
    // Left and top curtains end at `whole`, right and bottom ones begin at `part`, so a window
    // pixel cut by the edge belongs to the curtain. The slack keeps an edge at 137.0000001 from
    // taking a further pixel.
    const auto whole = [](double edge) { return int(std::ceil(edge - kEdgeSlack)); };
    const auto part = [](double edge) { return int(std::floor(edge + kEdgeSlack)); };
    // Left, right, top and bottom: where each curtain stands and what of it is black.
    const QRect at[] = {
        QRect(0, 0, whole(left), h), QRect(QPoint(part(right), 0), QPoint(w - 1, h - 1)),
        QRect(0, 0, w, whole(top)), QRect(QPoint(0, part(bottom)), QPoint(w - 1, h - 1))};
    // In each curtain's own coordinates: with the design's right edge at 956.8 the curtain starts
    // at 956 and its black at 0.8.
    const QRectF black[] = {QRectF(0, 0, left, h), QRectF(right - part(right), 0, w - right, h),
                            QRectF(0, 0, w, top), QRectF(0, bottom - part(bottom), w, h - bottom)};
    for (std::size_t i = 0; i < curtains_.size() && i < std::size(at); ++i) {
        BarCurtain* c = curtains_[i];
        if (!c)
            continue;
        // Where the design reaches the screen's edge the bar has no area, and an earlier curtain
        // there must go.
        if (!scaled_ || at[i].isEmpty() || black[i].isEmpty()) {
            c->hide();
            continue;
        }
        c->black = black[i];
        c->setGeometry(at[i]);
        // Above the children, since one that takes the bars reaches over the whole cut pixel.
        c->raise();
        c->show();
        c->update();
    }
}

bool Form::TakesBars(const QWidget* child) const
{
    return std::find(barTargets_.begin(), barTargets_.end(), child) != barTargets_.end();
}

QRect Form::PlacedRect(const QWidget* child) const
{
    const QRectF w = ToWidget(QRectF(DesignInForm(child)));
    QRect g = Rounded(w);
    if (!TakesBars(child))
        return g;
    // A surface's edge beside the bars lies inside a window pixel in general: the surface
    // takes the whole pixel, and paints black what its drawing leaves of it.
    const Qt::Edges bars = BarEdges(child);
    // The slack again treats an edge almost on a whole pixel as lying on it. A left edge at 136.8,
    // which Rounded puts at 137, moves out to 136; a right edge at 956.3 makes 956 the last pixel
    // instead of 955.
    if (bars & Qt::LeftEdge)
        g.setLeft(int(std::floor(w.left() + kEdgeSlack)));
    if (bars & Qt::TopEdge)
        g.setTop(int(std::floor(w.top() + kEdgeSlack)));
    if (bars & Qt::RightEdge)
        g.setRight(int(std::ceil(w.right() - kEdgeSlack)) - 1);
    if (bars & Qt::BottomEdge)
        g.setBottom(int(std::ceil(w.bottom() - kEdgeSlack)) - 1);
    return g;
}

// Scaled to device pixels before rounding, so the rounding of PlacedRect does not carry over: an
// edge at 50.4 window pixels and a ratio of 1.5 lands on 76, not on 75.
QRect Form::DeviceRect(const QWidget* child) const
{
    const double dpr = devicePixelRatioF();
    const QRectF design = ToWidget(QRectF(DesignInForm(child)));
    return Rounded(QRectF(design.topLeft() * dpr, design.size() * dpr));
}

// Sides on or past the design's edge, none unless the form is in full screen. In a design 800 wide
// a child whose last pixel is 799 touches the right. A side counts even where its bar has no
// width.
Qt::Edges Form::BarEdges(const QWidget* child) const
{
    Qt::Edges edges;
    if (!scaled_)
        return edges;
    const QRect d = DesignInForm(child);
    if (d.left() <= 0)
        edges |= Qt::LeftEdge;
    if (d.top() <= 0)
        edges |= Qt::TopEdge;
    if (d.right() >= design_.width() - 1)
        edges |= Qt::RightEdge;
    if (d.bottom() >= design_.height() - 1)
        edges |= Qt::BottomEdge;
    return edges;
}

void Form::SetPixelSize(QWidget* w, int px)
{
    // An equal size is left alone, which spares the widget a font change and the work that follows
    // from it.
    if (w->font().pixelSize() == px)
        return;
    QFont f = w->font();
    f.setPixelSize(px);
    w->setFont(f);
}

// QFontMetrics::horizontalAdvance measures a string as a single line, so the lines are split and
// measured one by one.
int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

namespace {
// How wide a control's one line of text and what goes with it (a radio mark, a frame) must be;
// 0 for controls whose text wraps or that have none.
int TextWidthOf(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // Tags in a label set to plain text are shown as letters, so such a label is measured like
        // any other.
        if (label->wordWrap() || label->text().isEmpty() ||
            (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text())))
            return 0;
        const QMargins m = label->contentsMargins();
        return WidestLine(QFontMetrics(label->font()), label->text()) + 2 * label->margin() +
               m.left() + m.right();
    }
    // The size hint counts the mark and its spacing along with the text.
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
        return static_cast<const QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title().isEmpty() ? 0 : box->minimumSizeHint().width();
    return 0;
}
} // namespace

int Form::TextWidth(Placement& p)
{
    const auto* label = qobject_cast<const QLabel*>(p.child.data());
    if (!label || label->wordWrap() || label->textFormat() != Qt::PlainText)
        return TextWidthOf(p.child);
    Measured& m = p.measured;
    if (m.width < 0 || m.text != label->text() || m.font != label->font() ||
        m.margins != label->contentsMargins() || m.margin != label->margin())
        m = {label->text(), label->font(), label->contentsMargins(), label->margin(),
             TextWidthOf(label)};
    return m.width;
}

void Form::FitTexts()
{
    // Letters are hinted to whole pixels, so a text may still come out a little wider than its
    // box scaled: then its font steps down until it fits. No text is wider than its box.
    for (Placement& p : placements_) {
        if (p.child.isNull() || p.fontPx <= 0)
            continue;
        for (int px = p.child->font().pixelSize(); px > 1 && TextWidth(p) > p.child->width();)
            SetPixelSize(p.child, --px);
        p.shownPx = p.child->font().pixelSize();
    }
}

// Rounded down, not toward zero, so a position just left of the design, at -0.5, becomes -1 and is
// not mistaken for column 0.
QPoint Form::ToDesign(QPointF widgetPos) const
{
    const QPointF d = (widgetPos - origin_) / scale_;
    return {int(std::floor(d.x())), int(std::floor(d.y()))};
}

// The inverse of ToDesign, left unrounded because its callers round edges in different ways.
QRectF Form::ToWidget(const QRectF& r) const
{
    return {origin_.x() + r.x() * scale_, origin_.y() + r.y() * scale_, r.width() * scale_,
            r.height() * scale_};
}

void Form::EnableCanvasLayer(const QColor& background)
{
    hasLayer_ = true;
    layerBackground_ = background;
    EnsureLayer();
}

// Makes the layer as large as the design in device pixels: 800 by 600 at scale 1 and a ratio of
// 1.5 needs 1200 by 900. An image of the right size is kept with its contents; a new one starts as
// plain background and is marked for painting.
void Form::EnsureLayer()
{
    const double dpr = devicePixelRatioF();
    const double s = scale_ * dpr;
    const QSize px(int(std::lround(design_.width() * s)), int(std::lround(design_.height() * s)));
    if (layer_.size() != px) {
        // The canvas is still bound to the old image, so it is released before that image is
        // replaced.
        layerCanvas_.Release();
        layer_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
        layer_.fill(layerBackground_);
        layerCanvas_.Bind(&layer_, s);
        layerDirty_ = true;
    }
}

Canvas& Form::CanvasLayer()
{
    EnsureLayer();
    return layerCanvas_;
}

// Marks the layer and asks for a repaint; FormPaint runs later, from paintEvent, so several calls
// in a row cost one drawing.
void Form::Invalidate()
{
    layerDirty_ = true;
    update();
}

void Form::RepaintLayerNow()
{
    if (!hasLayer_)
        return;
    EnsureLayer();
    if (layerDirty_) {
        // Cleared before FormPaint, so that an Invalidate made while painting is not lost.
        layerDirty_ = false;
        FormPaint();
    }
    // The canvas lets go of the image before paintEvent draws it to the window.
    layerCanvas_.Release();
}

void Form::RenderPicturesAhead()
{
    if (picturesAheadAt_ == size())
        return;
    picturesAheadAt_ = size();
    std::vector<Picture::Wanted> wanted;
    for (const QWidget* w : findChildren<QWidget*>())
        if (const auto* shows = dynamic_cast<const ShowsPictures*>(w);
            shows && w->isVisibleTo(this))
            shows->PicturesShown(wanted);
    Picture::RenderAhead(wanted);
}

void Form::paintEvent(QPaintEvent*)
{
    RenderPicturesAhead(); // unless done since the form was shown or resized
    QPainter p(this);
    const QRectF design = ToWidget(QRectF(QPointF(0, 0), QSizeF(design_)));
    if (scaled_) {
        // Black where an opaque layer does not cover every pixel (a pixel short of its
        // edges, which may fall between pixels): the bars.
        QRegion bars(rect());
        if (hasLayer_ && layerBackground_.alpha() == 255)
            bars -= QRect(
                QPoint(int(std::ceil(design.left())) + 1, int(std::ceil(design.top())) + 1),
                QPoint(int(std::floor(design.right())) - 2, int(std::floor(design.bottom())) - 2));
        for (const QRect& r : bars)
            p.fillRect(r, Qt::black);
    }
    if (hasLayer_) {
        RepaintLayerNow();
        p.drawImage(design, layer_);
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (hasLayer_)
        Invalidate();
    // The pictures are rendered once the window's requests are on their way to the X server,
    // which maps and exposes the window meanwhile, rather than at the first paint, after it has.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        FlushX11();
        RenderPicturesAhead();
    });
}

namespace {
// A second press in quick succession comes as a double click.
bool Press(const QMouseEvent* e)
{
    return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
}
} // namespace

// Hands an event on the bars to the child that takes them and returns true if it did. After a
// press that child stays the target in barPress_, so moves and releases reach it even when the
// pointer has gone over the design.
bool Form::ToSurfaceFromBars(QMouseEvent* e)
{
    QWidget* surface = barPress_;
    if (!surface) {
        const bool inBars =
            scaled_ && !ToWidget(QRectF(QPointF(0, 0), QSizeF(design_))).contains(e->position());
        // Moves with a button held and releases belong to a press on the form's own background.
        const bool fresh =
            Press(e) || (e->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton);
        if (!inBars || !fresh)
            return false;
        const QPoint d = ToDesign(e->position());
        // The nearest design pixel picks the child: a press at (-30, 200) looks for one that holds
        // (0, 200). If several match, the last placed is taken.
        const QPoint nearest(std::clamp(d.x(), 0, design_.width() - 1),
                             std::clamp(d.y(), 0, design_.height() - 1));
        for (const Placement& p : placements_)
            if (p.child && TakesBars(p.child) && p.child->isVisibleTo(this) &&
                p.rect.contains(nearest))
                surface = p.child;
        if (!surface)
            return false;
    }
    // A release ends the hold once no button is down; letting go of one of two keeps the target.
    if (Press(e))
        barPress_ = surface;
    else if (e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton)
        barPress_ = nullptr;
    // The position is mapped but not clamped, so the child must accept points outside its own
    // rectangle, negative ones included.
    QMouseEvent there(e->type(), surface->mapFrom(this, e->position()), e->scenePosition(),
                      e->globalPosition(), e->button(), e->buttons(), e->modifiers(),
                      e->pointingDevice());
    // sendEvent delivers before it returns, which an event on the stack requires.
    QCoreApplication::sendEvent(surface, &there);
    return true;
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    if (ToSurfaceFromBars(e))
        return;
    // Bar positions no child has taken arrive here too, so the handler may get coordinates outside
    // the design.
    const QPoint d = ToDesign(e->position());
    FormMouseMove(e->buttons(), d.x(), d.y());
}

void Form::mousePressEvent(QMouseEvent* e)
{
    if (ToSurfaceFromBars(e))
        return;
    const QPoint d = ToDesign(e->position());
    FormMouseDown(e->button(), e->buttons(), d.x(), d.y());
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    if (ToSurfaceFromBars(e))
        return;
    const QPoint d = ToDesign(e->position());
    FormMouseUp(e->button(), e->buttons(), d.x(), d.y());
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close is accepted afterwards in any case, so FormClose cannot keep the window open.
    FormClose();
    event->accept();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The new texts must be in place before Relayout, whose FitTexts measures them.
        FormRetext();
        // Fonts stepped down for the old texts start again from their design sizes.
        Relayout();
        Invalidate();
    }
}

namespace {

// Runs a handler when the watched widget gets one type of event. It returns false throughout, so
// the widget still handles the event, after the handler; a handler must therefore not delete the
// widget on the spot. Being the widget's child, the hook goes away with it.
class Hook : public QObject {
public:
    Hook(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), type_(type), handler_(std::move(handler))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type_) {
            if (type_ == QEvent::MouseButtonRelease) {
                // As for a button, dragging off before letting go cancels the click. The cast of
                // the parent holds because OnClick passes the watched widget as parent.
                auto* me = static_cast<QMouseEvent*>(e);
                auto* w = static_cast<QWidget*>(parent());
                if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
                    return false;
            }
            handler_();
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* w, std::function<void()> job) : QObject(w), job_(std::move(job))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || asked_)
            return false;
        asked_ = true;
        watched->removeEventFilter(this);
        // A turn for what came while the paint was flushed (input, a quit asked meanwhile),
        // then the job.
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> job = std::move(job_);
                deleteLater();
                job();
            });
        });
        return false;
    }

private:
    std::function<void()> job_;
    bool asked_ = false;
};

} // namespace

Form* FormOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* f = qobject_cast<Form*>(w))
            return f;
    return nullptr;
}

// The search starts at the parent, so a form is not placed in itself. Without a form the design
// rectangle is used as it is and the font size is ignored.
void PlaceInForm(QWidget* w, const QRect& designRect, int designFontPx)
{
    if (Form* f = FormOf(w->parentWidget()))
        f->Place(w, designRect, designFontPx);
    else
        w->setGeometry(designRect);
}

double FitWindowScale(QSize designOuter)
{
    const QSize device = platform().ScreenSize();
    const double desktop = platform().ScreenScale();
    if (designOuter.isEmpty() || device.isEmpty() || desktop <= 0)
        return 1;
    // Never more than the desktop's scale, so the result is at most 1. For 800 by 600 on a 1366 by
    // 768 screen at 1.5, the fit is 1.28 and the result about 0.853.
    const double fit = std::min({desktop, device.width() / double(designOuter.width()),
                                 device.height() / double(designOuter.height())});
    return fit / desktop;
}

void OnMouseMove(QWidget* w, std::function<void()> handler)
{
    // Without tracking, Qt sends moves only while a button is held.
    w->setMouseTracking(true);
    w->installEventFilter(new Hook(w, QEvent::MouseMove, std::move(handler)));
}

void OnClick(QWidget* w, std::function<void()> handler)
{
    w->installEventFilter(new Hook(w, QEvent::MouseButtonRelease, std::move(handler)));
}

void AfterFirstPaint(QWidget* w, std::function<void()> job)
{
    new FirstPaint(w, std::move(job));
}

} // namespace tk
