#pragma once
// One piece of the bench line.

#include "SpriteEngine.h"

class TDroga : public tk::ImageSprite {
public:
    explicit TDroga(tk::SpriteEngine& engine) : tk::ImageSprite(engine) {}
};
