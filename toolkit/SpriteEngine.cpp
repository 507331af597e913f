/*
 * Keeps sprites, tests them for overlap, animates them and draws them in depth order through a
 * SpriteCanvas. The engine owns the sprites in creation order, which stepping and collision
 * follow, and keeps a second list of bare pointers sorted by depth for drawing. Draw records what
 * each sprite passes to the canvas and compares it with that sprite's last recording, so that the
 * canvas hears which areas differ. Killing a sprite only marks it; the engine's Dead() later takes
 * it out of both lists and saves the areas it covered for the next Draw.
 */
#include "SpriteEngine.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {
long g_liveSprites = 0;
}

void SpriteCanvas::DrawPiece(const SpriteImage& image, int pattern, int x, int y)
{
    DrawPattern(image, pattern, x, y);
}

void SpriteCanvas::DrawTiled(const SpriteImage& image, int pattern, int x0, int y0, bool seamless)
{
    const int pw = image.PatternWidth();
    const int ph = image.PatternHeight();
    if (pw <= 0 || ph <= 0)
        return;
    // Start at the first tile left of / above the surface so the grid stays anchored at (x0, y0).
    int sx = x0 % pw;
    // The remainder has the sign of x0, so only a positive one must step back a tile. With pw =
    // 32, x0 = 70 gives 6 and then -26, while x0 = -70 gives -6 and stays.
    if (sx > 0)
        sx -= pw;
    int sy = y0 % ph;
    if (sy > 0)
        sy -= ph;
    for (int y = sy; y < SurfaceHeight(); y += ph)
        for (int x = sx; x < SurfaceWidth(); x += pw)
            if (seamless)
                DrawPiece(image, pattern, x, y);
            else
                DrawPattern(image, pattern, x, y);
}

CellRange CellsOnSurface(const SpriteImage& image, const MapCells& map, int x, int y,
                         int surfaceWidth, int surfaceHeight)
{
    const int pw = image.PatternWidth();
    const int ph = image.PatternHeight();
    CellRange r;
    if (pw <= 0 || ph <= 0 || !map.cells)
        return r;
    // A cell lies on the surface when it overlaps it: first the columns (rows) left of
    // (above) it, then those that reach into it.
    const auto first = [](int origin, int size, int count) {
        // Counts the cells wholly before the surface. For origin -70 and size 32 this is 70 / 32 =
        // 2: cell 1 ends at -6, where cell 2 begins and reaches in. The limit to count leaves an
        // empty range for a map that ends before the surface.
        return origin >= 0 ? 0 : std::min(count, -origin / size);
    };
    const auto end = [](int origin, int size, int count, int extent, int from) {
        const int reach = extent - origin; // cells starting before `reach` lie on the surface
        // Rounds up so that a cell cut by the far edge is included. With origin -70, size 32 and
        // extent 100, reach is 170 and k is 6: cell 5 starts at 90, cell 6 would start at 122.
        const int k = reach <= 0 ? 0 : (reach + size - 1) / size;
        // The upper bound is raised to at least from because std::clamp needs its bounds in order.
        // The result is never below from, so the range cannot have a negative length.
        return std::clamp(k, from, std::max(from, count));
    };
    r.left = first(x, pw, map.columns);
    r.right = end(x, pw, map.columns, surfaceWidth, r.left);
    r.top = first(y, ph, map.rows);
    r.bottom = end(y, ph, map.rows, surfaceHeight, r.top);
    if (r.right <= r.left || r.bottom <= r.top)
        r = {};
    return r;
}

void SpriteCanvas::DrawMap(const SpriteImage& image, const MapCells& map, int x, int y,
                           bool seamless)
{
    // The range is empty when the map has no cell list or the pattern has no size, so the loops
    // never reach through a null pointer.
    const CellRange on = CellsOnSurface(image, map, x, y, SurfaceWidth(), SurfaceHeight());
    const int pw = image.PatternWidth(), ph = image.PatternHeight();
    for (int r = on.top; r < on.bottom; ++r)
        for (int c = on.left; c < on.right; ++c) {
            // The row is widened before the multiplication, so the index is not computed in int.
            // An empty cell passes -1 on, which the canvas takes as nothing to draw.
            const int k = (*map.cells)[static_cast<std::size_t>(r) * map.columns + c];
            if (seamless)
                DrawPiece(image, k, x + c * pw, y + r * ph);
            else
                DrawPattern(image, k, x + c * pw, y + r * ph);
        }
}

