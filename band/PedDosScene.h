#pragma once
// The recoil experiment without a window: the state and operations of TPedDosForm1 that the
// sprites call back into, the scene, and one frame's move. Pure C++: the window supplies the
// pictures and the 100 ms timer.

#include "PedDosImages.h"
#include "SpriteEngine.h"

#include <array>
#include <cstdint>

class TObiekt;
class TWozekL;
class TWozekP;
class TGuma;
class TZapalka;
class TLinijka;

namespace PedDosUnit1 {
inline constexpr std::array<std::uint8_t, 12> SpringTableL{0, 2, 4, 6, 6, 4, 2, 0, 8, 0, 2, 0};
inline constexpr std::array<std::uint8_t, 12> SpringTableP{1, 3, 5, 7, 7, 5, 3, 1, 9, 1, 3, 1};

// What the unit keeps from window to window, as it stands when the program starts.
struct TUnitState {
    int SpeedFactor = 0; // px/s of the heavier sled, set when a run starts
    std::uint8_t SpringCounterL = 3, SpringCounterP = 3;
    std::uint8_t SpringDividerL = 0, SpringDividerP = 0;
};

// The unit's own state: shared by every window of this kind for as long as the program runs.
TUnitState& State();

// SpeedFactor by the heavier mass; 0 for a mass outside the five.
int SpeedFactorFor(int heavierMass);
} // namespace PedDosUnit1

namespace PedDos {
// Scene coordinates (surface pixels).
inline constexpr int kSurfaceWidth = 800, kSurfaceHeight = 387;
inline constexpr double kCartY = 72;
inline constexpr double kCartRestL = 52, kCartRestP = 627;
inline constexpr double kCartSetUpL = 321, kCartSetUpP = 364;
inline constexpr int kCartWidth = 61, kCartHeight = 88;
inline constexpr double kStandLX = 50, kStandPX = 691, kStandY = 142;
inline constexpr int kStandGap = 3; // a stopped sled rests this far off its stand
inline constexpr double kMatchHomeX = 740, kMatchHomeY = 250;
inline constexpr double kRulerHomeX = 10, kRulerHomeY = 350;
inline constexpr double kBandTwoX = 345, kBandTwoY = 129; // "Guma2" across both bumpers
inline constexpr double kBandOneX = 345, kBandOneY = 116; // "Guma1" on the left bumper
inline constexpr double kSmokeY = 90;
inline constexpr double kDropY = 56;
inline constexpr double kDropLandY = 182; // a drop lands once it is lower than this
inline constexpr double kBlotY = 270;
inline constexpr int kBlotOffsetL = 26, kBlotOffsetP = 34;
inline constexpr int kDropWidenL = 50, kDropWidenP = 68, kDropHeighten = 110;
inline constexpr std::uint32_t kDropIntervalMs = 1000;
inline constexpr std::uint32_t kTimer1Ms = 100;
inline constexpr int kMaxBlots = 100;
inline constexpr int kBurnMs = 20;
inline constexpr int kPressedSpringStep = 4;
inline constexpr int kLastSpringStep = 11;
inline constexpr double kMatchSpeed = 0.015, kSmokeSpeed = 0.015, kBlotSpeed = 0.025;
inline constexpr int kMatchPatterns = 6, kSmokePatterns = 6, kBlotPatterns = 13, kCartPatterns = 10;
inline constexpr double kDropSpeed = 1.0; // px/ms
inline constexpr int kEmptyCartMass = 200;
inline constexpr std::array<int, 5> kMasses{200, 250, 300, 350, 400};
// Weights hang under the sleds' boxes: offsets from the sled's truncated position.
inline constexpr int kWeightsLX = 16, kWeightsPX = 25, kWeightsY = 86;

// The depths of the scene.
inline constexpr int kDepthTop = 0, kDepthMiddle = -1, kDepthBack = -2;
} // namespace PedDos

class TPedDosScene {
public:
    // A scene works on the unit's own state unless it is given another (tests start afresh).
    explicit TPedDosScene(PedDosUnit1::TUnitState& unit = PedDosUnit1::State());
    virtual ~TPedDosScene();
    TPedDosScene(const TPedDosScene&) = delete;
    TPedDosScene& operator=(const TPedDosScene&) = delete;

    PedDosUnit1::TUnitState& Unit;

    std::uint8_t MatchDragging = 0;
    TObiekt* StandL = nullptr;
    TObiekt* StandP = nullptr;
    TWozekL* CartL = nullptr;
    TWozekP* CartP = nullptr;
    std::uint8_t TwoCarts = 1;
    std::uint32_t DropClockL = 0, DropClockP = 0;
    std::uint16_t BlotCountL = 0, BlotCountP = 0;
    int RulerGrabX = 0, RulerGrabY = 0;
    TLinijka* Ruler = nullptr;
    TGuma* Band = nullptr;
    TZapalka* Match = nullptr;
    tk::ImageSprite* Smoke = nullptr;
    std::array<TObiekt*, PedDos::kMaxBlots + 1> BlotsL{}, BlotsP{}; // used from 1
    std::uint8_t BandPresent = 0;

    tk::SpriteEngine DXSpriteEngine1;

    void BuildScene();
    void CreateCarts();
    void SetUpOneCart();
    void SetUpTwoCarts();
    void ResetExperiment();
    void CreateBand();
    void StartRun();
    void ComputeSpeedFactor();
    void UpdateWeightPatterns();
    void RemoveBlots();
    void AddDropL(double x, double y);
    void AddDropP(double x, double y);
    void AddBlotL(double x, double y);
    void AddBlotP(double x, double y);

    // Every 100 ms while the timer runs.
    void Timer1Timer();
    // The 100 ms timer; the window overrides to drive its real timer as well.
    bool Timer1Enabled() const { return timer1_; }
    virtual void SetTimer1Enabled(bool enabled) { timer1_ = enabled; }
    // Brings the drop clocks up to the time now, before they are read.
    virtual void CatchUpDropClocks() {}

    // One frame's move: the sleds' patterns, freeing, stepping. A long lag is capped and cut
    // into short steps so that no sled passes its stand and no drop misses the paper.
    void MoveFrame(int lag);

    // The picture of image-list item `index`.
    virtual const tk::SpriteImage* Image(int index) const = 0;

private:
    void MoveStep(int lag);
    bool timer1_ = false;
};
