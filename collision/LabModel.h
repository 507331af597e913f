#pragma once
// The laboratory mode's record of runs: kinetic energies, a run's row from the impact the
// carts made (CartPair), its time controls, and a table of the last runs that can be written
// as CSV. Masses come in whole 200 g units and the sliders give whole px/s, so before the first
// impact every product below is a whole number held exactly, and equal momenta give exactly zero.

#include "CartPair.h"
#include "FrameSteps.h"

#include <cstddef>
#include <deque>
#include <string>

namespace lab {

constexpr int kRestitutionSteps = carts::kRestitutionSteps;
constexpr double kUnitMassKg = 0.2; // an empty cart or one weight
constexpr double kPxPerMetre = 100.0;
constexpr std::size_t kKeptRuns = 100;
constexpr int kCsvDecimals = 3;

// value with exactly `decimals` decimals and a point, rounded half away from zero.
std::string Fixed(double value, int decimals);

// A cart at the impact: weights on it and its speed in px/s (signed, rightward +).
struct CartSetup {
    int weights = 0;
    double velocityPx = 0;
    int MassUnits() const { return weights + 1; }
    double MassKg() const { return MassUnits() * kUnitMassKg; }
};

// Kinetic energy in J of a cart of massKg moving at velocityPx.
double KineticEnergy(double massKg, double velocityPx);

// The laboratory's time controls. The motion always advances in whole ticks of kTickMs, so a
// run played slowly, or step by step, passes through exactly the states of a run at full speed.
class LabClock {
public:
    static constexpr int kTickMs = 1;
    static constexpr int kStepMs = 20;     // one step while paused
    static constexpr int kSlowDivisor = 4; // slow motion at a quarter of the speed

    bool Paused() const { return paused_; }
    bool Slow() const { return slow_; }
    void SetPaused(bool paused);
    void SetSlow(bool slow);
    // While paused, the next frame runs one step.
    void RequestStep();
    // Milliseconds of motion (whole ticks) that a frame of realLagMs runs; the lag is capped as
    // every frame's is (tk::ClampLag), so a longer stall becomes slow motion.
    int Advance(int realLagMs);

private:
    bool paused_ = false;
    bool slow_ = false;
    int pendingStep_ = 0;
    int carryQuarters_ = 0; // real time not yet run, in quarters of a millisecond
};

// One finished run, in SI units, as the table shows and saves it.
struct RunRow {
    double massLeft = 0, massRight = 0;               // kg
    double vLeft = 0, vRight = 0;                     // m/s before
    double restitution = 0;                           // e
    double pLeft = 0, pRight = 0;                     // kg m/s before
    double pLeftAfter = 0, pRightAfter = 0;           // kg m/s after
    double vLeftAfter = 0, vRightAfter = 0;           // m/s after
    double energyLeft = 0, energyRight = 0;           // J before
    double energyLeftAfter = 0, energyRightAfter = 0; // J after
    double energyBefore = 0, energyAfter = 0;         // J, both carts
    double PBefore() const { return pLeft + pRight; }
    double PAfter() const { return pLeftAfter + pRightAfter; }
    double EnergyLoss() const { return energyBefore - energyAfter; }
};
// The row of a free impact of these carts.
RunRow MakeRow(const CartSetup& left, const CartSetup& right, int restitutionTenths);
// The row of an impact as the carts made it (free, or against a cart held by its stop).
RunRow RowOf(const carts::Event& impact);

// The last kKeptRuns runs, oldest first.
class RunTable {
public:
    void Add(const RunRow& row);
    const std::deque<RunRow>& Rows() const { return rows_; }
    bool Empty() const { return rows_.empty(); }
    // UTF-8 text with a header row, commas between fields, points as decimal separators.
    std::string Csv() const;

private:
    std::deque<RunRow> rows_;
};

} // namespace lab
