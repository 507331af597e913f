#pragma once
// Driving the experiment in tests: frames, the 100 ms timer, the burn.

#include "PedDosScene.h"
#include "TGuma.h"
#include "TKropelka.h"
#include "TWozek.h"
#include "TZapalka.h"

#include <functional>

namespace bandtest {

// Frames of `lag` ms for `ms` ms of real time; the 100 ms timer ticks on real time while it runs.
class Clock {
public:
    explicit Clock(TPedDosScene& scene, std::function<void(int)> frame = {})
        : scene_(scene), frame_(std::move(frame))
    {
    }
    void Frame(int lag)
    {
        if (frame_)
            frame_(lag);
        else
            scene_.MoveFrame(lag);
        sinceTick_ += lag;
        while (sinceTick_ >= 100) {
            sinceTick_ -= 100;
            if (scene_.Timer1Enabled())
                scene_.Timer1Timer();
        }
    }
    void Run(int ms, int lag = 16)
    {
        for (int t = 0; t < ms; t += lag)
            Frame(lag);
    }
    // Frames until `done` holds or `limitMs` pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int lag = 16, int limitMs = 60000)
    {
        for (int t = 0; t < limitMs; t += lag) {
            if (done())
                return true;
            Frame(lag);
        }
        return done();
    }

private:
    TPedDosScene& scene_;
    std::function<void(int)> frame_;
    int sinceTick_ = 0;
};

// Lays the match over the string; the next frame burns it.
inline void PutMatchOnBand(TPedDosScene& s)
{
    s.Match->X = s.Band->X + 10;
    s.Match->Y = s.Band->Y - 30;
}

inline int CountDrops(const TPedDosScene& s)
{
    int n = 0;
    for (std::size_t i = 0; i < s.DXSpriteEngine1.Count(); ++i)
        if (dynamic_cast<TKropelka*>(s.DXSpriteEngine1.Item(i)))
            ++n;
    return n;
}

inline bool InEngine(const TPedDosScene& s, const tk::Sprite* sprite)
{
    for (std::size_t i = 0; i < s.DXSpriteEngine1.Count(); ++i)
        if (s.DXSpriteEngine1.Item(i) == sprite)
            return true;
    return false;
}

} // namespace bandtest
