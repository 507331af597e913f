#pragma once
// The laboratory mode's record of runs: kinetic energies, a run's row from the impact the
// carts made (CartPair), its time controls, and a table of the last runs with the columns it is
// saved in. Masses come in whole 200 g units and the sliders give whole px/s, so before the first
// impact every product below is a whole number held exactly, and equal momenta give exactly zero.

#include "CartPair.h"
#include "FrameSteps.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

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
    int number = 0;                                   // counted from 1 while the window is open
    double massLeft = 0, massRight = 0;               // kg
    double vLeft = 0, vRight = 0;                     // m/s before
    double restitution = 0;                           // e
    double pLeft = 0, pRight = 0;                     // kg m/s before
    double pLeftAfter = 0, pRightAfter = 0;           // kg m/s after
    double vLeftAfter = 0, vRightAfter = 0;           // m/s after
    double energyLeft = 0, energyRight = 0;           // J before
    double energyLeftAfter = 0, energyRightAfter = 0; // J after
    double energyBefore = 0, energyAfter = 0;         // J, both carts
    int impacts = 1;                                  // between the carts in the whole run
    double stopRestitution = 0;                       // the end stops' e (0: they hold)
    carts::Setup setup;                               // what the run started from
    double PBefore() const { return pLeft + pRight; }
    double PAfter() const { return pLeftAfter + pRightAfter; }
    double EnergyLoss() const { return energyBefore - energyAfter; }
};
// The row of a free impact of these carts.
RunRow MakeRow(const CartSetup& left, const CartSetup& right, int restitutionTenths);
// The row of an impact as the carts made it (free, or against a cart held by its stop).
RunRow RowOf(const carts::Event& impact);

// One column of a saved table: its Polish heading with the unit, and the value of a run.
struct ExportColumn {
    const char* heading; // UTF-8
    double (*value)(const RunRow&);
    int decimals; // in a CSV file; 0 for whole numbers
};
// Every saved column, in order: the run's number, the set-up, momenta, speeds and energies.
const std::vector<ExportColumn>& ExportColumns();

// How a CSV file separates its fields and writes its decimals. Languages that write a decimal
// comma separate fields by semicolons, as their spreadsheets expect; the others use commas.
struct CsvConvention {
    char field = ',';
    char decimal = '.';
};
constexpr CsvConvention kPointCsv{',', '.'};
constexpr CsvConvention kCommaCsv{';', ','};
// The convention of a language given by its ISO 639 code ("pl", "en", ...).
CsvConvention CsvConventionFor(const std::string& language);

// The last kKeptRuns runs, oldest first. Each added run gets the next number, so the numbers
// go on past the runs that gave way.
class RunTable {
public:
    void Add(const RunRow& row);
    // A laboratory impact of the pair's run: its first adds the run's row (from the first
    // impact, with the run's set-up), and every impact sets the row's count to the most the run
    // has made, so a run stepped back and played again keeps its one row. Whether the table
    // changed.
    bool TakeImpact(const carts::CartPair& pair, const carts::Event& impact);
    const std::deque<RunRow>& Rows() const { return rows_; }
    bool Empty() const { return rows_.empty(); }
    // UTF-8 text (with its byte order mark, so spreadsheets take it as UTF-8): a header row,
    // then one line per run, in the given convention; a field holding a comma is quoted.
    std::string Csv(const CsvConvention& convention) const;

private:
    std::deque<RunRow> rows_;
    int added_ = 0;
    int lastRun_ = 0; // the pair's number of the run in the last row
};

} // namespace lab
