/*
 * Turns drawing calls in design pixels into either painting or a recording. Each drawing method
 * first offers itself to the frame record; with none set, it paints through a QPainter opened on
 * demand over the bound image. A recorded drawing carries a key, the area it may touch and a
 * closure, which puts the saved state back and calls the same method on the canvas that replays
 * it. That canvas must itself not be recording, or the drawing would be recorded again. Clips and
 * pen position are fields, so they outlast any one painter.
 */
#include "Canvas.h"

#include "FrameRecord.h"
#include "ImageList.h"
#include "Picture.h"

#include <QFontMetrics>
#include <cmath>
#include <cstring>
#include <utility>

namespace tk {

// A recorded drawing is painted by the canvas that recorded its kind: the record itself knows
// no canvas.
void DrawOp::Paint(Canvas& c) const
{
    // A pattern recorded without a clip has no closure, just the image entry, so it is painted
    // with the canvas's clip taken off. An entry with neither paints nothing.
    if (paint)
        paint(c);
    else if (image.item)
        c.PaintPattern(image, true);
}

namespace {

// Writes what a drawing depends on, so that equal keys mean equal pixels. Written into a
// buffer of its own and made a byte array once: most drawings of every frame make one.
class Key {
public:
    // The letter for the kind of drawing comes first, so two kinds with the same arguments still
    // get different keys.
    explicit Key(char op) { Raw(&op, 1); }
    Key& operator<<(int v) { return Raw(&v, sizeof v); }
    Key& operator<<(bool v) { return *this << int(v); }
    // The address goes in, not what it points to: two objects with equal contents give different
    // keys.
    Key& operator<<(const void* p) { return Raw(&p, sizeof p); }
    Key& operator<<(const QColor& c)
    {
        // Its channels at full precision, and whether it is a colour at all (an invalid one
        // reads as black).
        const QRgba64 v = c.rgba64();
        return Raw(&v, sizeof v) << c.isValid();
    }
    Key& operator<<(const QPoint& p) { return *this << p.x() << p.y(); }
    Key& operator<<(const QRect& r) { return *this << r.x() << r.y() << r.width() << r.height(); }
    // The length goes before the letters so that neighbouring texts cannot run together: "ab" then
    // "c" differs from "a" then "bc".
    Key& operator<<(const QString& t)
    {
        *this << int(t.size());
        return Raw(t.constData(), std::size_t(t.size()) * sizeof(QChar));
    }
    // Callable on an expiring key alone, because it may move the bytes out. The << operators
    // return an lvalue, hence the std::move around the chains that build keys.
    QByteArray Bytes() &&
    {
        if (!longer_.isEmpty())
            return std::move(longer_);
        return QByteArray(buffer_, qsizetype(used_));
    }

private:
    // Appends raw bytes, in the buffer while they fit. With 94 of the 96 bytes used, a 4-byte int
    // no longer fits: the 94 move to the byte array and the int follows them. From then on
    // everything goes to the array, even a piece that would fit the buffer, which keeps the order.
    Key& Raw(const void* p, std::size_t n)
    {
        if (longer_.isEmpty() && used_ + n <= sizeof buffer_) {
            std::memcpy(buffer_ + used_, p, n);
            used_ += n;
        } else {
            if (longer_.isEmpty())
                longer_ = QByteArray(buffer_, qsizetype(used_));
            longer_.append(static_cast<const char*>(p), qsizetype(n));
        }
        return *this;
    }
    char buffer_[96];
    std::size_t used_ = 0;
    QByteArray longer_; // a key that outgrows the buffer (a text)
};

// Smoothing and antialiasing reach a little past a drawing's own box.
constexpr int kBleed = 1;

} // namespace

// The values are listed in the order State declares its members; a field added there must be added
// here and in Restore too.
Canvas::State Canvas::Saved() const
{
    return {BrushColor, BrushClear, PenColor, PenWidth, Font, FontColor, pen_, clip_, clipped_};
}

void Canvas::Restore(const State& s)
{
    BrushColor = s.brushColor;
    BrushClear = s.brushClear;
    PenColor = s.penColor;
    PenWidth = s.penWidth;
    Font = s.font;
    FontColor = s.fontColor;
    pen_ = s.pen;
    // The clip goes through the setters so that a painter already open takes it at once.
    if (s.clipped)
        SetClipRect(s.clip);
    else if (clipped_)
        ClearClip();
}

// Returns false when nothing is being recorded, which tells the caller to go on and paint. An
// empty key marks a drawing that cannot be recognised as unchanged.
bool Canvas::Record(QByteArray key, QRect area, std::function<void(Canvas&)> paint, bool exact)
{
    if (!record_)
        return false;
    // A clipped drawing cannot touch more than its clip, give or take the bleed, so its area
    // shrinks to that.
    if (clipped_)
        area &= clip_.adjusted(-kBleed, -kBleed, kBleed, kBleed);
    // The state is copied now, as the caller may change brush, pen or font before the drawing is
    // replayed. Replaying leaves that state in the canvas painted on.
    record_->Add({std::move(key),
                  area,
                  false,
                  [state = Saved(), paint = std::move(paint)](Canvas& c) {
                      c.Restore(state);
                      paint(c);
                  },
                  exact,
                  {}});
    return true;
}

// Font is a public field that may change without notice, so it is compared on each call instead of
// being watched.
const QString& Canvas::FontKey()
{
    // Building a font's key is dear; texts come many to a font.
    if (fontKey_.isEmpty() || keyedFont_ != Font) {
        keyedFont_ = Font;
        fontKey_ = Font.key();
    }
    return fontKey_;
}

// Without a clip the pattern is stored bare, with no key or closure to build. Either way the item
// is kept by pointer and must live as long as the record may be painted.
bool Canvas::RecordPattern(const DrawOp::Pattern& pattern)
{
    if (!record_)
        return false;
    if (clipped_) {
        // Clipped: kept with the clip, as any other drawing.
        const DrawOp::Pattern kept = pattern;
        Record(
            std::move(Key('P') << kept.item << kept.pattern << kept.x << kept.y << kept.ownSize
                               << clip_)
                .Bytes(),
            PatternArea(kept), [kept](Canvas& c) { c.PaintPattern(kept); }, true);
        return true;
    }
    DrawOp op;
    op.area = PatternArea(pattern);
    op.image = pattern;
    record_->Add(std::move(op));
    return true;
}

// The key holds the map's stamp, in two halves, and not its cells, so equal stamps must mean equal
// cells. The range's right and bottom are exclusive: columns 2 to 5 of 32 px patterns laid from x
// = 10 start at 74 and are 96 wide, before the bleed.
bool Canvas::RecordMap(const ImageItem& item, const MapCells& map, const CellRange& on, int x,
                       int y, bool ownSize)
{
    if (!record_ || clipped_ || on.Count() == 0)
        return false;
    const int pw = item.PatternWidth(), ph = item.PatternHeight();
    DrawOp op;
    op.key = std::move(Key('M') << &item << int(map.stamp) << int(map.stamp >> 32) << x << y
                                << ownSize << on.left << on.top << on.right << on.bottom)
                 .Bytes();
    op.area = QRect(x + on.left * pw, y + on.top * ph, (on.right - on.left) * pw,
                    (on.bottom - on.top) * ph)
                  .adjusted(-kBleed, -kBleed, kBleed, kBleed);
    op.patterns = true;
    op.paint = [item = &item, cells = map.cells, columns = map.columns, on, x, y,
                ownSize](Canvas& c) {
        // Only the cells that reach into the clip: those outside it would paint nothing.
        const QRect clip = c.deviceClipped_ ? c.deviceClip_.boundingRect() : QRect();
        const double s = c.scale_;
        const int pw = item->PatternWidth(), ph = item->PatternHeight();
        for (int r = on.top; r < on.bottom; ++r)
            for (int col = on.left; col < on.right; ++col) {
                const int cx = x + col * pw, cy = y + r * ph;
                if (!clip.isNull() && !QRectF((cx - kBleed) * s - 1, (cy - kBleed) * s - 1,
                                              (pw + 2 * kBleed) * s + 2, (ph + 2 * kBleed) * s + 2)
                                           .intersects(clip))
                    continue;
                // Cells lie row by row: with 10 columns, row 2 and column 3 give cell 23.
                const int k = (*cells)[static_cast<std::size_t>(r) * columns + col];
                c.PaintPattern({item, k, cx, cy, ownSize}, true);
            }
    };
    record_->Add(std::move(op));
    return true;
}

QRect Canvas::PatternArea(const DrawOp::Pattern& p)
{
    return QRect(p.x, p.y, p.item->PatternWidth(), p.item->PatternHeight())
        .adjusted(-kBleed, -kBleed, kBleed, kBleed);
}

// Setting the record aside makes the draw call below paint instead of recording again. An
// unclipped pattern first drops any clip that a drawing replayed before it left behind.
void Canvas::PaintPattern(const DrawOp::Pattern& p, bool unclipped)
{
    if (unclipped && clipped_)
        ClearClip();
    FrameRecord* record = std::exchange(record_, nullptr);
    if (p.ownSize)
        DrawPatternAtOwnSize(*p.item, p.pattern, p.x, p.y);
    else
        DrawPattern(*p.item, p.pattern, p.x, p.y);
    record_ = record;
}

// Any open painter is ended first, so none stays on the image while drawings are being recorded.
void Canvas::RecordInto(FrameRecord* record)
{
    Release();
    record_ = record;
}

void Canvas::SetDeviceClip(const QRegion& area)
{
    deviceClip_ = area;
    deviceClipped_ = true;
    ApplyClip();
}

void Canvas::ClearDeviceClip()
{
    deviceClipped_ = false;
    deviceClip_ = QRegion();
    ApplyClip();
}

// Lays both clips afresh, because intersecting with the clip already in force could only shrink
// it. With no painter open it does nothing: Painter() calls it on opening.
void Canvas::ApplyClip()
{
    if (!painter_ || !painter_->isActive())
        return;
    // The device clip is set untransformed, then the design clip is laid over it.
    const QTransform t = painter_->worldTransform();
    // The device region must be set without the scale, the design rectangle with it. At scale 2 a
    // design clip from 10 to 30 covers device pixels 20 to 60, cut to the region.
    painter_->setWorldTransform(QTransform());
    if (deviceClipped_)
        painter_->setClipRegion(deviceClip_);
    else
        painter_->setClipping(false);
    painter_->setWorldTransform(t);
    if (clipped_)
        painter_->setClipRect(clip_, deviceClipped_ ? Qt::IntersectClip : Qt::ReplaceClip);
}

Canvas::~Canvas()
{
    Release();
}

// The image is borrowed and must outlive any painter open on it. The old painter is ended before
// the target changes, and a scale that is not positive counts as 1.
void Canvas::Bind(QImage* target, double scale)
{
    Release();
    target_ = target;
    scale_ = scale > 0 ? scale : 1;
}

// With no image, or a null one, the painter returned is inactive, so callers check isActive()
// before drawing. It is kept as it is until Release().
QPainter& Canvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (target_ && !target_->isNull()) {
            painter_->begin(target_);
            painter_->setRenderHint(QPainter::Antialiasing, scale_ > 1.01);
            painter_->setRenderHint(QPainter::SmoothPixmapTransform);
            painter_->setRenderHint(QPainter::TextAntialiasing);
            painter_->scale(scale_, scale_);
            // Comes after the scaling, since the design clip is read through the painter's
            // transform.
            ApplyClip();
        }
    }
    return *painter_;
}

