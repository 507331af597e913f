#pragma once
// What the laboratory's instruments show, measured from the motion of the pair of carts (the
// run's record of samples, CartPair::Trace): momenta, kinetic energies, the energy lost since
// the run began, the pair's centre of mass and its velocity, one scale per quantity for a whole
// run (so that arrows and bars compare), and any quantity against time with axes that fit the
// run. Pure C++: the window draws what this says.

#include "CartPair.h"

#include <array>
#include <vector>

namespace lab {

// What a graph area can show against time.
enum class Quantity { Position, Velocity, Momentum, Energy };
constexpr int kQuantities = 4;

// The pair at one moment, in SI units (positions stay on the surface, in px).
struct Moment {
    double time = 0;                    // s from the start of the run
    double massLeft = 0, massRight = 0; // kg
    double xLeft = 0, xRight = 0;       // px, the left edges of the carts' boxes
    double vLeft = 0, vRight = 0;       // m/s
    double PLeft() const { return massLeft * vLeft; }
    double PRight() const { return massRight * vRight; }
    double PTotal() const { return PLeft() + PRight(); }
    double ELeft() const { return 0.5 * massLeft * vLeft * vLeft; }
    double ERight() const { return 0.5 * massRight * vRight * vRight; }
    double ETotal() const { return ELeft() + ERight(); }
    // The pair's centre of mass on the surface (px), from the carts' middles.
    double CentreX() const;
    // Its velocity, total momentum over total mass (m/s).
    double CentreVelocity() const { return PTotal() / (massLeft + massRight); }
};
Moment MomentOf(const carts::Sample& s, int massLeftUnits, int massRightUnits);
// The pair as it is now.
Moment MomentNow(const carts::CartPair& pair);

// What the lines of a graph of `q` stand at: each cart's value, and the pair's total
// (positions have none: hasTotal false).
struct Values {
    double left = 0, right = 0, total = 0;
    bool hasTotal = true;
};
Values ValuesOf(const Moment& m, Quantity q);

// A value rounded up to 1, 2, 2.5 or 5 times a power of ten, and at least `least`.
double RoundUp(double value, double least);

// The largest speed, momentum (of a cart or of both) and kinetic energy a course reaches,
// each rounded up: the full length of its arrows and bars for the whole run.
struct RunScales {
    double velocity = 0; // m/s
    double momentum = 0; // kg m/s
    double energy = 0;   // J
    friend bool operator==(const RunScales&, const RunScales&) = default;
};
RunScales ScalesOf(const std::vector<carts::Sample>& course, int massLeftUnits, int massRightUnits);

// One straight piece of a graph's line, from (t0, v0) to (t1, v1). Velocities, momenta and
// energies hold between impacts, so their pieces are level and step at each impact.
struct Segment {
    double t0 = 0, v0 = 0, t1 = 0, v1 = 0;
};
struct Series {
    Quantity quantity = Quantity::Position;
    std::array<std::vector<Segment>, 3> lines; // left, right, total (empty for positions)
    double tTop = 0;     // s: the time axis, in tenths of a round span that holds the run
    double valueTop = 0; // the value axis: from 0 (positions, energies) or +-valueTop
    bool symmetric = false;
    int ticks = 4; // value ticks on each side of zero
};
// The run so far (`seen`: its samples, the last one now), as a graph of q shows it. Positions
// are each cart's facing end, from that end at home, in metres; the axis is the track and a
// little more. `leastSpan`: the time axis before a run has a length.
Series SeriesOf(const std::vector<carts::Sample>& seen, int massLeftUnits, int massRightUnits,
                Quantity q, double leastSpan);
// The run's samples and, while it moves, where it is now.
std::vector<carts::Sample> Seen(const carts::CartPair& pair);

// Where a cart stands on the laboratory's track: its facing end, from that end at home (m).
double TrackMetres(double x, bool left);
constexpr double kPositionTop = 6.0; // m: the track, 5.73 m, and a little over
constexpr int kPositionTicks = 6;

// The instruments of the laboratory: they follow the pair after every step and every change,
// and keep one set of scales for each run. Before a run, they show the set-up as the run would
// start from it (the carts at their chosen places, at their chosen speeds).
class Instruments {
public:
    // How far a run's course is looked ahead for its scales.
    static constexpr double kCourseSeconds = 20.0;

    void Follow(const carts::CartPair& pair, int tenths);
    // Whether there is anything to show: a run, or carts standing ready at their set-up.
    bool Shown() const { return shown_; }
    bool Running() const { return running_; }
    const Moment& Now() const { return now_; }
    const RunScales& Scales() const { return scales_; }
    double StartEnergy() const { return startEnergy_; }
    // Energy lost since the run began: the start's kinetic energy less now's.
    double LostEnergy() const { return startEnergy_ - now_.ETotal(); }

private:
    bool shown_ = false, running_ = false;
    Moment now_;
    RunScales scales_;
    double startEnergy_ = 0;
    // What the scales were taken for: the start of the run and its masses and e.
    carts::Sample start_{-1, 0, 0, 0, 0};
    int massLeft_ = 0, massRight_ = 0, tenths_ = -1;
};

} // namespace lab
