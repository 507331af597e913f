#pragma once
// The pair of carts on the track: their state, the end stops, the one impact rule, the time of
// a run and what happened in each step. Pure C++: the window sets it up, advances it and turns
// its events into rows, readouts and announcements; the cart sprites only show where it says.
//
// Two sets of rules move it. The coupling experiment steps frame by frame as the carts always
// did: boxes truncated to whole pixels, the launchers as the end stops' triggers, the pair
// coupled at e = 0. The laboratory moves the carts as the textbook does, in uniform ticks and
// with every impact and arrival found at its exact time, for any e from 0 to 1.

#include <cstdint>
#include <vector>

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
// The coupling experiment's end stops, tested only while the cart overlaps another sprite
// (its launcher near the ends).
constexpr double kLeftStopX = 58.0;
constexpr double kRightStopX = 688.0;
// The launchers' boxes along the track, [left, right).
constexpr int kLeftLauncherLeft = 7, kLeftLauncherRight = 68;
constexpr int kRightLauncherLeft = 732, kRightLauncherRight = 793;
constexpr int kMaxWeights = 5;
constexpr int kMaxSpeedSetting = 80;
constexpr int kDefaultSpeedSetting = 40;
// Slider value to velocity: setting / 20 m/s.
constexpr int kSettingsPerMetrePerSecond = 20;
constexpr int kRestitutionSteps = 10; // e in tenths: 0 couples, 10 is elastic
// With bouncing end stops a run may never come to rest: it ends after this much laboratory time.
constexpr int kLongestBouncingRunMs = 20000;
// In the laboratory each launcher is its cart's stop: a cart at home is pressed against it.
constexpr double kLabLeftStopX = kLeftStartX;
constexpr double kLabRightStopX = kRightStartX;
// The laboratory's track, measured between the carts' facing ends at home.
constexpr double kTrackMetres = (kRightStartX - kLeftStartX - kCartWidth) / kPxPerMetre;

// Velocity in px/s of a speed setting, truncated as the sliders do.
inline double SettingVelocity(int setting, bool leftward)
{
    const int v = static_cast<int>((leftward ? -setting : setting) * kPxPerMetre /
                                   kSettingsPerMetrePerSecond);
    return v;
}

// The one impact rule. Masses in 200 g units, velocities signed (any unit), e in tenths.
// Momentum is kept; e = 0 couples the carts (total momentum over total mass), e = 1 keeps the
// energy, and nothing between ever makes any.
struct Velocities {
    double left = 0, right = 0;
};
Velocities Impact(int massLeft, double vLeft, int massRight, double vRight, int tenths);
// A cart striking a cart held by its stop: the held one stays, the other comes back at -e v.
double Rebound(double v, int tenths);

// When and where two points closing at vLeft and vRight (vLeft > vRight) that start `gap`
// apart meet: the time, and how far the left one has gone by then.
struct Meeting {
    double time = 0;
    double leftTravel = 0;
};
Meeting Meet(double gap, double vLeft, double vRight);

// One cart: its chosen set-up and where it is now.
struct Cart {
    double X = 0;        // px, the left edge of its box
    double Velocity = 0; // px/s, rightward +
    std::int32_t StartX = 0;
    std::uint8_t AtMiddle = 0; // 1: the chosen start is at rest in the middle
    std::int32_t SpeedSetting = kDefaultSpeedSetting;
    std::uint8_t WeightCount = 0;
    int MassUnits() const { return WeightCount + 1; }
};

enum class Rules { Coupling, Laboratory };

// What a step did, in the order it happened.
struct Event {
    enum Kind { Impact, Stop } kind = Impact;
    double time = 0;    // s from the start of the run
    bool wall = false;  // Impact: one of the carts was held by its stop
    bool left = false;  // Stop: which cart reached its stop
    bool first = false; // Impact: the run's first
    int tenths = 0;     // Impact: the run's e
    int massLeft = 1, massRight = 1;
    double vLeft = 0, vRight = 0;           // px/s before
    double vLeftAfter = 0, vRightAfter = 0; // px/s after
};

// A corner of the run's motion: positions are straight between samples, velocities constant.
struct Sample {
    double time = 0; // s
    double xLeft = 0, xRight = 0;
    double vLeft = 0, vRight = 0;
};

