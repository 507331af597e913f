/*
 * Both sprite classes share one helper that copies a cart's X and uses its weight count directly
 * as the animation frame, so frame n must picture n weights.
 */
#include "typyDX_Ped2.h"

namespace {

void ShowCart(tk::ImageSprite& sprite, const carts::Cart& cart)
{
    sprite.X = cart.X;
    sprite.AnimPos = cart.WeightCount;
}

} // namespace

TWozek_L::TWozek_L(tk::SpriteEngine& engine) : tk::ImageSprite(engine)
{
    Collisioned = false; // the pair of carts finds its impacts itself
}

void TWozek_L::Show(const carts::Cart& cart)
{
    ShowCart(*this, cart);
}

TWozek_P::TWozek_P(tk::SpriteEngine& engine) : tk::ImageSprite(engine)
{
    Collisioned = false;
}

void TWozek_P::Show(const carts::Cart& cart)
{
    ShowCart(*this, cart);
}
