#include "DXDraw.h"

#include "Form.h"
#include "ImageList.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace tk {

namespace {

// Paints sprite patterns straight onto a canvas (the tiled background's layer).
class Painting : public SpriteCanvas {
public:
    Painting(Canvas& canvas, QSize surface, bool ownSize)
        : canvas_(canvas), surface_(surface), ownSize_(ownSize)
    {
    }
    int SurfaceWidth() const override { return surface_.width(); }
    int SurfaceHeight() const override { return surface_.height(); }
    void DrawPattern(const SpriteImage& image, int pattern, int x, int y) override
    {
        Draw(image, pattern, x, y, false);
    }
    void DrawPiece(const SpriteImage& image, int pattern, int x, int y) override
    {
        Draw(image, pattern, x, y, true);
    }

private:
    void Draw(const SpriteImage& image, int pattern, int x, int y, bool piece)
    {
        // Every image of a surface comes from an image list.
        const auto& item = static_cast<const ImageItem&>(image);
        if (ownSize_ && !piece)
            canvas_.DrawPatternAtOwnSize(item, pattern, x, y);
        else
            canvas_.DrawPattern(item, pattern, x, y);
    }
    Canvas& canvas_;
    QSize surface_;
    bool ownSize_;
};

bool Opaque(const QImage& image)
{
    const int width = image.width(), height = image.height();
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int col = 0; col < width; ++col)
            if (qAlpha(line[col]) != 255)
                return false;
    }
    return true;
}

QByteArray TileKey(const SpriteImage* image, int pattern, int x, int y, bool seamless)
{
    QByteArray key("tiles");
    const int values[] = {pattern, x, y, int(seamless)};
    key.append(reinterpret_cast<const char*>(&image), sizeof image);
    key.append(reinterpret_cast<const char*>(values), sizeof values);
    return key;
}

} // namespace

DXDraw::DXDraw(QSize surfaceSize, QWidget* parent) : QWidget(parent), surface_(surfaceSize)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.RecordInto(&frame_);
    resize(surface_);
}

DXDraw::~DXDraw() = default;

void DXDraw::Allocate(double scale, QSize px)
{
    if (scale <= 0)
        scale = 1;
    if (px.isEmpty())
        px = QSize(int(std::lround(surface_.width() * scale)),
                   int(std::lround(surface_.height() * scale)));
    if (px == front_.size() && std::abs(scale - bufferScale_) < 1e-9)
        return;
    bufferScale_ = scale;
    differing_.clear();
    recalled_.clear();
    sighted_.clear();
    front_ = QImage(px, QImage::Format_RGB32);
    front_.fill(Qt::black);
    canvas_.Bind(nullptr, bufferScale_); // the recording canvas measures at the frame's scale
    everything_ = true;
}

DXDraw::FramePlace DXDraw::PlaceOfFrame() const
{
    const auto* form = qobject_cast<const Form*>(parentWidget());
    const double dpr = devicePixelRatioF();
    FramePlace place;
    QPointF at;
    if (form && form->Scaled() && !form->DesignRect(this).isEmpty()) {
        const QRect device = form->DeviceRect(this);
        place.rect = {QPointF(device.topLeft()) / dpr - QPointF(pos()),
                      QSizeF(device.size()) / dpr};
        place.pixels = device.size();
        at = QPointF(device.topLeft()) + QPointF(form->mapTo(window(), QPoint())) * dpr;
    } else {
        place.rect = QRectF(rect());
        place.pixels = {int(std::lround(width() * dpr)), int(std::lround(height() * dpr))};
        at = QPointF(mapTo(window(), QPoint())) * dpr;
    }
    const QPoint whole = at.toPoint();
    if (std::abs(at.x() - whole.x()) <= 1e-6 && std::abs(at.y() - whole.y()) <= 1e-6)
        place.onWholePixel = whole;
    return place;
}

