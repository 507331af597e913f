/*
 * Plays the match's animation and burns any string it collides with.
 */
#include "TZapalka.h"

#include "TGuma.h"

void TZapalka::Step(int lag)
{
    AnimStep(lag);
    Collision();
}

void TZapalka::Collide(tk::Sprite& other, bool&)
{
    if (auto* band = dynamic_cast<TGuma*>(&other))
        band->Burn();
}
