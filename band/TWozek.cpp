/*
 * Moves a sled along the track, plays its spring and halts it at a stand. Each step moves the sled
 * first and then tests for collisions, which may call back into Collide and so Stop; both sleds
 * share the scene's unit state, drop clocks and timer.
 */
#include "TWozek.h"

#include "PedDosScene.h"
#include "TObiekt.h"

using namespace PedDos;

TWozek::TWozek(tk::SpriteEngine& engine, TPedDosScene& scene, Side side)
    : tk::ImageSprite(engine), scene_(scene), side_(side)
{
}

void TWozek::Step(int lag)
{
    if (Moving == 1 && scene_.TwoCarts == 1) {
        const bool left = side_ == Side::Left;
        const double m = Mass;
        const double M = left ? scene_.CartP->Mass : scene_.CartL->Mass;
        double d;
        // The heavier sled, or either of two equal ones, goes at the base speed; the lighter is
        // faster by the mass ratio, so 200 g against 400 g covers twice the distance.
        if (M > m)
            d = lag * ((M / m) * scene_.Unit.SpeedFactor / 1000.0);
        else
            d = scene_.Unit.SpeedFactor / 1000.0 * lag;
        // Brings the clocks up to date before they are compared with the drop interval below.
        scene_.CatchUpDropClocks();
        if (left) {
            X -= d;
            if (scene_.DropClockL >= kDropIntervalMs)
                scene_.AddDropL(X, kDropY);
        } else {
            X += d;
            if (scene_.DropClockP >= kDropIntervalMs)
                scene_.AddDropP(X, kDropY);
        }
    }
    Collision();
    if (SpringRunning())
        StepSpring();
}

tk::Due TWozek::NextChange() const
{
    const bool travels = Moving == 1 && scene_.TwoCarts == 1;
    return travels || SpringRunning() ? tk::Due::EveryFrame() : tk::Due::Never();
}

void TWozek::StepSpring()
{
    const bool left = side_ == Side::Left;
    PedDosUnit1::TUnitState& unit = scene_.Unit;
    std::uint8_t& divider = left ? unit.SpringDividerL : unit.SpringDividerP;
    std::uint8_t& counter = left ? unit.SpringCounterL : unit.SpringCounterP;
    ++divider;
    // Advances the counter on every second call, whatever the lag; passing the last step rewinds
    // it to 0 and ends the run.
    if (divider > 1) {
        ++counter;
        if (counter > kLastSpringStep) {
            counter = 0;
            SetSpringRunning(false);
        }
        divider = 0;
    }
    SpringStep = counter;
}

void TWozek::Stop(double x)
{
    X = x;
    // Cleared before the other sled is checked, so when both arrive in one frame the second still
    // stops the timer.
    Moving = 0;
    // The timer drives both sleds' drops: it stops only once neither sled travels, so the
    // slower sled keeps dripping after the faster one has arrived.
    const TWozek* other = side_ == Side::Left ? static_cast<const TWozek*>(scene_.CartP)
                                              : static_cast<const TWozek*>(scene_.CartL);
    if (!other || other->Moving != 1)
        scene_.SetTimer1Enabled(false);
}

void TWozekL::Collide(tk::Sprite& other, bool&)
{
    if (dynamic_cast<TObiekt*>(&other))
        Stop(other.X + kStandGap);
}

void TWozekP::Collide(tk::Sprite& other, bool&)
{
    // X is the sled's left edge, so its width is subtracted too.
    if (dynamic_cast<TObiekt*>(&other))
        Stop(other.X - kCartWidth - kStandGap);
}