void Canvas::Release()
{
    if (painter_) {
        if (painter_->isActive())
            painter_->end();
        painter_.reset();
    }
}

void Canvas::FillRect(const QRect& r)
{
    FillRect(r, BrushColor);
}

void Canvas::FillRect(const QRect& r, const QColor& colour)
{
    if (Record(std::move(Key('F') << r << colour << clipped_ << clip_).Bytes(),
               r.adjusted(-kBleed, -kBleed, kBleed, kBleed),
               [r, colour](Canvas& c) { c.FillRect(r, colour); }))
        return;
    QPainter& p = Painter();
    if (p.isActive())
        p.fillRect(r, colour);
}

void Canvas::LineTo(int x, int y)
{
    // The pen's full width is allowed on each side, plus the bleed: a 1 px line from (10, 5) to
    // (3, 5) gets the area from (1, 3) to (12, 7).
    const int reach = PenWidth + kBleed;
    if (Record(
            std::move(Key('L') << pen_ << QPoint(x, y) << PenColor << PenWidth << clipped_ << clip_)
                .Bytes(),
            QRect(QPoint(std::min(pen_.x(), x), std::min(pen_.y(), y)),
                  QPoint(std::max(pen_.x(), x), std::max(pen_.y(), y)))
                .adjusted(-reach, -reach, reach, reach),
            [x, y](Canvas& c) { c.LineTo(x, y); })) {
        // Moved after recording, because the saved state needs the old position as the line's
        // start.
        pen_ = {x, y};
        return;
    }
    QPainter& p = Painter();
    if (p.isActive()) {
        QPen pen(PenColor);
        pen.setWidth(PenWidth);
        // Square caps add half the width at each end, so both end pixels are covered: a 1 px line
        // from 3 to 10 fills columns 3 through 10.
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // Pixel centres, so a 1 px line covers exactly one row or column of design pixels.
        const double off = PenWidth % 2 ? 0.5 : 0.0;
        // An even width gets no offset: a vertical 2 px line at x = 4 covers columns 3 and 4.
        p.drawLine(QPointF(pen_.x() + off, pen_.y() + off), QPointF(x + off, y + off));
    }
    pen_ = {x, y};
}

