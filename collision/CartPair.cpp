#include "CartPair.h"

#include "FrameSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace carts {

namespace {

constexpr double kMsPerSecond = 1000.0;
// Closer than this (px) is touching, or standing at a stop.
constexpr double kTouch = 1e-9;
// Events one tick may hold at most. With holding stops every impact and arrival ends a cart's
// closing, so a handful is all there can be. With bouncing stops a cart caught between the other
// and its stop can rattle ever faster (as an inelastic ball does on the floor): past this many
// events in a tick the two are pressed together against the stop, at rest, which is where that
// rattling ends.
constexpr int kMaxEventsPerTick = 64;
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Box {
    int left, right; // [left, right) along the track; every box here spans the carts' height
};

Box BoxAt(double x)
{
    const int l = static_cast<int>(x); // truncation toward zero, as sprite boxes are taken
    return {l, l + kCartWidth};
}

bool Overlap(Box a, Box b)
{
    return a.left < b.right && b.left < a.right;
}

bool OnLauncher(Box cart)
{
    return Overlap(cart, {kLeftLauncherLeft, kLeftLauncherRight}) ||
           Overlap(cart, {kRightLauncherLeft, kRightLauncherRight});
}

} // namespace

Velocities Impact(int massLeft, double vLeft, int massRight, double vRight, int tenths)
{
    const double n1 = massLeft, n2 = massRight;
    if (tenths == 0) {
        // Total momentum over total mass: the carts couple.
        const double common = (n1 * vLeft + n2 * vRight) / (n1 + n2);
        return {common, common};
    }
    // Ten times the momentum sum plus the restitution term; the division is the only rounding.
    const double k = tenths;
    const double p = kRestitutionSteps * (n1 * vLeft + n2 * vRight);
    const double total = kRestitutionSteps * (n1 + n2);
    return {(p + n2 * k * (vRight - vLeft)) / total, (p + n1 * k * (vLeft - vRight)) / total};
}

double Rebound(double v, int tenths)
{
    return tenths == 0 ? 0.0 : -v * tenths / kRestitutionSteps;
}

Meeting Meet(double gap, double vLeft, double vRight)
{
    const double closing = vLeft - vRight;
    if (closing == 0)
        return {};
    const double time = std::abs(gap / closing);
    return {time, vLeft * time};
}

CartPair::CartPair()
{
    left.StartX = kLeftStartX;
    right.StartX = kRightStartX;
    left.X = kLeftStartX;
    right.X = kRightStartX;
    left.Velocity = SettingVelocity(kDefaultSpeedSetting, false);
    right.Velocity = SettingVelocity(kDefaultSpeedSetting, true);
}

void CartPair::SetHome(bool leftCart)
{
    Cart& c = leftCart ? left : right;
    c.AtMiddle = 0;
    c.X = c.StartX;
    SetSpeed(leftCart, kDefaultSpeedSetting);
}

void CartPair::SetMiddle(bool leftCart)
{
    Cart& c = leftCart ? left : right;
    c.AtMiddle = 1;
    c.X = kMiddleX;
    c.SpeedSetting = 0;
    c.Velocity = 0;
    SetHome(!leftCart);
}

void CartPair::SetSpeed(bool leftCart, int setting)
{
    Cart& c = leftCart ? left : right;
    c.SpeedSetting = std::clamp(setting, 0, kMaxSpeedSetting);
    c.Velocity = SettingVelocity(c.SpeedSetting, !leftCart);
}

void CartPair::SetWeights(bool leftCart, int count)
{
    (leftCart ? left : right).WeightCount = std::uint8_t(std::clamp(count, 0, kMaxWeights));
}

void MotionRecord::DropAfter(std::int64_t ms)
{
    // Sample times are ticks plus a fraction of one: allow for the sum's rounding.
    constexpr double kSlack = 1e-9;
    const double limit = double(ms) / kMsPerSecond + kSlack;
    while (!empty() && back().time > limit)
        pop_back();
}

