#pragma once
// The string that ties the sleds' bumpers; the match burns it.

#include "SpriteEngine.h"

#include <cstdint>

class TPedDosScene;

class TGuma : public tk::ImageSprite {
public:
    TGuma(tk::SpriteEngine& engine, TPedDosScene& scene) : tk::ImageSprite(engine), scene_(scene) {}

    std::int32_t BurnTime = 0; // ms since the burn

    void Step(int lag) override;
    // Burning, it goes after kBurnMs; tied, it waits for the match.
    tk::Due NextChange() const override;
    void Burn();

private:
    TPedDosScene& scene_;
};