std::optional<QPoint> DXDraw::FramePlace::InWindow(QSize frame) const
{
    return frame == pixels ? onWholePixel : std::nullopt;
}

QRectF DXDraw::FrameRect() const
{
    return PlaceOfFrame().rect;
}

std::optional<QPoint> DXDraw::FrameInWindow() const
{
    return PlaceOfFrame().InWindow(front_.size());
}

QSize DXDraw::FrameDevicePixels() const
{
    return PlaceOfFrame().pixels;
}

void DXDraw::AllocateForScreen()
{
    AllocateFor(FrameDevicePixels());
}

void DXDraw::AllocateFor(QSize px)
{
    if (px.isEmpty())
        Allocate(1);
    else
        Allocate(px.width() / double(surface_.width()), px);
}

void DXDraw::Initialize()
{
    if (front_.isNull()) {
        if (width() > 0)
            AllocateForScreen();
        else
            Allocate(1);
    }
    initialized_ = true;
    if (OnInitialize)
        OnInitialize();
}

void DXDraw::Finalize()
{
    if (!initialized_)
        return;
    initialized_ = false;
    canvas_.Release();
    if (OnFinalize)
        OnFinalize();
}

void DXDraw::DrawPattern(const SpriteImage& image, int pattern, int x, int y)
{
    const auto& item = static_cast<const ImageItem&>(image);
    if (ownSize_)
        canvas_.DrawPatternAtOwnSize(item, pattern, x, y);
    else
        canvas_.DrawPattern(item, pattern, x, y);
}

void DXDraw::DrawPiece(const SpriteImage& image, int pattern, int x, int y)
{
    // Every image of a surface comes from an image list.
    canvas_.DrawPattern(static_cast<const ImageItem&>(image), pattern, x, y);
}

void DXDraw::DrawMap(const SpriteImage& image, const MapCells& map, int x, int y, bool seamless)
{
    // A map of many cells is one drawing of the frame, not one per cell: a frame's cost goes
    // with its drawings, and a map does not change while the flame beside it does.
    const CellRange on = CellsOnSurface(image, map, x, y, SurfaceWidth(), SurfaceHeight());
    if (on.Count() > 1 && canvas_.RecordMap(static_cast<const ImageItem&>(image), map, on, x, y,
                                            ownSize_ && !seamless))
        return;
    SpriteCanvas::DrawMap(image, map, x, y, seamless);
}

void DXDraw::DrawTiled(const SpriteImage& image, int pattern, int x, int y, bool seamless)
{
    // Tiles already laid for this frame's scale say whether they hide all beneath them.
    tiledItem_ = &static_cast<const ImageItem&>(image);
    const TileCache& t = tiles_;
    const bool opaque = t.image == &image && t.pattern == pattern && t.x == x && t.y == y &&
                        t.seamless == seamless && t.scale == bufferScale_ &&
                        t.composed.size() == front_.size() &&
                        t.composed.format() == QImage::Format_RGB32;
    frame_.Add({TileKey(&image, pattern, x, y, seamless),
                QRect(QPoint(0, 0), surface_),
                false,
                [this, &image, pattern, x, y, seamless](Canvas& c) {
                    PaintTiled(c, image, pattern, x, y, seamless);
                },
                true,
                {},
                opaque});
}

