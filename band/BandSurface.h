#pragma once
// Draws the scene's sprites on the drawing surface with every pattern snapped to whole device
// pixels, so that tiled pieces (pipe, bench, paper) meet without seams at any scale. What never
// changes after the scene is built is kept as one picture.

#include "DXDraw.h"
#include "SpriteEngine.h"

#include <QImage>
#include <functional>

namespace band {

class BandSurface : public tk::SpriteCanvas {
public:
    explicit BandSurface(tk::DXDraw& surface) : surface_(surface) {}

    int SurfaceWidth() const override { return surface_.SurfaceWidth(); }
    int SurfaceHeight() const override { return surface_.SurfaceHeight(); }
    void DrawPattern(const tk::SpriteImage& image, int pattern, int x, int y) override;

    // Draws the engine's sprites in drawing order; the fixed ones come from a cached layer.
    // Fixed sprites must never move, and no other sprite drawn beneath one may overlap it.
    void DrawSprites(const tk::SpriteEngine& engine,
                     const std::function<bool(const tk::Sprite&)>& fixed);
    // Forgets the cached layer (the scene changed).
    void Invalidate() { cache_ = QImage(); }

private:
    void Paint(QPainter& painter, const tk::SpriteImage& image, int pattern, int x, int y) const;
    tk::DXDraw& surface_;
    QPainter* target_ = nullptr;
    QImage cache_;
};

} // namespace band
