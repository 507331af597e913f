/*
 * Moves a drop down by elapsed time and, on a collision below the landing height, adds a blot to
 * its side's list if there is room, then removes it.
 */
#include "TKropelka.h"

#include "PedDosScene.h"

using namespace PedDos;

void TKropelka::Step(int lag)
{
    Y += lag * kDropSpeed;
    Collision();
}

void TKropelka::Land(bool left)
{
    if (Y <= kDropLandY)
        return;
    if (left && scene_.BlotCountL < kMaxBlots)
        scene_.AddBlotL(X + kBlotOffsetL, kBlotY);
    else if (!left && scene_.BlotCountP < kMaxBlots)
        scene_.AddBlotP(X + kBlotOffsetP, kBlotY);
    Dead();
}

void TKropelka_L::Collide(tk::Sprite&, bool&)
{
    Land(true);
}

void TKropelka_P::Collide(tk::Sprite&, bool&)
{
    Land(false);
}