// Looks a text up by font and letters, laying it out on a miss. A cache grown past its limit is
// emptied whole, so use the returned reference before the next call.
const Canvas::LaidText& Canvas::Laid(const QString& text)
{
    constexpr int kMaxLaidTexts = 512;
    if (laid_.size() > kMaxLaidTexts)
        laid_.clear();
    const QString key = FontKey() + QChar(0x1f) + text;
    auto it = laid_.find(key);
    if (it == laid_.end()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), Font);
        const QFontMetrics fm(Font);
        const int w = int(std::ceil(st.size().width()));
        // Joins the background's box with the letters' ink, which may stick out of it. Ink is
        // measured from the baseline, so it is moved down by the ascent: with an ascent of 10, ink
        // reaching 12 above the baseline starts at -2.
        const QRect reach = QRect(0, 0, std::max(w, fm.horizontalAdvance(text)), fm.height()) |
                            fm.boundingRect(text).translated(0, fm.ascent());
        it = laid_.insert(key, {st, w, reach});
    }
    return *it;
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (record_) {
        const LaidText& laid = Laid(text);
        const int w = laid.width;
        const QRect box = laid.reach.translated(x, y);
        Record(
            std::move(Key('T') << x << y << text << FontKey() << FontColor << BrushClear
                               << BrushColor << clipped_ << clip_)
                .Bytes(),
            box.adjusted(-2 * kBleed, -2 * kBleed, 2 * kBleed, 2 * kBleed),
            [x, y, text](Canvas& c) { c.TextOut(x, y, text); }, BrushClear);
        // The pen moves past the text just as painting would move it, so code reading PenPos()
        // gets the same answer in both modes.
        pen_ = {x + w, y};
        return;
    }
    QPainter& p = Painter();
    if (!p.isActive())
        return;
    p.setFont(Font);
    const QStaticText& st = Laid(text).text;
    const QFontMetrics fm(Font);
    const QRect box(x, y, int(std::ceil(st.size().width())), fm.height());
    if (!BrushClear)
        p.fillRect(box, BrushColor);
    p.setPen(FontColor);
    p.drawStaticText(QPointF(x, y), st);
    pen_ = {x + box.width(), y};
}

