#pragma once
// A stand or a blot on the paper: a plain picture, always with a 0 x 0 box.

#include "SpriteEngine.h"

class TObiekt : public tk::ImageSprite {
public:
    explicit TObiekt(tk::SpriteEngine& engine) : tk::ImageSprite(engine) {}
};
