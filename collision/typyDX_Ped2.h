#pragma once
// The two cart sprites of the collision experiment. They only show where the pair of carts
// (CartPair) has them: its physics moves them, the window copies the result into them.

#include "CartPair.h"
#include "SpriteEngine.h"

class TWozek_L : public tk::ImageSprite {
public:
    explicit TWozek_L(tk::SpriteEngine& engine);
    // Place and picture (the cart with its weights) of the model's cart.
    void Show(const carts::Cart& cart);
};

class TWozek_P : public tk::ImageSprite {
public:
    explicit TWozek_P(tk::SpriteEngine& engine);
    void Show(const carts::Cart& cart);
};