// Measured from Font alone, so it works while recording and with no image bound.
int Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(Font).horizontalAdvance(text);
}

// The height of one line in the current font, whatever the text.
int Canvas::TextHeight(const QString&) const
{
    return QFontMetrics(Font).height();
}

void Canvas::Draw(int x, int y, const Picture& picture)
{
    StretchDraw(QRect(QPoint(x, y), picture.Size()), picture);
}

void Canvas::StretchDraw(const QRect& target, const Picture& picture)
{
    // A picture without a path has nothing to name it by, so its key stays empty. The closure
    // holds its own Picture object, not a reference to the caller's.
    if (Record(picture.Path().isEmpty()
                   ? QByteArray()
                   : std::move(Key('S') << target << picture.Path() << picture.WordsStamp()
                                        << clipped_ << clip_)
                         .Bytes(),
               target.adjusted(-kBleed, -kBleed, kBleed, kBleed),
               [target, picture](Canvas& c) { c.StretchDraw(target, picture); }))
        return;
    QPainter& p = Painter();
    if (p.isActive())
        picture.Paint(p, QRectF(target));
}

void Canvas::CopyRect(const QRect& target, const Picture& picture, const QRect& source)
{
    if (Record(picture.Path().isEmpty()
                   ? QByteArray()
                   : std::move(Key('C') << target << picture.Path() << picture.WordsStamp()
                                        << source << clipped_ << clip_)
                         .Bytes(),
               target.adjusted(-kBleed, -kBleed, kBleed, kBleed),
               [target, picture, source](Canvas& c) { c.CopyRect(target, picture, source); }))
        return;
    QPainter& p = Painter();
    if (p.isActive())
        picture.Paint(p, QRectF(target), QRectF(source));
}