void DXDraw::PaintTiled(Canvas& c, const SpriteImage& image, int pattern, int x, int y,
                        bool seamless) const
{
    // The tiles are laid once per scale; frames copy the part they need.
    TileCache& t = tiles_;
    const QSize size = front_.size();
    if (t.image != &image || t.pattern != pattern || t.x != x || t.y != y ||
        t.seamless != seamless || t.scale != bufferScale_ || t.composed.size() != size) {
        t = {&image,
             pattern,
             x,
             y,
             seamless,
             bufferScale_,
             QImage(size, QImage::Format_ARGB32_Premultiplied)};
        t.composed.fill(Qt::transparent);
        Canvas layer;
        layer.Bind(&t.composed, bufferScale_);
        Painting painting(layer, surface_, ownSize_);
        painting.SpriteCanvas::DrawTiled(image, pattern, x, y, seamless);
        layer.Release();
        if (Opaque(t.composed))
            t.composed = std::move(t.composed).convertToFormat(QImage::Format_RGB32); // in place
    }
    QPainter& p = c.Painter();
    if (!p.isActive())
        return;
    const QTransform saved = p.worldTransform();
    p.setWorldTransform(QTransform());
    // Only the part inside the clip: the engine would otherwise walk the whole picture.
    const QRect part = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() & t.composed.rect()
                                       : t.composed.rect();
    if (!part.isEmpty())
        p.drawImage(part.topLeft(), t.composed, part);
    p.setWorldTransform(saved);
}

void DXDraw::BeginSprites()
{
    frame_.BeginSprites();
}

void DXDraw::EndSprites()
{
    frame_.EndSprites();
}

void DXDraw::Changed(const Box& area)
{
    constexpr int kBleed = 1; // smoothing reaches a little past a pattern's box
    pending_ += ToDevice(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom))
                             .adjusted(-kBleed, -kBleed, kBleed - 1, kBleed - 1));
}

void DXDraw::PatternChanged(const SpriteImage& image, int from, int to, int x, int y,
                            const Box& area)
{
    // Every image of a surface comes from an image list.
    const auto& item = static_cast<const ImageItem&>(image);
    const Differing& part = DifferingPart(item, from, to);
    // A pattern that lands on as many device pixels as its cut has is copied pixel for pixel
    // (ImageItem::Draw): only the pixels that differ change, with no smoothing around them.
    const double s = bufferScale_;
    const QPoint at(int(std::lround(x * s)), int(std::lround(y * s)));
    const QSize placed(int(std::lround((x + item.PatternWidth()) * s)) - at.x(),
                       int(std::lround((y + item.PatternHeight()) * s)) - at.y());
    const QImage& raster = item.Picture_().At(s);
    const QRect cut = item.PatternIn(raster, to);
    if (part.measured && placed == cut.size() && raster.rect().contains(cut)) {
        const QRect within =
            ToDevice(QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)));
        pending_ += part.pixels.translated(at) & within;
        return;
    }
    const Box changed{std::max(area.left, x + part.box.left), std::max(area.top, y + part.box.top),
                      std::min(area.right, x + part.box.right),
                      std::min(area.bottom, y + part.box.bottom)};
    if (changed.left < changed.right && changed.top < changed.bottom)
        Changed(changed);
}

const DXDraw::Differing& DXDraw::DifferingPart(const ImageItem& item, int from, int to)
{
    QRect a = item.PatternRect(from), b = item.PatternRect(to);
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y()))
        std::swap(a, b); // one search for both ways
    const QImage& raster = item.Picture_().At(bufferScale_);
    const PatternPair key{raster.cacheKey(), a, b};
    if (const auto it = differing_.find(key); it != differing_.end())
        return it->second;
    const Box whole{0, 0, item.PatternWidth(), item.PatternHeight()};
    Differing part{whole, {}, false};
    if (!a.isEmpty() && !b.isEmpty() && !raster.isNull() && raster.depth() == 32) {
        // The patterns' pixels as the canvas cuts them from the picture.
        const double kx = raster.width() / double(item.Width());
        const double ky = raster.height() / double(item.Height());
        const QRect da = item.PatternIn(raster, from) & raster.rect();
        const QRect db = item.PatternIn(raster, to) & raster.rect();
        if (da.size() == db.size() && !da.isEmpty()) {
            part.measured = true;
            QRect& differs = part.pixels;
            for (int y = 0; y < da.height(); ++y) {
                const auto* la = reinterpret_cast<const QRgb*>(raster.constScanLine(da.top() + y));
                const auto* lb = reinterpret_cast<const QRgb*>(raster.constScanLine(db.top() + y));
                int left = -1, right = -1;
                for (int x = 0; x < da.width(); ++x)
                    if (la[da.left() + x] != lb[db.left() + x]) {
                        if (left < 0)
                            left = x;
                        right = x;
                    }
                if (left >= 0)
                    differs |= QRect(left, y, right + 1 - left, 1);
            }
            if (differs.isEmpty()) {
                part.box = Box{};
            } else {
                constexpr int kMargin = 1;
                part.box = Box{
                    std::max(0, int(std::floor(differs.left() / kx)) - kMargin),
                    std::max(0, int(std::floor(differs.top() / ky)) - kMargin),
                    std::min(whole.right, int(std::ceil((differs.right() + 1) / kx)) + kMargin),
                    std::min(whole.bottom, int(std::ceil((differs.bottom() + 1) / ky)) + kMargin)};
            }
        }
    }
    return differing_.emplace(key, std::move(part)).first->second;
}