void CartPair::SetUp(const Setup& setup)
{
    SetWeights(true, setup.weightsLeft);
    SetWeights(false, setup.weightsRight);
    if (setup.middleLeft)
        SetMiddle(true);
    else if (setup.middleRight)
        SetMiddle(false);
    else {
        SetHome(true);
        SetHome(false);
    }
    if (!setup.middleLeft)
        SetSpeed(true, setup.settingLeft);
    if (!setup.middleRight)
        SetSpeed(false, setup.settingRight);
    Restore();
}

Setup CartPair::CurrentSetup() const
{
    Setup s;
    s.weightsLeft = left.WeightCount;
    s.weightsRight = right.WeightCount;
    s.settingLeft = left.SpeedSetting;
    s.settingRight = right.SpeedSetting;
    s.middleLeft = left.AtMiddle == 1;
    s.middleRight = right.AtMiddle == 1;
    s.tenths = tenths_;
    s.stopTenths = stopTenths_;
    return s;
}

void CartPair::Restore()
{
    for (Cart* c : {&left, &right}) {
        c->X = c->AtMiddle ? kMiddleX : c->StartX;
        c->Velocity = SettingVelocity(c->SpeedSetting, c == &right);
    }
    Forget();
}

void CartPair::Forget()
{
    Moving = 0;
    rules_ = Rules::Coupling;
    tenths_ = 0;
    stopTenths_ = 0;
    trace_.clear();
    impacts_ = 0;
    touching_ = false;
    ms_ = 0;
    sub_ = 0;
}

bool CartPair::CanStart() const
{
    const bool leftHome = left.X <= left.StartX && right.X >= kMiddleX;
    const bool rightHome = right.X >= right.StartX && left.X <= kMiddleX;
    return leftHome || rightHome;
}

void CartPair::Start(Rules rules, int tenths, int stopTenths)
{
    rules_ = rules;
    const bool lab = rules == Rules::Laboratory;
    tenths_ = lab ? std::clamp(tenths, 0, kRestitutionSteps) : 0;
    stopTenths_ = lab ? std::clamp(stopTenths, 0, kRestitutionSteps) : 0;
    ++runNumber_;
    Moving = 1;
    ms_ = 0;
    sub_ = 0;
    impacts_ = 0;
    touching_ = false;
    firstImpact_ = {};
    trace_.clear();
    if (rules_ == Rules::Laboratory) {
        // Each launcher holds its cart: a start never begins past a stop.
        left.X = std::max(left.X, kLabLeftStopX);
        right.X = std::min(right.X, kLabRightStopX);
        Record();
    }
    setup_ = CurrentSetup();
    startLeft_ = left;
    startRight_ = right;
}

bool CartPair::StepBack(int ms)
{
    if (Moving != 1 || rules_ != Rules::Laboratory || ms <= 0 || ms_ == 0)
        return false;
    const std::int64_t target = std::max<std::int64_t>(0, ms_ - ms);
    // The same run again from its start, in the same ticks, to the time stepped back to.
    CartPair again;
    again.left = startLeft_;
    again.right = startRight_;
    again.runNumber_ = runNumber_ - 1;
    again.Start(Rules::Laboratory, tenths_, stopTenths_);
    again.Advance(int(target));
    *this = again;
    return true;
}

bool CartPair::Ended() const
{
    return Settled() || (stopTenths_ > 0 && ms_ >= kLongestBouncingRunMs);
}

Event CartPair::Note(Event::Kind kind) const
{
    Event e;
    e.kind = kind;
    e.time = double(ms_) / kMsPerSecond + sub_;
    e.tenths = tenths_;
    e.massLeft = left.MassUnits();
    e.massRight = right.MassUnits();
    e.vLeft = e.vLeftAfter = left.Velocity;
    e.vRight = e.vRightAfter = right.Velocity;
    return e;
}

std::vector<Event> CartPair::Frame(int lagMs)
{
    std::vector<Event> events;
    for (int step : tk::SplitLag(lagMs)) {
        StepCoupling(step, events);
        if (Moving == 1)
            ms_ += step;
    }
    return events;
}

