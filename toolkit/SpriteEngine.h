#pragma once
// Sprite engine: sprites, the collision query, depth-ordered drawing, deferred freeing.
// Pure C++: drawing goes through the SpriteCanvas interface, so the rules are testable
// without a window.

#include "FramePace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tk {

// What a sprite needs to know of its picture.
class SpriteImage {
public:
    virtual ~SpriteImage() = default;
    virtual int PatternWidth() const = 0;
    virtual int PatternHeight() const = 0;
    virtual int PatternCount() const = 0;
};

struct Box;

// The cells of a map, row by row (-1: none), shared with the drawings made of them; the stamp
// differs whenever the cells do.
struct MapCells {
    std::shared_ptr<const std::vector<int>> cells;
    int columns = 0, rows = 0;
    std::uint64_t stamp = 0;
};

// The cells of a map at (x, y) that lie on a surface: columns [left, right), rows [top, bottom).
struct CellRange {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Count() const { return (right - left) * (bottom - top); }
};
CellRange CellsOnSurface(const SpriteImage& image, const MapCells& map, int x, int y,
                         int surfaceWidth, int surfaceHeight);

// Where sprites are drawn, in surface pixels.
class SpriteCanvas {
public:
    virtual ~SpriteCanvas() = default;
    virtual int SurfaceWidth() const = 0;
    virtual int SurfaceHeight() const = 0;
    // Draws pattern `pattern` of `image` with its top-left at (x, y); an index outside
    // the patterns draws nothing.
    virtual void DrawPattern(const SpriteImage& image, int pattern, int x, int y) = 0;
    // A pattern laid edge to edge with others (a piece of a row or a map): the surface may fit
    // it to its neighbours rather than draw it at its own size.
    virtual void DrawPiece(const SpriteImage& image, int pattern, int x, int y);
    // Repeats a pattern over the whole surface, one tile's top-left at (x, y); seamless tiles
    // are drawn as pieces.
    virtual void DrawTiled(const SpriteImage& image, int pattern, int x, int y, bool seamless);
    // A map's cells on the surface, laid edge to edge from (x, y): pieces when `seamless`, else
    // patterns. A surface may keep them as one drawing.
    virtual void DrawMap(const SpriteImage& image, const MapCells& map, int x, int y,
                         bool seamless);
    // An engine's drawing pass begins and ends; what is drawn between is the sprites'.
    virtual void BeginSprites() {}
    virtual void EndSprites() {}
    // During a pass, the engine names every area whose picture differs from its last pass:
    // the old and new places of each sprite that moved, changed pattern, picture or depth,
    // appeared, vanished or died.
    virtual void Changed(const Box& area);
    // A sprite drew pattern `to` of `image` at (x, y) where it drew `from` in its last pass,
    // and nothing else changed; `area` is the pattern's box there. A surface that can tell
    // where two patterns differ names only that; by default the whole box.
    virtual void PatternChanged(const SpriteImage& image, int from, int to, int x, int y,
                                const Box& area);
};

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// Strict overlap: touching edges do not overlap; a 0 x 0 box overlaps a box that holds
// its point strictly inside.
bool Overlap(const Box& a, const Box& b);

class SpriteEngine;

// One pattern a sprite drew, and the area it covers.
struct DrawnPattern {
    enum Kind : unsigned char { Pattern, Piece, Tiled, SeamlessTiled, Map, SeamlessMap };
    const SpriteImage* image;
    int pattern, x, y;
    Kind kind;
    Box area;
    std::uint64_t cells = 0; // a map's stamp
    friend bool operator==(const DrawnPattern&, const DrawnPattern&) = default;
};

class Sprite {
public:
    explicit Sprite(SpriteEngine& engine);
    virtual ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    double X = 0, Y = 0;
    int Width = 0, Height = 0;
    bool Moved = true;
    bool Visible = true;
    bool Collisioned = true;
    // Laid edge to edge with other pieces: its patterns are drawn to meet them without seams.
    bool Seamless = false;

    int Z() const { return z_; }
    void SetZ(int z);

    // Box at the truncated position.
    Box BoundsRect() const;