// The run's measured record, oldest first: what the laboratory's graphs are drawn from.
class MotionRecord : public std::vector<Sample> {
public:
    // Forgets every sample taken after ms from the run's start (the time stepped back to).
    void DropAfter(std::int64_t ms);
};

// A set-up as the controls make it, and the run's e and end stops' e, in tenths.
struct Setup {
    int weightsLeft = 0, weightsRight = 0;
    int settingLeft = kDefaultSpeedSetting, settingRight = kDefaultSpeedSetting;
    bool middleLeft = false, middleRight = false;
    int tenths = 0;
    int stopTenths = 0; // 0: the stops hold what reaches them
    bool operator==(const Setup&) const = default;
};

class CartPair {
public:
    CartPair();

    Cart left, right;
    std::uint8_t Moving = 0;

    // The set-up, as the controls make it.
    void SetHome(bool leftCart);
    void SetMiddle(bool leftCart); // and the other cart back home
    void SetSpeed(bool leftCart, int setting);
    void SetWeights(bool leftCart, int count);
    // The carts set up as `setup` says (its e's are the window's to keep), at their places.
    void SetUp(const Setup& setup);
    // Both carts back to their chosen places and speeds, the run's record gone.
    void Restore();
    // The run's record gone, the carts where they are.
    void Forget();

    // The start rule: each cart still at its starting place.
    bool CanStart() const;
    // Sets the carts moving; the run's rules and e's hold until the next start. In the
    // laboratory the end stops send a cart back at -stopTenths/10 of its speed (0: they hold it).
    void Start(Rules rules, int tenths, int stopTenths = 0);
    void Halt() { Moving = 0; }
    // The laboratory run's clock back by ms (to its start at most), by running it again from its
    // start in the same ticks: every state on the way is the one it had, bit for bit, and so is
    // its record. False when there is no laboratory run on to step back.
    bool StepBack(int ms);

    // The coupling experiment: one frame, capped and cut into short steps.
    std::vector<Event> Frame(int lagMs);
    // The laboratory: ms of motion in whole ticks of the laboratory clock.
    std::vector<Event> Advance(int ms);

    Rules RunRules() const { return rules_; }
    int RunTenths() const { return tenths_; }
    int RunStopTenths() const { return stopTenths_; }
    // The set-up the run started from, with its e's.
    const Setup& RunSetup() const { return setup_; }
    // Counts the runs started: a run stepped back is still the same run.
    int RunNumber() const { return runNumber_; }
    double Time() const { return double(ms_) / 1000.0; }
    std::int64_t TimeMs() const { return ms_; }
    // Nothing more will happen: both carts at rest.
    bool Settled() const { return left.Velocity == 0 && right.Velocity == 0; }
    // The run is over: settled, or with bouncing stops kLongestBouncingRunMs long. Its clock
    // stops there and the carts stay where they are.
    bool Ended() const;
    // The impacts between the carts in the run so far.
    int Impacts() const { return impacts_; }
    // The laboratory run so far, and its whole course (positions in px).
    const MotionRecord& Trace() const { return trace_; }
    std::vector<Sample> Course(double maxSeconds) const;
    // The first impact of the run, if any.
    const Event* FirstImpact() const { return impacts_ > 0 ? &firstImpact_ : nullptr; }

private:
    void StepCoupling(int lag, std::vector<Event>& events);
    void AdvanceLab(double seconds, std::vector<Event>& events);
    void Resolve(std::vector<Event>& events);
    void ReachStop(bool leftCart, std::vector<Event>& events);
    bool HeldLeft() const;
    bool HeldRight() const;
    void Record();
    Event Note(Event::Kind kind) const;

    Setup CurrentSetup() const;

    Rules rules_ = Rules::Coupling;
    int tenths_ = 0;
    int stopTenths_ = 0;
    int runNumber_ = 0;
    Setup setup_;
    Cart startLeft_, startRight_; // as the run started
    std::int64_t ms_ = 0;
    double sub_ = 0; // s into the laboratory's current tick already run
    int impacts_ = 0;
    bool touching_ = false;
    Event firstImpact_;
    MotionRecord trace_;
};

} // namespace carts