void CartPair::StepCoupling(int lag, std::vector<Event>& events)
{
    // The left cart first: its collision test, then its move; the right cart after it sees
    // where the left one has gone.
    const Box rightBox = BoxAt(right.X);
    Box leftBox = BoxAt(left.X);
    const bool meeting = Overlap(leftBox, rightBox);
    if (meeting) {
        Event e = Note(Event::Impact);
        const Velocities after =
            Impact(left.MassUnits(), left.Velocity, right.MassUnits(), right.Velocity, 0);
        left.Velocity = right.Velocity = after.left;
        e.vLeftAfter = e.vRightAfter = after.left;
        e.first = impacts_ == 0;
        if (!touching_ || impacts_ == 0)
            ++impacts_;
        if (e.first)
            firstImpact_ = e;
        events.push_back(e);
    }
    touching_ = meeting;
    if ((meeting || OnLauncher(leftBox)) && left.X < kLeftStopX) {
        // Coupled carts stop together.
        left.Velocity = right.Velocity = 0;
        Event e = Note(Event::Stop);
        e.left = true;
        events.push_back(e);
    }
    if (Moving == 1)
        left.X += left.Velocity * lag / kMsPerSecond;
    leftBox = BoxAt(left.X);
    if ((Overlap(rightBox, leftBox) || OnLauncher(rightBox)) && right.X > kRightStopX) {
        left.Velocity = right.Velocity = 0;
        Event e = Note(Event::Stop);
        e.left = false;
        events.push_back(e);
    }
    if (Moving == 1)
        right.X += right.Velocity * lag / kMsPerSecond;
}

std::vector<Event> CartPair::Advance(int ms)
{
    std::vector<Event> events;
    // A run is over once nothing moves: its clock stops with it.
    if (Moving != 1)
        return events;
    for (int t = 0; t < ms && !Ended(); ++t) {
        AdvanceLab(1.0 / kMsPerSecond, events);
        ++ms_;
        sub_ = 0;
        if (Ended() && !Settled())
            Record(); // where the carts were when time ran out
    }
    return events;
}

bool CartPair::HeldLeft() const
{
    return left.X <= kLabLeftStopX + kTouch && left.Velocity <= 0;
}

bool CartPair::HeldRight() const
{
    return right.X >= kLabRightStopX - kTouch && right.Velocity >= 0;
}

void CartPair::AdvanceLab(double seconds, std::vector<Event>& events)
{
    // Straight motion from event to event; each impact and arrival at its own time.
    int n = 0;
    for (; n < kMaxEventsPerTick; ++n) {
        const double remaining = seconds - sub_;
        const double gap = right.X - left.X - kCartWidth;
        const double closing = left.Velocity - right.Velocity;
        double contact = kNever, arriveL = kNever, arriveR = kNever;
        if (closing > 0)
            contact = gap <= kTouch ? 0.0 : Meet(gap, left.Velocity, right.Velocity).time;
        if (left.Velocity < 0)
            arriveL = std::max(0.0, (left.X - kLabLeftStopX) / -left.Velocity);
        if (right.Velocity > 0)
            arriveR = std::max(0.0, (kLabRightStopX - right.X) / right.Velocity);
        const double next = std::min({contact, arriveL, arriveR});
        if (next > remaining)
            break;
        left.X += left.Velocity * next;
        right.X += right.Velocity * next;
        sub_ += next;
        Record();
        if (arriveL == next)
            ReachStop(true, events);
        if (arriveR == next)
            ReachStop(false, events);
        if (contact == next)
            Resolve(events);
        Record();
    }
    if (n == kMaxEventsPerTick) {
        // Only a cart rattling between the other and a bouncing stop gets here.
        left.Velocity = right.Velocity = 0;
        Record();
    }
    const double rest = std::max(0.0, seconds - sub_);
    left.X += left.Velocity * rest;
    right.X += right.Velocity * rest;
    sub_ = seconds;
}