void SpriteCanvas::Changed(const Box&) {}

void SpriteCanvas::PatternChanged(const SpriteImage&, int, int, int, int, const Box& area)
{
    Changed(area);
}

namespace {
// Passes a sprite's drawing on and keeps a note of it.
class Recorder : public SpriteCanvas {
public:
    // Holds only a reference, so the canvas must outlive it; Draw makes one for each pass.
    explicit Recorder(SpriteCanvas& canvas) : canvas_(canvas) {}
    int SurfaceWidth() const override { return canvas_.SurfaceWidth(); }
    int SurfaceHeight() const override { return canvas_.SurfaceHeight(); }
    void DrawPattern(const SpriteImage& image, int pattern, int x, int y) override
    {
        Note(DrawnPattern::Pattern, image, pattern, x, y);
        canvas_.DrawPattern(image, pattern, x, y);
    }
    void DrawPiece(const SpriteImage& image, int pattern, int x, int y) override
    {
        Note(DrawnPattern::Piece, image, pattern, x, y);
        canvas_.DrawPiece(image, pattern, x, y);
    }
    void DrawTiled(const SpriteImage& image, int pattern, int x, int y, bool seamless) override
    {
        // One note with the whole surface as its area stands for all the tiles. The call goes on
        // to canvas_, so single tiles that it draws there do not come back here and are not noted
        // twice.
        drawn.push_back({&image,
                         pattern,
                         x,
                         y,
                         seamless ? DrawnPattern::SeamlessTiled : DrawnPattern::Tiled,
                         {0, 0, SurfaceWidth(), SurfaceHeight()}});
        canvas_.DrawTiled(image, pattern, x, y, seamless);
    }
    void DrawMap(const SpriteImage& image, const MapCells& map, int x, int y,
                 bool seamless) override
    {
        const CellRange on = CellsOnSurface(image, map, x, y, SurfaceWidth(), SurfaceHeight());
        // A map off the surface leaves no note. When it has just left, the recording therefore
        // differs from the last one and Draw names the area it used to cover.
        if (on.Count() == 0)
            return;
        const int pw = image.PatternWidth(), ph = image.PatternHeight();
        // The stamp stands in for the cells: a changed cell brings a new stamp, so two recordings
        // differ without comparing the cells themselves.
        drawn.push_back({&image,
                         0,
                         x,
                         y,
                         seamless ? DrawnPattern::SeamlessMap : DrawnPattern::Map,
                         {x + on.left * pw, y + on.top * ph, x + on.right * pw, y + on.bottom * ph},
                         map.stamp});
        canvas_.DrawMap(image, map, x, y, seamless);
    }
    std::vector<DrawnPattern> drawn;

private:
    void Note(DrawnPattern::Kind kind, const SpriteImage& image, int pattern, int x, int y)
    {
        drawn.push_back({&image,
                         pattern,
                         x,
                         y,
                         kind,
                         {x, y, x + image.PatternWidth(), y + image.PatternHeight()}});
    }
    SpriteCanvas& canvas_;
};

// The same drawings in the same places, but for the patterns of some (a sprite's animation).
bool OnlyPatternsDiffer(const std::vector<DrawnPattern>& was, const std::vector<DrawnPattern>& is)
{
    // Equal recordings also give false, since there is no pattern change to report.
    if (was.size() != is.size() || was == is)
        return false;
    for (std::size_t i = 0; i < is.size(); ++i) {
        const DrawnPattern& a = was[i];
        const DrawnPattern& b = is[i];
        // Tiled pictures and maps are ruled out because their area spans many cells, not the box
        // of one pattern that PatternChanged describes.
        if (a.image != b.image || a.x != b.x || a.y != b.y || a.kind != b.kind ||
            !(a.area == b.area) ||
            (b.kind != DrawnPattern::Pattern && b.kind != DrawnPattern::Piece))
            return false;
    }
    return true;
}
} // namespace

bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Sprite::Sprite(SpriteEngine& engine) : engine_(engine)
{
    ++g_liveSprites;
}

Sprite::~Sprite()
{
    --g_liveSprites;
}

void Sprite::SetZ(int z)
{
    if (z == z_)
        return;
    z_ = z;
    // The drawings themselves may be the same at the new depth, so this flag is what makes Draw
    // name the sprite's areas.
    restacked_ = true;
    engine_.Reorder(this);
}

Box Sprite::BoundsRect() const
{
    const int l = static_cast<int>(X); // truncation toward zero
    const int t = static_cast<int>(Y);
    return {l, t, l + Width, t + Height};
}

void Sprite::Step(int) {}

void Sprite::Collide(Sprite&, bool&) {}

void Sprite::Render(SpriteCanvas&) {}

Due Sprite::NextChange() const
{
    return Due::Never();
}

int Sprite::Collision()
{
    if (dead_ || !Collisioned)
        return 0;
    int hits = 0;
    bool done = false;
    // Taken once: if Collide moves or resizes this sprite, the rest of the query still uses the
    // box it had at the start.
    const Box mine = BoundsRect();
    // Index loop: Collide may create sprites; those join the end and are tested too.
    for (std::size_t i = 0; i < engine_.sprites_.size(); ++i) {
        Sprite* other = engine_.sprites_[i].get();
        if (other == this || !other->Collisioned || other->dead_)
            continue;
        if (!Overlap(mine, other->BoundsRect()))
            continue;
        ++hits;
        Collide(*other, done);
        // The hit that ends the query is already counted. Collide may also end it by killing this
        // sprite or switching off its Collisioned.
        if (done || dead_ || !Collisioned)
            break;
    }
    return hits;
}

// The sprite stays in both lists, and is still stepped and drawn, until the engine's Dead() runs.
// Code that is walking the lists thus keeps valid pointers.
void Sprite::Dead()
{
    dead_ = true;
    engine_.marked_ = true;
}

ImageSprite::ImageSprite(SpriteEngine& engine) : Sprite(engine) {}

// A null image keeps the former box and AnimCount. AnimPos is left alone in either case.
void ImageSprite::SetImage(const SpriteImage* image)
{
    image_ = image;
    if (image_) {
        Width = image_->PatternWidth();
        Height = image_->PatternHeight();
        AnimCount = image_->PatternCount();
    }
}

void ImageSprite::Step(int lag)
{
    AnimStep(lag);
}

void ImageSprite::AnimStep(int lag)
{
    if (AnimCount <= 0)
        return;
    AnimPos += AnimSpeed * lag;
    if (AnimLooped) {
        // std::fmod keeps the sign, hence the correction for backward animation. With four
        // patterns, 4.5 becomes 0.5, and -0.5 becomes 3.5.
        AnimPos = std::fmod(AnimPos, static_cast<double>(AnimCount));
        if (AnimPos < 0)
            AnimPos += AnimCount;
    } else if (AnimPos >= AnimCount - 1) {
        // Rests on the last pattern. The speed is cleared too, so playing again needs AnimSpeed
        // set as well as AnimPos.
        AnimPos = AnimCount - 1;
        AnimSpeed = 0;
    }
}

Due ImageSprite::NextChange() const
{
    if (AnimCount <= 1 || AnimSpeed == 0)
        return Due::Never();
    if (!AnimLooped && AnimSpeed > 0 && AnimPos >= AnimCount - 1)
        return Due::Never();
    // The pattern is the whole part of AnimPos: the change comes at the next whole number.
    const double whole = std::floor(AnimPos);
    // At 0.01 patterns per millisecond, position 2.25 has 0.75 to go forwards, due in 75 ms; at
    // -0.01 it has 0.25 to go back, due in 25 ms. Zero speed has already returned above, so the
    // division is sound.
    const double distance = AnimSpeed > 0 ? whole + 1 - AnimPos : AnimPos - whole;
    return Due::InMs(distance / std::abs(AnimSpeed));
}

