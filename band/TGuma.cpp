/*
 * Burns the string. Burn clears Collisioned, which lets Step count time, then sets the scene going
 * and puts up the smoke shared through scene_.Smoke.
 */
#include "TGuma.h"

#include "PedDosScene.h"
#include "TWozek.h"
#include "TZapalka.h"

using namespace PedDos;

void TGuma::Step(int lag)
{
    if (Collisioned)
        return;
    BurnTime += lag;
    if (BurnTime > kBurnMs) {
        if (scene_.Smoke)
            scene_.Smoke->Dead();
        scene_.BandPresent = 0;
        Dead();
    }
}

tk::Due TGuma::NextChange() const
{
    // The extra 1 matches the strict comparison in Step: at BurnTime equal to kBurnMs the burn
    // still lasts, so 1 ms remains.
    return Collisioned ? tk::Due::Never() : tk::Due::In(kBurnMs + 1 - BurnTime);
}

void TGuma::Burn()
{
    Collisioned = false;
    if (scene_.TwoCarts == 1) {
        scene_.StartRun();
    } else {
        // With one cart StartRun is not called, so its clock, blots and flags are set here.
        scene_.CartL->SetSpringRunning(true);
        scene_.SetTimer1Enabled(true);
        scene_.RemoveBlots();
        scene_.CartL->Moving = 1; // it does not travel: sleds travel only in pairs
        scene_.MatchDragging = 0;
    }
    auto* smoke = Engine().Create<tk::ImageSprite>();
    smoke->SetImage(scene_.Image(PedDosImages::Dym));
    // Without a match the smoke rises at the string's own X.
    smoke->X = scene_.Match ? scene_.Match->X : X;
    smoke->Y = kSmokeY;
    smoke->SetZ(kDepthTop);
    smoke->AnimCount = kSmokePatterns;
    smoke->AnimLooped = false;
    smoke->AnimSpeed = kSmokeSpeed;
    smoke->AnimPos = 0;
    scene_.Smoke = smoke;
    if (scene_.BandPresent == 1) {
        Dead();
        scene_.BandPresent = 0;
    }
}