void CartPair::ReachStop(bool leftCart, std::vector<Event>& events)
{
    Cart& c = leftCart ? left : right;
    Cart& other = leftCart ? right : left;
    Event e = Note(Event::Stop);
    e.left = leftCart;
    c.X = leftCart ? kLabLeftStopX : kLabRightStopX;
    // Coupled carts (e = 0) stay coupled: the pair comes back from a bouncing stop as one body.
    const bool coupled = stopTenths_ > 0 && tenths_ == 0 && other.Velocity == c.Velocity &&
                         right.X - left.X - kCartWidth <= kTouch;
    c.Velocity = Rebound(c.Velocity, stopTenths_);
    if (coupled)
        other.Velocity = c.Velocity;
    e.vLeftAfter = left.Velocity;
    e.vRightAfter = right.Velocity;
    events.push_back(e);
}

void CartPair::Resolve(std::vector<Event>& events)
{
    if (stopTenths_ > 0) {
        // A cart struck as it reaches its bouncing stop comes back from the stop first: only a
        // cart at rest against its stop is held by it.
        if (left.X <= kLabLeftStopX + kTouch && left.Velocity < 0)
            ReachStop(true, events);
        if (right.X >= kLabRightStopX - kTouch && right.Velocity > 0)
            ReachStop(false, events);
    }
    right.X = left.X + kCartWidth; // touching exactly
    if (left.Velocity <= right.Velocity)
        return;
    Event e = Note(Event::Impact);
    if (HeldLeft()) {
        // The left cart and its stop are a wall.
        e.wall = true;
        left.Velocity = 0;
        right.Velocity = Rebound(right.Velocity, tenths_);
    } else if (HeldRight()) {
        e.wall = true;
        right.Velocity = 0;
        left.Velocity = Rebound(left.Velocity, tenths_);
    } else {
        const Velocities after =
            Impact(left.MassUnits(), left.Velocity, right.MassUnits(), right.Velocity, tenths_);
        left.Velocity = after.left;
        right.Velocity = after.right;
    }
    e.vLeftAfter = left.Velocity;
    e.vRightAfter = right.Velocity;
    e.first = impacts_ == 0;
    if (e.first)
        firstImpact_ = e;
    ++impacts_;
    events.push_back(e);
}

void CartPair::Record()
{
    const Sample s{double(ms_) / kMsPerSecond + sub_, left.X, right.X, left.Velocity,
                   right.Velocity};
    if (!trace_.empty()) {
        const Sample& last = trace_.back();
        if (last.time == s.time && last.xLeft == s.xLeft && last.xRight == s.xRight &&
            last.vLeft == s.vLeft && last.vRight == s.vRight)
            return;
    }
    trace_.push_back(s);
}

std::vector<Sample> CartPair::Course(double maxSeconds) const
{
    CartPair ahead = *this;
    if (ahead.Moving != 1 || ahead.rules_ != Rules::Laboratory)
        return ahead.trace_;
    const auto limit = std::int64_t(maxSeconds * kMsPerSecond);
    std::vector<Event> ignored;
    // Long strides from event to event until nothing moves: the run's course to a few
    // millionths of a pixel.
    constexpr int kStrideMs = 1000;
    if (ahead.stopTenths_ > 0) {
        // Bouncing stops: the run's own ticks, whose event cap tells rattling from motion.
        ahead.Advance(int(std::clamp<std::int64_t>(limit - ahead.ms_, 0, kLongestBouncingRunMs)));
        ahead.Record();
        return ahead.trace_;
    }
    while (!ahead.Ended() && ahead.ms_ < limit) {
        ahead.AdvanceLab(kStrideMs / kMsPerSecond, ignored);
        ahead.ms_ += kStrideMs;
        ahead.sub_ = 0;
    }
    if (!ahead.Settled())
        ahead.Record(); // still rolling at the limit, or the run's time is up
    return ahead.trace_;
}

} // namespace carts
