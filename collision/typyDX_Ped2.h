#pragma once
// The two carts of the collision experiment. They roll on the track, couple in a perfectly
// inelastic impact (or part again, when the window asks for some restitution) and stop at
// either end. Pure C++: the window is reached through TWozekWindow.

#include "SpriteEngine.h"

#include <cstdint>

class TWozek_L;
class TWozek_P;

// What a cart needs of its window: the other cart and the window's Collided flag.
class TWozekWindow {
public:
    virtual TWozek_L& LeftCartRef() = 0;
    virtual TWozek_P& RightCartRef() = 0;
    virtual void SetCollided(std::uint8_t value) = 0;
    // Coefficient of restitution in tenths; 0 couples the carts.
    virtual int RestitutionTenths() const { return 0; }
    // The carts met (called in every step in which the impact rule acts).
    virtual void Impacted() {}

protected:
    ~TWozekWindow() = default;
};

namespace carts {
// 100 px on the surface = 1 m.
constexpr double kPxPerMetre = 100.0;
constexpr int kLeftStartX = 60;
constexpr int kRightStartX = 686;
constexpr int kMiddleX = 370;
constexpr int kCartY = 250;
constexpr int kCartZ = -2;
constexpr int kCartWidth = 53;
constexpr int kCartHeight = 25;
// End stops: tested only while the cart overlaps another sprite (its launcher near the ends).
constexpr double kLeftStopX = 58.0;
constexpr double kRightStopX = 688.0;
constexpr int kMaxWeights = 5;
constexpr int kMaxSpeedSetting = 80;
constexpr int kDefaultSpeedSetting = 40;
// Slider value to velocity: setting / 20 m/s.
constexpr int kSettingsPerMetrePerSecond = 20;

// Velocity in px/s of a speed setting, truncated as the sliders do.
inline double SettingVelocity(int setting, bool leftward)
{
    const int v = static_cast<int>((leftward ? -setting : setting) * kPxPerMetre /
                                   kSettingsPerMetrePerSecond);
    return v;
}
} // namespace carts

class TWozek_L : public tk::ImageSprite {
public:
    TWozek_L(tk::SpriteEngine& engine, TWozekWindow& window);

    double MoveVelocity = 0;
    std::int32_t StartX = carts::kLeftStartX;
    std::uint8_t Moving = 0;
    std::uint8_t AtMiddle = 0;
    std::int32_t SpeedSetting = carts::kDefaultSpeedSetting;
    double Velocity = 0;
    std::uint8_t WeightCount = 0;

    void Collide(tk::Sprite& other, bool& done) override;
    void Step(int lag) override;
    tk::Due NextChange() const override;

private:
    TWozekWindow& window_;
};

class TWozek_P : public tk::ImageSprite {
public:
    TWozek_P(tk::SpriteEngine& engine, TWozekWindow& window);

    double MoveVelocity = 0;
    std::int32_t StartX = carts::kRightStartX;
    std::uint8_t Moving = 0;
    std::uint8_t AtMiddle = 0;
    std::int32_t SpeedSetting = carts::kDefaultSpeedSetting;
    double Velocity = 0;
    std::uint8_t WeightCount = 0;

    void Collide(tk::Sprite& other, bool& done) override;
    void Step(int lag) override;
    tk::Due NextChange() const override;

private:
    TWozekWindow& window_;
};

namespace carts {
// One frame of motion: the lag is capped and cut into short steps so that no impact or end
// stop is stepped over; a lag of 20 ms or less is a single step.
void MoveFrame(tk::SpriteEngine& engine, int lag);
// Motion in uniform ticks of tickMs, whatever the frames were: the laboratory's time controls.
void MoveTicks(tk::SpriteEngine& engine, int ms, int tickMs);
} // namespace carts
