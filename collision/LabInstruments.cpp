/*
 * Turns samples of the carts' motion into SI values, rounded scales and the line pieces of graphs.
 * MomentOf is the shared step: the scales, the series and Instruments::Follow all pass samples
 * through it, so arrows, bars and graphs rest on the same numbers. Instruments keeps the present
 * moment, the starting energy and the scales, with the start, masses and tenths they were taken
 * for. Its getters only return what the last Follow stored, so Follow has to come first after a
 * change.
 */
#include "LabInstruments.h"

#include "LabModel.h"

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

// Ascending, since RoundUp takes the first step that is large enough.
constexpr double kRoundSteps[] = {1, 2, 2.5, 5};
constexpr double kRoundFirstDecade = 0.01;
constexpr double kRoundLastDecade = 1e6;
// A value that arithmetic left a hair above a step still counts as that step.
constexpr double kRoundSlack = 1e-12;
// The least full scale of each quantity, so that a slow run still has arrows of a size.
constexpr double kLeastVelocity = 0.5; // m/s
constexpr double kLeastMomentum = 0.1; // kg m/s
constexpr double kLeastEnergy = 0.1;   // J
// The graphs' axes: tenths of the time span, quarters of the value span.
constexpr int kTimeTicks = 10;
constexpr int kValueTicks = 4;
constexpr double kLeastTimeStep = 0.1; // s: a time axis of at least a second

constexpr double kLeftOrigin = carts::kLeftStartX;                      // px
constexpr double kRightOrigin = carts::kLeftStartX + carts::kCartWidth; // px

} // namespace

double Moment::CentreX() const
{
    // The mean of the carts' middles weighted by mass: masses 1 and 3 with middles at 100 and 300
    // px give 250. The total mass must be above zero.
    constexpr double kHalf = carts::kCartWidth / 2.0;
    return (massLeft * (xLeft + kHalf) + massRight * (xRight + kHalf)) / (massLeft + massRight);
}

Moment MomentOf(const carts::Sample& s, int massLeftUnits, int massRightUnits)
{
    // Mass units become kg and px/s become m/s, but positions stay in px because the drawing and
    // TrackMetres need them so.
    Moment m;
    m.time = s.time;
    m.massLeft = massLeftUnits * kUnitMassKg;
    m.massRight = massRightUnits * kUnitMassKg;
    m.xLeft = s.xLeft;
    m.xRight = s.xRight;
    m.vLeft = s.vLeft / kPxPerMetre;
    m.vRight = s.vRight / kPxPerMetre;
    return m;
}

Moment MomentNow(const carts::CartPair& pair)
{
    return MomentOf(
        {pair.Time(), pair.left.X, pair.right.X, pair.left.Velocity, pair.right.Velocity},
        pair.left.MassUnits(), pair.right.MassUnits());
}

// For velocity the third value is the centre of mass's velocity and not a sum; for positions it is
// an unused 0.
Values ValuesOf(const Moment& m, Quantity q)
{
    switch (q) {
    case Quantity::Position:
        return {TrackMetres(m.xLeft, true), TrackMetres(m.xRight, false), 0, false};
    case Quantity::Velocity:
        return {m.vLeft, m.vRight, m.CentreVelocity(), true};
    case Quantity::Momentum:
        return {m.PLeft(), m.PRight(), m.PTotal(), true};
    case Quantity::Energy:
        return {m.ELeft(), m.ERight(), m.ETotal(), true};
    }
    return {};
}

// Tries the steps in rising order: 3.2 passes over 1, 2 and 2.5 and gives 5. A value beyond the
// last step comes back unrounded.
double RoundUp(double value, double least)
{
    value = std::max(value, least);
    for (double decade = kRoundFirstDecade; decade < kRoundLastDecade; decade *= 10)
        for (double step : kRoundSteps)
            if (step * decade >= value - kRoundSlack)
                return step * decade;
    return value;
}

// Each cart has its own origin because x is the left edge of its box. When the carts touch, the
// right one's x is a cart's width greater, and both give the same reading.
double TrackMetres(double x, bool left)
{
    return (x - (left ? kLeftOrigin : kRightOrigin)) / carts::kPxPerMetre;
}

// The total momentum counts too, because its arrow shares the carts' scale. Energies cannot be
// negative and need no abs. An empty course gives the least scales.
RunScales ScalesOf(const std::vector<carts::Sample>& course, int massLeftUnits, int massRightUnits)
{
    double v = 0, p = 0, e = 0;
    for (const carts::Sample& s : course) {
        const Moment m = MomentOf(s, massLeftUnits, massRightUnits);
        v = std::max({v, std::abs(m.vLeft), std::abs(m.vRight)});
        p = std::max({p, std::abs(m.PLeft()), std::abs(m.PRight()), std::abs(m.PTotal())});
        e = std::max({e, m.ELeft(), m.ERight(), m.ETotal()});
    }
    return {RoundUp(v, kLeastVelocity), RoundUp(p, kLeastMomentum), RoundUp(e, kLeastEnergy)};
}