void Canvas::CopyRect(const QRect& target, const Canvas& source, const QRect& sourceRect)
{
    // Another canvas's pixels may change unseen: never taken as unchanged.
    if (Record(
            {}, target.adjusted(-kBleed, -kBleed, kBleed, kBleed),
            [target, &source, sourceRect](Canvas& c) { c.CopyRect(target, source, sourceRect); }))
        return;
    QPainter& p = Painter();
    if (!p.isActive() || !source.target_)
        return;
    // The source rectangle is scaled by the source's own scale, which may differ from this
    // canvas's: at 1.5, a 20 px square at (10, 10) is read as 30 px at (15, 15).
    const double s = source.scale_;
    const QRectF src(sourceRect.x() * s, sourceRect.y() * s, sourceRect.width() * s,
                     sourceRect.height() * s);
    p.drawImage(QRectF(target), *source.target_, src);
}

void Canvas::DrawPattern(const ImageItem& item, int pattern, int x, int y)
{
    if (RecordPattern({&item, pattern, x, y, false}))
        return;
    QPainter& p = Painter();
    if (p.isActive())
        item.Draw(p, pattern, x, y);
}

void Canvas::DrawPatternAtOwnSize(const ImageItem& item, int pattern, int x, int y)
{
    if (RecordPattern({&item, pattern, x, y, true}))
        return;
    QPainter& p = Painter();
    if (!p.isActive())
        return;
    if (item.PatternRect(pattern).isEmpty())
        return;
    const double s = scale_;
    // The picture rasterised once at the canvas's scale; patterns are cut from it.
    const QImage& raster = item.Picture_().At(s);
    const QRect source = item.PatternIn(raster, pattern);
    DevicePixels device(p);
    // Each corner is rounded to a whole device pixel, halves away from zero: x = 7 at scale 1.5 is
    // 10.5 and lands on 11.
    p.drawImage(QPoint(int(std::lround(x * s)), int(std::lround(y * s))), raster, source);
}

// Replaces the earlier clip instead of narrowing it. It also holds for painters opened later,
// until ClearClip().
void Canvas::SetClipRect(const QRect& r)
{
    clip_ = r;
    clipped_ = true;
    ApplyClip();
}

// Lifts the design clip alone; a device clip stays in force.
void Canvas::ClearClip()
{
    clipped_ = false;
    ApplyClip();
}

} // namespace tk
