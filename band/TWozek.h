#pragma once
// The two air sleds. They share their fields and differ in direction, stand side and spring
// table; the toolkit's looped flag serves as SpringRunning.

#include "SpriteEngine.h"

#include <cstdint>

class TPedDosScene;

class TWozek : public tk::ImageSprite {
public:
    std::uint8_t Moving = 0;
    std::uint8_t SpringStep = 0;    // 0..11, index into the side's spring table
    std::uint8_t WeightPattern = 0; // 0..4, the number of 50 g weights
    std::uint16_t Mass = 200;       // grams

    bool SpringRunning() const { return AnimLooped; }
    void SetSpringRunning(bool running) { AnimLooped = running; }

    void Step(int lag) override;
    // Every frame while it travels or its spring plays (the spring steps once a frame).
    tk::Due NextChange() const override;
    void StepSpring();

protected:
    enum class Side { Left, Right };
    TWozek(tk::SpriteEngine& engine, TPedDosScene& scene, Side side);
    // Stops at a stand, leaves the 100 ms timer to the last sled to arrive.
    void Stop(double x);
    TPedDosScene& scene_;

private:
    Side side_;
};

class TWozekL : public TWozek {
public:
    TWozekL(tk::SpriteEngine& engine, TPedDosScene& scene) : TWozek(engine, scene, Side::Left) {}
    void Collide(tk::Sprite& other, bool& done) override;
};

class TWozekP : public TWozek {
public:
    TWozekP(tk::SpriteEngine& engine, TPedDosScene& scene) : TWozek(engine, scene, Side::Right) {}
    void Collide(tk::Sprite& other, bool& done) override;
};
