#pragma once
// Drops falling from the sleds' drip bottles; each leaves a blot on the paper where it lands.

#include "SpriteEngine.h"

class TPedDosScene;

class TKropelka : public tk::ImageSprite {
public:
    void Step(int lag) override;
    // A drop falls every frame until it lands.
    tk::Due NextChange() const override { return tk::Due::EveryFrame(); }

protected:
    TKropelka(tk::SpriteEngine& engine, TPedDosScene& scene)
        : tk::ImageSprite(engine), scene_(scene)
    {
    }
    // Lands the drop: a blot unless the side's list is full, then the drop goes.
    void Land(bool left);
    TPedDosScene& scene_;
};

class TKropelka_L : public TKropelka {
public:
    TKropelka_L(tk::SpriteEngine& engine, TPedDosScene& scene) : TKropelka(engine, scene) {}
    void Collide(tk::Sprite& other, bool& done) override;
};

class TKropelka_P : public TKropelka {
public:
    TKropelka_P(tk::SpriteEngine& engine, TPedDosScene& scene) : TKropelka(engine, scene) {}
    void Collide(tk::Sprite& other, bool& done) override;
};