void ImageSprite::Render(SpriteCanvas& canvas)
{
    if (!image_)
        return;
    const int pw = image_->PatternWidth();
    const int ph = image_->PatternHeight();
    // Centres the pattern in the box if Width was changed after SetImage: a 32 pixel pattern in a
    // 40 pixel box moves right by 4, in a 20 pixel box left by 6.
    const int x = static_cast<int>(X) + (Width - pw) / 2;
    const int y = static_cast<int>(Y) + (Height - ph) / 2;
    const Box drawn{x, y, x + pw, y + ph};
    if (!Overlap(drawn, {0, 0, canvas.SurfaceWidth(), canvas.SurfaceHeight()}))
        return;
    if (Seamless)
        canvas.DrawPiece(*image_, Pattern(), x, y);
    else
        canvas.DrawPattern(*image_, Pattern(), x, y);
}

BackgroundSprite::BackgroundSprite(SpriteEngine& engine) : Sprite(engine)
{
    // Collision() tests this flag on both sides, so a background neither starts a query nor is
    // found by one.
    Collisioned = false;
}

namespace {
// One counter serves all maps, so a stamp is not shared by two different sets of cells. It starts
// at 1, which leaves 0 to a map not yet sized.
std::uint64_t NewStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

void BackgroundSprite::SetMapSize(int columns, int rows)
{
    // Negative sizes become 0. The former cells are dropped, not carried over into the new size.
    map_.columns = std::max(columns, 0);
    map_.rows = std::max(rows, 0);
    map_.cells = std::make_shared<const std::vector<int>>(
        static_cast<std::size_t>(map_.columns) * map_.rows, 0);
    map_.stamp = NewStamp();
}

void BackgroundSprite::SetCell(int column, int row, int pattern)
{
    // Before the first SetMapSize both counts are 0, so this test also keeps the null cell list
    // from being read.
    if (column < 0 || column >= map_.columns || row < 0 || row >= map_.rows)
        return;
    const std::size_t at = static_cast<std::size_t>(row) * map_.columns + column;
    // Writing the same pattern keeps the stamp, so the map does not count as changed at the next
    // Draw.
    if ((*map_.cells)[at] == pattern)
        return;
    // A frame already drawn keeps the cells it was drawn with.
    auto cells = std::make_shared<std::vector<int>>(*map_.cells);
    (*cells)[at] = pattern;
    map_.cells = std::move(cells);
    map_.stamp = NewStamp();
}

int BackgroundSprite::Cell(int column, int row) const
{
    if (column >= 0 && column < map_.columns && row >= 0 && row < map_.rows)
        return (*map_.cells)[static_cast<std::size_t>(row) * map_.columns + column];
    return -1;
}

void BackgroundSprite::Render(SpriteCanvas& canvas)
{
    if (!image_)
        return;
    const int pw = image_->PatternWidth();
    const int ph = image_->PatternHeight();
    if (pw <= 0 || ph <= 0)
        return;
    const int x0 = static_cast<int>(X);
    const int y0 = static_cast<int>(Y);
    if (Tile) {
        // The first cell chooses the tiled pattern; without any cells it is pattern 0.
        canvas.DrawTiled(*image_, map_.columns > 0 && map_.rows > 0 ? (*map_.cells)[0] : 0, x0, y0,
                         Seamless);
        return;
    }
    canvas.DrawMap(*image_, map_, x0, y0, Seamless);
}

SpriteEngine::~SpriteEngine()
{
    Clear();
}

long SpriteEngine::LiveSprites()
{
    return g_liveSprites;
}

// Runs after the constructor, so a depth set there is respected. Among depths 0, 5, 5, 9 a new 5
// goes in at index 1, is drawn before the other two and so lies beneath them.
void SpriteEngine::Adopt(std::unique_ptr<Sprite> sprite)
{
    Sprite* raw = sprite.get();
    sprites_.push_back(std::move(sprite));
    // Join the depth beneath the sprites already in it.
    auto at = std::find_if(drawOrder_.begin(), drawOrder_.end(),
                           [raw](const Sprite* s) { return s->z_ >= raw->z_; });
    drawOrder_.insert(at, raw);
}

void SpriteEngine::Reorder(Sprite* sprite)
{
    auto it = std::find(drawOrder_.begin(), drawOrder_.end(), sprite);
    if (it == drawOrder_.end())
        return; // still being constructed: Adopt places it
    // Taken out before the search, which could otherwise stop at the sprite itself, as its z_
    // already holds the new depth.
    drawOrder_.erase(it);
    auto at = std::find_if(drawOrder_.begin(), drawOrder_.end(),
                           [sprite](const Sprite* s) { return s->z_ >= sprite->z_; });
    drawOrder_.insert(at, sprite);
}

// Must run before the sprite is destroyed, as its recording is the only note of where it was last
// drawn.
void SpriteEngine::Forget(const Sprite& sprite)
{
    for (const DrawnPattern& d : sprite.drawn_)
        freed_.push_back(d.area);
}

void SpriteEngine::Dead()
{
    if (!marked_)
        return;
    marked_ = false;
    for (const auto& s : sprites_)
        if (s->dead_)
            Forget(*s);
    // The bare pointers go first: this test reads dead_ through them, which would be invalid once
    // sprites_ had freed the objects.
    drawOrder_.erase(std::remove_if(drawOrder_.begin(), drawOrder_.end(),
                                    [](const Sprite* s) { return s->dead_; }),
                     drawOrder_.end());
    sprites_.erase(std::remove_if(sprites_.begin(), sprites_.end(),
                                  [](const std::unique_ptr<Sprite>& s) { return s->dead_; }),
                   sprites_.end());
}

void SpriteEngine::Move(int lag)
{
    // The count is fixed up front so that sprites created by a Step wait for the next pass. The
    // second bound in the loop covers a list that shrinks meanwhile.
    const std::size_t n = sprites_.size();
    for (std::size_t i = 0; i < n && i < sprites_.size(); ++i) {
        Sprite* s = sprites_[i].get();
        if (s->Moved)
            s->Step(lag);
    }
}

Due SpriteEngine::NextChange() const
{
    Due due;
    for (const auto& s : sprites_) {
        if (s->dead_)
            return Due::EveryFrame(); // freed, and so gone from the picture, at the next step
        // Move does not step the other sprites, so their own motion cannot change the picture.
        if (s->Moved)
            due |= s->NextChange();
    }
    return due;
}

void SpriteEngine::Draw(SpriteCanvas& canvas)
{
    canvas.BeginSprites();
    for (const Box& b : freed_)
        canvas.Changed(b);
    freed_.clear();
    Recorder recorder(canvas);
    for (Sprite* s : drawOrder_) {
        recorder.drawn.clear();
        // A hidden sprite records nothing, so one that has just been hidden differs from its last
        // recording and its old areas are named below.
        if (s->Visible)
            s->Render(recorder);
        if (!s->restacked_ && OnlyPatternsDiffer(s->drawn_, recorder.drawn)) {
            for (std::size_t i = 0; i < recorder.drawn.size(); ++i) {
                const DrawnPattern& was = s->drawn_[i];
                const DrawnPattern& is = recorder.drawn[i];
                if (was.pattern != is.pattern)
                    canvas.PatternChanged(*is.image, was.pattern, is.pattern, is.x, is.y, is.area);
            }
        } else if (s->restacked_ || recorder.drawn != s->drawn_) {
            // Both places are named: the old one to uncover what lay beneath, the new one to show
            // the sprite there.
            for (const DrawnPattern& d : s->drawn_)
                canvas.Changed(d.area);
            for (const DrawnPattern& d : recorder.drawn)
                canvas.Changed(d.area);
        }
        // Comes after the comparison, which needs the old recording. The swap hands the old buffer
        // to the recorder, which clears and reuses it for the next sprite.
        s->drawn_.swap(recorder.drawn);
        s->restacked_ = false;
    }
    // A sprite's areas are named after its drawings have been passed on, so the canvas has the
    // full set of changes only at this point.
    canvas.EndSprites();
}

void SpriteEngine::Clear()
{
    // Areas are saved before the sprites go, so the next Draw still names the places they leave
    // empty.
    for (const auto& s : sprites_)
        Forget(*s);
    drawOrder_.clear();
    sprites_.clear();
}

} // namespace tk