void DXDraw::Fill(const QColor& colour)
{
    const QByteArray key = QByteArrayLiteral("fill") + QByteArray::number(colour.rgba());
    frame_.Add({key,
                QRect(QPoint(0, 0), surface_),
                false,
                [colour](Canvas& c) {
                    QPainter& p = c.Painter();
                    if (!p.isActive())
                        return;
                    const QTransform saved = p.worldTransform();
                    p.setWorldTransform(QTransform());
                    p.fillRect(c.Target()->rect(), colour); // all of the target
                    p.setWorldTransform(saved);
                },
                true,
                {},
                colour.alpha() == 255});
}

QRect DXDraw::ToDevice(const QRect& r) const
{
    const double s = bufferScale_;
    return QRect(
        QPoint(int(std::floor(r.left() * s)), int(std::floor(r.top() * s))),
        QPoint(int(std::ceil((r.right() + 1) * s)) - 1, int(std::ceil((r.bottom() + 1) * s)) - 1));
}

void DXDraw::UpdateBase()
{
    const auto& ops = frame_.Ops();
    const auto& before = shownFrame_.Ops();
    std::size_t head = 0;
    while (head < ops.size() && head < before.size() && ops[head].SameAs(before[head]))
        ++head;
    const bool usable = !base_.isNull() && base_.size() == front_.size() && !everything_;
    if (!usable || !CarryBase()) {
        baseOps_.clear();
        base_ = QImage();
        ++baseStamp_;
    }
    // A new base once the still part has held for a while, so that a drag or a sprite that
    // comes and goes does not make one every frame; a base that still holds is kept.
    stillFrames_ = head == lastHead_ ? stillFrames_ + 1 : 0;
    if (base_.isNull() && head >= kMinBaseOps && stillFrames_ >= kBaseFrames) {
        baseOps_.assign(ops.begin(), ops.begin() + std::ptrdiff_t(head));
        base_ = QImage(front_.size(), front_.format());
        Compose(base_, QRegion(base_.rect()), baseOps_, false);
        ++baseStamp_;
    }
    lastHead_ = head;
}