    // Per-frame move, called by the engine with the lag in milliseconds.
    virtual void Step(int lag);
    // Called by Collision() for each overlapping sprite; set done to end the query.
    virtual void Collide(Sprite& other, bool& done);
    virtual void Render(SpriteCanvas& canvas);
    // When its picture next changes by its own motion, counted from its last step: every
    // frame while it travels, after a time for an animation, never for a still sprite.
    virtual Due NextChange() const;

    // Tests this sprite's box against every other colliding sprite in creation order;
    // returns the number of overlaps reported.
    int Collision();

    // Marks the sprite; the engine frees it at its next Dead().
    void Dead();
    bool IsDead() const { return dead_; }

    SpriteEngine& Engine() const { return engine_; }

private:
    friend class SpriteEngine;
    SpriteEngine& engine_;
    int z_ = 0;
    bool dead_ = false;
    // What the sprite drew in the engine's last pass, and whether its depth changed since.
    std::vector<DrawnPattern> drawn_;
    bool restacked_ = false;
};

class ImageSprite : public Sprite {
public:
    explicit ImageSprite(SpriteEngine& engine);

    // Sets the picture and the box to one pattern; AnimCount to the picture's patterns.
    void SetImage(const SpriteImage* image);
    const SpriteImage* Image() const { return image_; }

    int AnimCount = 0;
    double AnimPos = 0;
    double AnimSpeed = 0; // patterns per millisecond
    bool AnimLooped = false;

    int Pattern() const { return static_cast<int>(AnimPos); }

    void Step(int lag) override;
    void Render(SpriteCanvas& canvas) override;
    // The next pattern of its animation (AnimSpeed, AnimCount, AnimLooped).
    Due NextChange() const override;

protected:
    // The toolkit's own animation step.
    void AnimStep(int lag);

private:
    const SpriteImage* image_ = nullptr;
};

// A grid of cells each showing one pattern, or one picture tiled over the surface.
// Never takes part in collisions.
class BackgroundSprite : public Sprite {
public:
    explicit BackgroundSprite(SpriteEngine& engine);

    void SetImage(const SpriteImage* image) { image_ = image; }
    const SpriteImage* Image() const { return image_; }
    void SetMapSize(int columns, int rows); // all cells pattern 0
    int MapWidth() const { return map_.columns; }
    int MapHeight() const { return map_.rows; }
    void SetCell(int column, int row, int pattern);
    int Cell(int column, int row) const;
    bool Tile = false; // repeat over the whole surface from (X, Y)

    void Render(SpriteCanvas& canvas) override;

private:
    const SpriteImage* image_ = nullptr;
    MapCells map_;
};

class SpriteEngine {
public:
    SpriteEngine() = default;
    ~SpriteEngine();
    SpriteEngine(const SpriteEngine&) = delete;
    SpriteEngine& operator=(const SpriteEngine&) = delete;

    // Creates a sprite owned by the engine. It joins its depth beneath the sprites already there.
    template <class T, class... Args> T* Create(Args&&... args)
    {
        auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T* raw = owned.get();
        Adopt(std::move(owned));
        return raw;
    }

    // Frees the sprites marked dead.
    void Dead();
    // Steps every moving sprite in creation order; sprites created during the pass move next time.
    void Move(int lag);
    // Draws in ascending depth, naming to the canvas what changed since the last Draw.
    void Draw(SpriteCanvas& canvas);
    // When the sprites' picture next changes after the last Move: the earliest of their own
    // changes, and every frame while a sprite marked dead waits to be freed.
    Due NextChange() const;
    // Frees every sprite.
    void Clear();

    std::size_t Count() const { return sprites_.size(); }
    Sprite* Item(std::size_t i) const { return sprites_[i].get(); }
    // Sprites in drawing order, bottom first.
    const std::vector<Sprite*>& DrawOrder() const { return drawOrder_; }

    // Live sprite objects over all engines (for leak checks).
    static long LiveSprites();

private:
    friend class Sprite;
    void Adopt(std::unique_ptr<Sprite> sprite);
    void Reorder(Sprite* sprite);
    void Forget(const Sprite& sprite);
    std::vector<std::unique_ptr<Sprite>> sprites_; // creation order
    std::vector<Sprite*> drawOrder_;
    // A sprite was marked dead since the last Dead(): most steps have none to free.
    bool marked_ = false;
    // Where freed sprites were last drawn, named at the next Draw.
    std::vector<Box> freed_;
};

} // namespace tk
