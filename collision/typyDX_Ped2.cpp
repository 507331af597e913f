#include "typyDX_Ped2.h"

#include "FrameSteps.h"
#include "LabModel.h"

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

// A cart changes its place every frame while it travels.
template <class Cart> tk::Due CartChange(const Cart& cart)
{
    if (cart.Moving == 1 && cart.Velocity != 0)
        return tk::Due::EveryFrame();
    return cart.tk::ImageSprite::NextChange();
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
    const int restitution = window_.RestitutionTenths();
    if (dynamic_cast<TWozek_P*>(&other)) {
        if (restitution == 0) {
            // Total momentum over total mass, the masses in units of 200 g.
            const double nL = left.WeightCount + 1.0;
            const double nP = right.WeightCount + 1.0;
            const double common = (nL * left.Velocity + nP * right.Velocity) / (nL + nP);
            left.Velocity = common;
            right.Velocity = common;
            window_.SetCollided(1);
            window_.Impacted();
        } else if (left.X < carts::kLeftStopX || right.X > carts::kRightStopX) {
            // A cart held by its end stop holds the other as well, as coupled carts stop.
            left.Velocity = 0;
            right.Velocity = 0;
            window_.SetCollided(1);
        } else if (left.Velocity > right.Velocity) {
            // Only while closing: the boxes still overlap for a few frames as the carts part.
            const lab::AfterImpact after =
                lab::Impact({left.WeightCount, left.Velocity}, {right.WeightCount, right.Velocity},
                            restitution);
            left.Velocity = after.left;
            right.Velocity = after.right;
            window_.SetCollided(1);
            window_.Impacted();
        }
    }
    if (X < carts::kLeftStopX) {
        // Coupled carts stop together; carts that have parted stop each at its own end.
        left.Velocity = 0;
        if (restitution == 0)
            right.Velocity = 0;
        window_.SetCollided(1);
    }
}

void TWozek_L::Step(int lag)
{
    AnimStep(lag);
    StepCart(*this, lag);
}

tk::Due TWozek_L::NextChange() const
{
    return CartChange(*this);
}

TWozek_P::TWozek_P(tk::SpriteEngine& engine, TWozekWindow& window)
    : tk::ImageSprite(engine), window_(window)
{
}

void TWozek_P::Collide(tk::Sprite&, bool&)
{
    if (X > carts::kRightStopX) {
        if (window_.RestitutionTenths() == 0)
            window_.LeftCartRef().Velocity = 0;
        window_.RightCartRef().Velocity = 0;
    }
}

void TWozek_P::Step(int lag)
{
    AnimStep(lag);
    StepCart(*this, lag);
}

tk::Due TWozek_P::NextChange() const
{
    return CartChange(*this);
}

namespace carts {
void MoveFrame(tk::SpriteEngine& engine, int lag)
{
    for (int step : tk::SplitLag(lag))
        engine.Move(step);
}

void MoveTicks(tk::SpriteEngine& engine, int ms, int tickMs)
{
    for (int t = 0; t + tickMs <= ms; t += tickMs)
        engine.Move(tickMs);
}
} // namespace carts
