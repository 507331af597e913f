#pragma once
// What a drawing surface was asked to draw in one frame, kept so that the frame can be composed
// again inside any area and compared with the frame before it to find what changed.

#include <QByteArray>
#include <QRect>
#include <functional>
#include <vector>

namespace tk {

class Canvas;
class ImageItem;

struct DrawOp {
    QByteArray key;      // equal keys draw equal pixels; an empty key never equals another
    QRect area;          // design pixels the drawing may touch
    bool sprite = false; // drawn in a sprite engine's pass, which names its own changes
    std::function<void(Canvas&)> paint;
    // Painted inside any rectangle exactly as it paints unclipped (copies, fills and texts on
    // whole device pixels); otherwise it is composed whole or not at all, since a painter that
    // cuts a scaled picture or a line at a clip edge samples or steps it differently.
    bool exact = true;
    // A pattern on an unclipped canvas, the drawing of nearly every sprite, is kept as data
    // rather than as a function (no key, no allocation): `paint` is empty then.
    struct Pattern {
        const ImageItem* item = nullptr;
        int pattern = 0, x = 0, y = 0;
        bool ownSize = false;
        friend bool operator==(const Pattern&, const Pattern&) = default;
    } image;
    // Covers every pixel of its area, so nothing drawn before it shows there.
    bool opaque = false;
    // Patterns only (a map's cells): a clip's edge cuts them as it cuts a pattern.
    bool patterns = false;
    bool Paints() const { return paint || image.item; }
    // Draws the same pixels as `other` (equal keys or equal patterns).
    bool SameAs(const DrawOp& other) const;
    // Paints it on `c` (defined with the canvas, which alone knows how a pattern is painted).
    void Paint(Canvas& c) const;
};

class FrameRecord {
public:
    void Add(DrawOp op);
    // Brackets an engine's pass; the brackets take part in the comparison.
    void BeginSprites();
    void EndSprites();
    bool InSprites() const { return inSprites_; }
    const std::vector<DrawOp>& Ops() const { return ops_; }
    void Clear();

    // The areas where this frame's drawing outside the sprite passes differs from `before`'s.
    // Sets `all` when the two frames cannot be matched (a sprite pass came or went).
    std::vector<QRect> ChangedSince(const FrameRecord& before, bool& all) const;

private:
    std::vector<DrawOp> ops_;
    bool inSprites_ = false;
};

} // namespace tk
