#pragma once
// The burning match; its whole box burns the string it touches.

#include "SpriteEngine.h"

class TZapalka : public tk::ImageSprite {
public:
    explicit TZapalka(tk::SpriteEngine& engine) : tk::ImageSprite(engine) {}
    void Step(int lag) override;
    void Collide(tk::Sprite& other, bool& done) override;
};