std::vector<carts::Sample> Seen(const carts::CartPair& pair)
{
    std::vector<carts::Sample> seen = pair.Trace();
    // The present is added so that the last piece of each line reaches the carts as they move; an
    // empty record stays empty.
    if (!seen.empty() && pair.Moving == 1)
        seen.push_back(
            {pair.Time(), pair.left.X, pair.right.X, pair.left.Velocity, pair.right.Velocity});
    return seen;
}

Series SeriesOf(const std::vector<carts::Sample>& seen, int massLeftUnits, int massRightUnits,
                Quantity q, double leastSpan)
{
    Series s;
    s.quantity = q;
    double tMax = 0, top = 0;
    std::vector<Values> values;
    values.reserve(seen.size());
    for (const carts::Sample& sample : seen) {
        const Values v = ValuesOf(MomentOf(sample, massLeftUnits, massRightUnits), q);
        values.push_back(v);
        tMax = std::max(tMax, sample.time);
        top = std::max(
            {top, std::abs(v.left), std::abs(v.right), v.hasTotal ? std::abs(v.total) : 0});
    }
    // A tenth of the span is rounded, not the span: 7 s gives 0.7, rounded to 1, so the axis is 10
    // s long; 3 s gives 0.5 and 5 s.
    s.tTop = seen.empty() ? leastSpan : kTimeTicks * RoundUp(tMax / kTimeTicks, kLeastTimeStep);
    switch (q) {
    case Quantity::Position:
        s.valueTop = kPositionTop;
        s.ticks = kPositionTicks;
        break;
    case Quantity::Velocity:
        // Rounding a quarter keeps the ticks round: a top of 3 m/s gives 0.75, rounded to 1, so
        // the axis ends at 4.
        s.valueTop = kValueTicks * RoundUp(top / kValueTicks, kLeastVelocity);
        s.symmetric = true;
        break;
    case Quantity::Momentum:
        s.valueTop = kValueTicks * RoundUp(top / kValueTicks, kLeastMomentum);
        s.symmetric = true;
        break;
    case Quantity::Energy:
        s.valueTop = kValueTicks * RoundUp(top / kValueTicks, kLeastEnergy);
        break;
    }
    // Each piece joins two neighbouring samples, so none or one sample leaves the lines empty.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const double ta = seen[i - 1].time, tb = seen[i].time;
        const Values& a = values[i - 1];
        const Values& b = values[i];
        if (q == Quantity::Position) {
            // Positions go straight from corner to corner.
            s.lines[0].push_back({ta, a.left, tb, b.left});
            s.lines[1].push_back({ta, a.right, tb, b.right});
            continue;
        }
        // The rest hold from a sample until the next.
        s.lines[0].push_back({ta, a.left, tb, a.left});
        s.lines[1].push_back({ta, a.right, tb, a.right});
        s.lines[2].push_back({ta, a.total, tb, a.total});
    }
    return s;
}

void Instruments::Follow(const carts::CartPair& pair, int tenths)
{
    running_ =
        pair.Moving == 1 && pair.RunRules() == carts::Rules::Laboratory && !pair.Trace().empty();
    carts::Sample start;
    int runTenths = tenths;
    carts::CartPair ahead;
    if (running_) {
        shown_ = true;
        start = pair.Trace().front();
        // During a run its own tenths count, so a setting changed meanwhile does not start new
        // scales.
        runTenths = pair.RunTenths();
        now_ = MomentNow(pair);
    } else {
        // The run the set-up would start, shown while the carts stand ready at it.
        ahead = pair;
        // Works on a copy, so the real pair is neither put back nor started. The places are
        // compared after Restore and before Start: carts standing elsewhere hide the instruments.
        ahead.Restore();
        shown_ = ahead.left.X == pair.left.X && ahead.right.X == pair.right.X;
        ahead.Start(carts::Rules::Laboratory, tenths);
        start = ahead.Trace().front();
        now_ = MomentOf(start, pair.left.MassUnits(), pair.right.MassUnits());
    }
    const int mL = pair.left.MassUnits(), mR = pair.right.MassUnits();
    startEnergy_ = MomentOf(start, mL, mR).ETotal();
    const bool same = start.time == start_.time && start.xLeft == start_.xLeft &&
                      start.xRight == start_.xRight && start.vLeft == start_.vLeft &&
                      start.vRight == start_.vRight && mL == massLeft_ && mR == massRight_ &&
                      runTenths == tenths_;
    // The present moment is already stored above; only the scales, which need the whole course,
    // are kept for the same run.
    if (same)
        return;
    // A new run (or set-up): its whole course gives its scales, kept until the next.
    start_ = start;
    massLeft_ = mL;
    massRight_ = mR;
    tenths_ = runTenths;
    scales_ =
        ScalesOf(running_ ? pair.Course(kCourseSeconds) : ahead.Course(kCourseSeconds), mL, mR);
}

} // namespace lab