bool DXDraw::CarryBase()
{
    // The frame begins with the base's drawings, a few of them perhaps come or gone (a blot
    // dropped among the still scene): the base is composed again where those reach.
    const auto& ops = frame_.Ops();
    const std::size_t n = baseOps_.size();
    const auto reach = [this](const DrawOp& op) {
        return op.Paints() && !op.area.isEmpty() ? ToDevice(op.area) : QRect();
    };
    QRegion changed;
    int differences = 0;
    std::size_t i = 0, j = 0;
    while (i < n) {
        if (j < ops.size() && ops[j].SameAs(baseOps_[i])) {
            ++i;
            ++j;
            continue;
        }
        if (++differences > kMaxCarried)
            return false;
        // Drawings that came in before the next of the base's, or of the base's that went.
        std::size_t came = 0, went = 0;
        for (std::size_t k = 1; k <= kCarryLook && !came && !went; ++k) {
            if (j + k < ops.size() && ops[j + k].SameAs(baseOps_[i]))
                came = k;
            else if (i + k < n && j < ops.size() && ops[j].SameAs(baseOps_[i + k]))
                went = k;
        }
        if (came) {
            for (; came > 0; --came)
                changed += reach(ops[j++]);
        } else if (went) {
            for (; went > 0; --went)
                changed += reach(baseOps_[i++]);
        } else {
            // One drawing changed (a sled that moves): the base ends before it, so that what
            // moves is composed above it rather than into it at every frame.
            for (; i < n; ++i)
                changed += reach(baseOps_[i]);
        }
    }
    if (j == 0)
        return false;
    if (differences > 0) {
        baseOps_.assign(ops.begin(), ops.begin() + std::ptrdiff_t(j));
        if (!changed.isEmpty()) {
            Compose(base_, changed & base_.rect(), baseOps_, false);
            ++baseStamp_;
        }
    }
    return true;
}

void DXDraw::Compose(QImage& target, const QRegion& area, const std::vector<DrawOp>& ops,
                     bool fromBase) const
{
    const std::size_t baseLength = fromBase && !base_.isNull() ? baseOps_.size() : 0;
    // Where each drawing reaches, in device pixels, found once for every rectangle.
    std::vector<QRect>& reach = reach_;
    reach.clear();
    std::vector<QRect> inexact;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        reach.push_back(op.Paints() ? ToDevice(op.area) : QRect());
        if (op.Paints() && !op.exact && i >= baseLength)
            inexact.push_back(reach.back());
    }
    Canvas c;
    // One rectangle at a time: a painter clipped to a rectangle paints inside it what it paints
    // unclipped, which a clip of many rectangles does not promise. A tall rectangle is taken in
    // strips: the raster engine hands a fill of more than a few dozen rows to its threads, which
    // for the small drawings of a frame costs far more than it saves.
    for (const QRect& rect : area) {
        for (int top = rect.top(), bottom = 0; top <= rect.bottom(); top = bottom + 1) {
            // A strip ends only where it cuts no text: letters cut by a clip's edge are
            // antialiased otherwise than whole (patterns, tiles and fills are plain copies).
            bottom = std::min(top + kStripRows - 1, rect.bottom());
            for (bool moved = true; moved && bottom < rect.bottom();) {
                moved = false;
                for (std::size_t i = 0; i < ops.size(); ++i)
                    if (!ops[i].image.item && !ops[i].patterns && !ops[i].opaque &&
                        reach[i].top() <= bottom && reach[i].bottom() > bottom &&
                        reach[i].left() <= rect.right() && reach[i].right() >= rect.left()) {
                        bottom = std::min(reach[i].bottom(), rect.bottom());
                        moved = true;
                    }
            }
            const QRect r(rect.left(), top, rect.width(), bottom + 1 - top);
            // A line or a scaled picture cut by the clip's edge comes out otherwise than whole:
            // where one reaches in, the rectangle is composed on a scratch frame clipped to hold
            // them whole, and only the rectangle is taken from it.
            QRect whole = r;
            for (const QRect& d : inexact)
                if (d.intersects(r))
                    whole |= d;
            whole &= target.rect();
            QImage* into = &target;
            if (whole != r) {
                if (scratch_.size() != target.size() || scratch_.format() != target.format())
                    scratch_ = QImage(target.size(), target.format());
                into = &scratch_;
            }
            // Every frame starts from black, unless a drawing hides all that lies beneath it
            // here: then the frame starts with the last such drawing.
            std::size_t first = ops.size();
            while (first > baseLength &&
                   !(ops[first - 1].opaque && reach[first - 1].contains(whole)))
                --first;
            const bool start = first > baseLength;
            if (start)
                --first;
            // A small strip drawn as it was lately (an animation come round again): copied,
            // without a painter.
            QByteArray drawn;
            if (&target == &front_ && into == &target &&
                qint64(r.width()) * r.height() <= kRecallPixels)
                drawn = Drawn(ops, reach, r, first, start ? 2 : baseLength > 0 ? 1 : 0);
            const auto recalled =
                drawn.isEmpty()
                    ? recalled_.end()
                    : std::find_if(recalled_.begin(), recalled_.end(), [&](const Recalled& k) {
                          return k.rect == r && k.drawn == drawn;
                      });
            if (recalled != recalled_.end()) {
                // Written in place only into pixels of its own: a painter may be at work on them
                // (a frame shared with a copy is composed as any other strip).
                if (recalled->pixels.format() == target.format() && target.isDetached()) {
                    const QImage& pixels = recalled->pixels;
                    const int bytesPerPixel = target.depth() / 8;
                    const std::size_t bytes = std::size_t(r.width()) * std::size_t(bytesPerPixel);
                    for (int y = 0; y < r.height(); ++y)
                        std::memcpy(target.scanLine(r.top() + y) + r.left() * bytesPerPixel,
                                    pixels.constScanLine(y), bytes);
                    continue;
                }
                drawn.clear(); // kept already
            }
            if (c.Target() != into)
                c.Bind(into, bufferScale_); // one painter for every strip on the same image
            c.SetDeviceClip(QRegion(whole));
            QPainter& p = c.Painter();
            if (!p.isActive())
                return;
            const QTransform saved = p.worldTransform();
            p.setWorldTransform(QTransform());
            if (!start) {
                if (baseLength > 0)
                    p.drawImage(whole.topLeft(), base_, whole);
                else
                    p.fillRect(whole, Qt::black);
            }
            p.setWorldTransform(saved);
            for (std::size_t i = first; i < ops.size(); ++i)
                if (reach[i].intersects(r))
                    ops[i].Paint(c);
            // Kept only once drawn so twice: a strip of a run, drawn otherwise every frame, costs
            // no copy.
            if (!drawn.isEmpty()) {
                const std::size_t sighting =
                    qHashMulti(0, drawn, r.x(), r.y(), r.width(), r.height());
                const auto seen = std::find(sighted_.begin(), sighted_.end(), sighting);
                if (seen != sighted_.end()) {
                    sighted_.erase(seen);
                    if (recalled_.size() >= kRecalled)
                        recalled_.erase(recalled_.begin());
                    recalled_.push_back({std::move(drawn), r, target.copy(r)});
                } else {
                    if (sighted_.size() >= kSighted)
                        sighted_.erase(sighted_.begin());
                    sighted_.push_back(sighting);
                }
            }
            if (into != &target) {
                QPainter copy(&target);
                copy.setCompositionMode(QPainter::CompositionMode_Source);
                copy.drawImage(r.topLeft(), scratch_, r);
            }
        }
    }
    c.Release();
}

