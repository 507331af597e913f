#include "typyDX_Ped2.h"

#include "FrameSteps.h"

namespace {

// The same for both carts: animation, collision test, then the move with what the
// collision handling left.
template <class Cart> void StepCart(Cart& cart, int lag)
{
    cart.Collision();
    cart.MoveVelocity = cart.Velocity;
    if (cart.Moving == 1)
        cart.X += cart.MoveVelocity * lag / 1000.0;
}

} // namespace

TWozek_L::TWozek_L(tk::SpriteEngine& engine, TWozekWindow& window)
    : tk::ImageSprite(engine), window_(window)
{
}

void TWozek_L::Collide(tk::Sprite& other, bool&)
{
    TWozek_L& left = window_.LeftCartRef();
    TWozek_P& right = window_.RightCartRef();
    if (dynamic_cast<TWozek_P*>(&other)) {
        // Total momentum over total mass, the masses in units of 200 g.
        const double nL = left.WeightCount + 1.0;
        const double nP = right.WeightCount + 1.0;
        const double common = (nL * left.Velocity + nP * right.Velocity) / (nL + nP);
        left.Velocity = common;
        right.Velocity = common;
        window_.SetCollided(1);
    }
    if (X < carts::kLeftStopX) {
        left.Velocity = 0;
        right.Velocity = 0;
        window_.SetCollided(1);
    }
}

void TWozek_L::Step(int lag)
{
    AnimStep(lag);
    StepCart(*this, lag);
}

TWozek_P::TWozek_P(tk::SpriteEngine& engine, TWozekWindow& window)
    : tk::ImageSprite(engine), window_(window)
{
}

void TWozek_P::Collide(tk::Sprite&, bool&)
{
    if (X > carts::kRightStopX) {
        window_.LeftCartRef().Velocity = 0;
        window_.RightCartRef().Velocity = 0;
    }
}

void TWozek_P::Step(int lag)
{
    AnimStep(lag);
    StepCart(*this, lag);
}

namespace carts {
void MoveFrame(tk::SpriteEngine& engine, int lag)
{
    for (int step : tk::SplitLag(lag))
        engine.Move(step);
}
} // namespace carts
