#pragma once
// The ruler the pupil lays over the blots.

#include "SpriteEngine.h"

class TLinijka : public tk::ImageSprite {
public:
    explicit TLinijka(tk::SpriteEngine& engine) : tk::ImageSprite(engine) {}
};