QByteArray DXDraw::Drawn(const std::vector<DrawOp>& ops, const std::vector<QRect>& reach,
                         const QRect& r, std::size_t first, int start) const
{
    // What starts the strip (black, the base as it is now, or a drawing), then every drawing
    // over it, each as its key or its pattern says: equal for equal pixels, at this scale.
    QByteArray drawn;
    const auto add = [&drawn](const auto& value) {
        drawn.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(start);
    add(bufferScale_);
    if (start == 1)
        add(baseStamp_);
    for (std::size_t i = first; i < ops.size(); ++i) {
        if (!reach[i].intersects(r))
            continue;
        const DrawOp& op = ops[i];
        if (op.image.item) {
            add(op.image.item);
            add(op.image.pattern);
            add(op.image.x);
            add(op.image.y);
            add(op.image.ownSize);
            add(op.image.item->Picture_().At(bufferScale_).cacheKey());
        } else if (!op.key.isEmpty()) {
            add(op.key.size());
            drawn.append(op.key);
        } else {
            return {}; // a drawing that never equals another
        }
    }
    return drawn;
}

void DXDraw::Flip()
{
    // The form may have moved the surface's drawing by a device pixel without resizing it.
    const FramePlace place = PlaceOfFrame();
    if (!fixedScale_ && initialized_ && width() > 0)
        AllocateFor(place.pixels);
    canvas_.Release();
    // The pictures' words have changed language since the last frame: the same drawings no
    // longer show the same pixels, so this frame is composed whole.
    if (words_ != Picture::CurrentWordsStamp()) {
        words_ = Picture::CurrentWordsStamp();
        everything_ = true;
        tiles_ = TileCache();
        baseOps_.clear();
        base_ = QImage();
        ++baseStamp_;
        recalled_.clear();
        sighted_.clear();
    }
    QRegion area = pending_;
    bool all = everything_;
    if (!all)
        for (const QRect& r : frame_.ChangedSince(shownFrame_, all))
            area += ToDevice(r);
    if (all) {
        area = front_.rect();
        RenderPicturesAhead();
    }
    area &= front_.rect();
    composed_ = area;
    shown_ = QRegion();
    directlyShown_ = QRegion();
    if (!area.isEmpty()) {
        UpdateBase();
        Compose(front_, area, frame_.Ops(), true);
        // The window repaints whole pixels of its own over what was composed; a frame with the
        // window's own pixels is shown straight on it where nothing lies over it.
        const QRectF frame = place.rect;
        const double kx = frame.width() / front_.width();
        const double ky = frame.height() / front_.height();
        const auto inWidget = [&](const QRect& r) {
            return QRectF(frame.x() + r.x() * kx, frame.y() + r.y() * ky, r.width() * kx,
                          r.height() * ky)
                .toAlignedRect();
        };
        for (const QRect& r : area)
            shown_ += inWidget(r);
        const std::optional<QPoint> at = place.InWindow(front_.size());
        const QRegion left = at ? direct_.Show(this, front_, *at, area) : area;
        directlyShown_ = area - left;
        QRegion repaint;
        for (const QRect& r : left)
            repaint += inWidget(r);
        if (!repaint.isEmpty())
            update(repaint);
    }
    pending_ = QRegion();
    everything_ = false;
    std::swap(shownFrame_, frame_);
    frame_.Clear();
}

void DXDraw::RenderPicturesAhead() const
{
    // Every pattern is cut from its picture rasterised at the frame's scale.
    std::vector<Picture::Wanted> wanted;
    const ImageItem* last = nullptr;
    for (const DrawOp& op : frame_.Ops())
        if (op.image.item && op.image.item != last) {
            last = op.image.item;
            wanted.push_back({&last->Picture_(), bufferScale_});
        }
    if (tiledItem_)
        wanted.push_back({&tiledItem_->Picture_(), bufferScale_});
    Picture::RenderAhead(wanted);
}

void DXDraw::Expose(const QRect& area)
{
    if (area.isEmpty())
        everything_ = true;
    else
        pending_ += ToDevice(area);
}

QImage DXDraw::FullRedraw() const
{
    QImage image(front_.size(), front_.format());
    Compose(image, QRegion(image.rect()), shownFrame_.Ops(), false);
    return image;
}

QColor DXDraw::Pixel(int x, int y) const
{
    // The last flipped frame.
    const int px = int((x + 0.5) * bufferScale_);
    const int py = int((y + 0.5) * bufferScale_);
    if (!front_.valid(px, py))
        return {};
    return front_.pixelColor(px, py);
}

void DXDraw::SetBufferScale(double scale)
{
    fixedScale_ = true;
    Allocate(scale);
}

void DXDraw::SetHandCursor(bool hand)
{
    if (hand == hand_)
        return;
    hand_ = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DXDraw::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const double dpr = devicePixelRatioF();
    const QRectF frame = FrameRect();
    // The widget's pixels wholly inside the drawing.
    const QRect inside(
        QPoint(int(std::ceil(frame.left() - 1e-6)), int(std::ceil(frame.top() - 1e-6))),
        QPoint(int(std::floor(frame.right() + 1e-6)) - 1,
               int(std::floor(frame.bottom() + 1e-6)) - 1));
    if (const QRegion beyond = event->region().subtracted(QRegion(inside)); !beyond.isEmpty())
        PaintBeyondFrame(p, frame, beyond);
    if (front_.size() == FrameDevicePixels()) {
        // The frame has the window's own pixels: copy only what is asked for, in strips (see
        // Compose).
        const int rows = std::max(1, int(kStripRows / dpr));
        const QPointF at = frame.topLeft();
        for (const QRect& rect : event->region())
            for (int top = rect.top(); top <= rect.bottom(); top += rows) {
                const QRectF r = QRectF(rect.left(), top, rect.width(),
                                        std::min(rows, rect.bottom() + 1 - top)) &
                                 frame;
                if (r.isEmpty())
                    continue;
                p.drawImage(r, front_,
                            QRectF((r.x() - at.x()) * dpr, (r.y() - at.y()) * dpr, r.width() * dpr,
                                   r.height() * dpr));
            }
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(frame, front_);
}

void DXDraw::PaintBeyondFrame(QPainter& p, const QRectF& frame, const QRegion& area) const
{
    // The widget's whole pixels may reach a little past its drawing: black beside the bars;
    // on any other side the drawing's edge drawn on, to meet what lies next to it.
    p.save();
    p.setClipRegion(area);
    p.fillRect(rect(), Qt::black);
    const auto* form = qobject_cast<const Form*>(parentWidget());
    const Qt::Edges bars = form ? form->BarEdges(this) : Qt::Edges();
    const QRectF all(rect());
    const QSizeF px(front_.width(), front_.height());
    if (!(bars & Qt::LeftEdge) && frame.left() > all.left())
        p.drawImage(QRectF(all.left(), frame.top(), frame.left() - all.left(), frame.height()),
                    front_, QRectF(0, 0, 1, px.height()));
    if (!(bars & Qt::RightEdge) && frame.right() < all.right())
        p.drawImage(QRectF(frame.right(), frame.top(), all.right() - frame.right(), frame.height()),
                    front_, QRectF(px.width() - 1, 0, 1, px.height()));
    if (!(bars & Qt::TopEdge) && frame.top() > all.top())
        p.drawImage(QRectF(frame.left(), all.top(), frame.width(), frame.top() - all.top()), front_,
                    QRectF(0, 0, px.width(), 1));
    if (!(bars & Qt::BottomEdge) && frame.bottom() < all.bottom())
        p.drawImage(
            QRectF(frame.left(), frame.bottom(), frame.width(), all.bottom() - frame.bottom()),
            front_, QRectF(0, px.height() - 1, px.width(), 1));
    p.restore();
}

void DXDraw::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!fixedScale_ && width() > 0)
        AllocateForScreen();
}

QPoint DXDraw::ToSurface(QPointF pos) const
{
    const QRectF frame = FrameRect();
    const double k = frame.width() > 0 ? surface_.width() / frame.width() : 1;
    const QPointF d = (pos - frame.topLeft()) * k;
    return {int(std::floor(d.x())), int(std::floor(d.y()))};
}

void DXDraw::mousePressEvent(QMouseEvent* e)
{
    const QPoint s = ToSurface(e->position());
    if (OnMouseDown)
        OnMouseDown(e->button(), e->buttons(), s.x(), s.y());
}

void DXDraw::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint s = ToSurface(e->position());
    if (OnMouseMove)
        OnMouseMove(Qt::NoButton, e->buttons(), s.x(), s.y());
}

void DXDraw::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint s = ToSurface(e->position());
    if (OnMouseUp)
        OnMouseUp(e->button(), e->buttons(), s.x(), s.y());
}

} // namespace tk
