/*
 * Keeps the laboratory's pace and its table of collision runs, free of Qt. LabClock turns real
 * elapsed milliseconds into simulated ones, with pause, slow motion and single steps. Speeds come
 * in as pixels per second and masses as whole units; Row turns both into SI figures, from a setup
 * or from a recorded impact. RunTable opens a row at a run's first impact, raises that row's count
 * at later ones, and writes its rows as CSV through the column list.
 */
#include "LabModel.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Marks a text for Qt's translation tools where this library, free of Qt, cannot translate it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace lab {

std::string Fixed(double value, int decimals)
{
    return tk::FixedText(value, decimals);
}

// Either direction drops a step not yet taken, so a step asked for during one pause cannot fire in
// the next.
void LabClock::SetPaused(bool paused)
{
    paused_ = paused;
    pendingStep_ = 0;
    carryQuarters_ = 0; // resuming does not make up for the pause
}

void LabClock::SetSlow(bool slow)
{
    slow_ = slow;
}

// The step is assigned, not added: several requests before the next Advance still give one step.
// While the clock runs, a request is ignored.
void LabClock::RequestStep()
{
    if (paused_)
        pendingStep_ = kStepMs;
}

// Answers the simulated milliseconds to move on by. Paused, it hands out the pending step once and
// then 0, whatever the real lag.
int LabClock::Advance(int realLagMs)
{
    if (paused_) {
        const int step = pendingStep_;
        pendingStep_ = 0;
        return step;
    }
    const int lag = tk::ClampLag(realLagMs);
    // The carry counts in 1/kSlowDivisor of a simulated millisecond at both speeds, so SetSlow may
    // switch midway without losing it. Were the divisor 4, slow lags of 10 and 10 would give 10/4
    // = 2 with 2 carried, then 12/4 = 3: 5 ms out of 20, with no rounding loss.
    carryQuarters_ += slow_ ? lag : lag * kSlowDivisor;
    const int ms = carryQuarters_ / kSlowDivisor;
    carryQuarters_ -= ms * kSlowDivisor;
    return ms;
}

// The mass is in kilograms but the velocity still in pixels per second; passing metres per second
// would scale it down twice.
double KineticEnergy(double massKg, double velocityPx)
{
    const double v = velocityPx / kPxPerMetre;
    return 0.5 * massKg * v * v;
}

namespace {

// Shared by both ways of making a row, so a predicted and a measured one use the same conversions.
// The run number, setup, stop restitution and impact count are not set here; the callers fill them
// in.
RunRow Row(int massLeft, int massRight, double vLeft, double vRight, double vLeftAfter,
           double vRightAfter, int restitutionTenths)
{
    RunRow r;
    r.massLeft = massLeft * kUnitMassKg;
    r.massRight = massRight * kUnitMassKg;
    r.vLeft = vLeft / kPxPerMetre;
    r.vRight = vRight / kPxPerMetre;
    r.restitution = restitutionTenths / double(kRestitutionSteps);
    r.pLeft = r.massLeft * r.vLeft;
    r.pRight = r.massRight * r.vRight;
    r.vLeftAfter = vLeftAfter / kPxPerMetre;
    r.vRightAfter = vRightAfter / kPxPerMetre;
    r.pLeftAfter = r.massLeft * r.vLeftAfter;
    r.pRightAfter = r.massRight * r.vRightAfter;
    // Takes the raw pixel velocity, not r.vLeft, because KineticEnergy converts it itself.
    r.energyLeft = KineticEnergy(r.massLeft, vLeft);
    r.energyRight = KineticEnergy(r.massRight, vRight);
    r.energyLeftAfter = KineticEnergy(r.massLeft, vLeftAfter);
    r.energyRightAfter = KineticEnergy(r.massRight, vRightAfter);
    r.energyBefore = r.energyLeft + r.energyRight;
    r.energyAfter = r.energyLeftAfter + r.energyRightAfter;
    return r;
}

} // namespace

// Predicts the velocities after the impact from the two setups, so no run is needed.
RunRow MakeRow(const CartSetup& left, const CartSetup& right, int restitutionTenths)
{
    const carts::Velocities after = carts::Impact(
        left.MassUnits(), left.velocityPx, right.MassUnits(), right.velocityPx, restitutionTenths);
    return Row(left.MassUnits(), right.MassUnits(), left.velocityPx, right.velocityPx, after.left,
               after.right, restitutionTenths);
}

// Uses the velocities the event recorded and computes no impact anew.
RunRow RowOf(const carts::Event& impact)
{
    return Row(impact.massLeft, impact.massRight, impact.vLeft, impact.vRight, impact.vLeftAfter,
               impact.vRightAfter, impact.tenths);
}

// The order here is the order of the columns in the file, and headings and values both come from
// this list, so they cannot drift apart. Only the run number and the impact count are written
// without decimals.
const std::vector<ExportColumn>& ExportColumns()
{
    static const std::vector<ExportColumn> columns = {
        {"Nr przebiegu", [](const RunRow& r) { return double(r.number); }, 0},
        {"Masa wózka lewego [kg]", [](const RunRow& r) { return r.massLeft; }, kCsvDecimals},
        {"Masa wózka prawego [kg]", [](const RunRow& r) { return r.massRight; }, kCsvDecimals},
        {"Prędkość wózka lewego przed zderzeniem [m/s]", [](const RunRow& r) { return r.vLeft; },
         kCsvDecimals},
        {"Prędkość wózka prawego przed zderzeniem [m/s]", [](const RunRow& r) { return r.vRight; },
         kCsvDecimals},
        {"Współczynnik restytucji e", [](const RunRow& r) { return r.restitution; }, kCsvDecimals},
        {QT_TRANSLATE_NOOP("LabModel", "Współczynnik odbicia zderzaków"),
         [](const RunRow& r) { return r.stopRestitution; }, kCsvDecimals},
        {"Pęd wózka lewego przed zderzeniem [kg·m/s]", [](const RunRow& r) { return r.pLeft; },
         kCsvDecimals},
        {"Pęd wózka prawego przed zderzeniem [kg·m/s]", [](const RunRow& r) { return r.pRight; },
         kCsvDecimals},
        {"Pęd całkowity przed zderzeniem [kg·m/s]", [](const RunRow& r) { return r.PBefore(); },
         kCsvDecimals},
        {"Pęd wózka lewego po zderzeniu [kg·m/s]", [](const RunRow& r) { return r.pLeftAfter; },
         kCsvDecimals},
        {"Pęd wózka prawego po zderzeniu [kg·m/s]", [](const RunRow& r) { return r.pRightAfter; },
         kCsvDecimals},
        {"Pęd całkowity po zderzeniu [kg·m/s]", [](const RunRow& r) { return r.PAfter(); },
         kCsvDecimals},
        {"Prędkość wózka lewego po zderzeniu [m/s]", [](const RunRow& r) { return r.vLeftAfter; },
         kCsvDecimals},
        {"Prędkość wózka prawego po zderzeniu [m/s]", [](const RunRow& r) { return r.vRightAfter; },
         kCsvDecimals},
        {"Energia kinetyczna wózka lewego przed zderzeniem [J]",
         [](const RunRow& r) { return r.energyLeft; }, kCsvDecimals},
        {"Energia kinetyczna wózka prawego przed zderzeniem [J]",
         [](const RunRow& r) { return r.energyRight; }, kCsvDecimals},
        {"Energia kinetyczna całkowita przed zderzeniem [J]",
         [](const RunRow& r) { return r.energyBefore; }, kCsvDecimals},
        {"Energia kinetyczna wózka lewego po zderzeniu [J]",
         [](const RunRow& r) { return r.energyLeftAfter; }, kCsvDecimals},
        {"Energia kinetyczna wózka prawego po zderzeniu [J]",
         [](const RunRow& r) { return r.energyRightAfter; }, kCsvDecimals},
        {"Energia kinetyczna całkowita po zderzeniu [J]",
         [](const RunRow& r) { return r.energyAfter; }, kCsvDecimals},
        {"Energia stracona w zderzeniu [J]", [](const RunRow& r) { return r.EnergyLoss(); },
         kCsvDecimals},
        {QT_TRANSLATE_NOOP("LabModel", "Liczba zderzeń wózków"),
         [](const RunRow& r) { return double(r.impacts); }, 0},
    };
    return columns;
}

// Compares the whole code: "pl" gets the comma, while "pl_PL" would fall through to the point.
CsvConvention CsvConventionFor(const std::string& language)
{
    // The languages the lesson is written or translated in that write a decimal comma.
    for (const char* comma : {"pl", "uk"})
        if (language == comma)
            return kCommaCsv;
    return kPointCsv;
}

void RunTable::Add(const RunRow& row)
{
    rows_.push_back(row);
    // Numbers come from a running count, not the table's size, so they go on rising after old rows
    // are dropped.
    rows_.back().number = ++added_;
    // Unties the newest row from any run, so later impacts are not counted into a row added from
    // elsewhere. TakeImpact therefore sets lastRun_ after calling Add, not before.
    lastRun_ = 0;
    while (rows_.size() > kKeptRuns)
        rows_.pop_front();
}

// Answers whether the table changed. Only the newest row can be updated, and only while it belongs
// to the pair's current run.
bool RunTable::TakeImpact(const carts::CartPair& pair, const carts::Event& impact)
{
    if (impact.kind != carts::Event::Impact)
        return false;
    if (rows_.empty() || lastRun_ != pair.RunNumber()) {
        if (!impact.first || !pair.FirstImpact())
            return false; // a run that lost its row to a later one
        RunRow row = RowOf(*pair.FirstImpact());
        row.setup = pair.RunSetup();
        row.stopRestitution = pair.RunStopTenths() / double(kRestitutionSteps);
        // The pair's total may already be past 1 when the first event is handled. If it is 3, the
        // row starts at 3 and the events for the second and third impacts change nothing below.
        row.impacts = pair.Impacts();
        Add(row);
        lastRun_ = pair.RunNumber();
        return true;
    }
    RunRow& row = rows_.back();
    if (pair.Impacts() <= row.impacts)
        return false;
    row.impacts = pair.Impacts();
    return true;
}

namespace {

// A field that holds a character some spreadsheet takes for a separator is quoted: LibreOffice's
// import splits at commas, semicolons and tabs alike unless told otherwise, so "0,400" is quoted.
void AddField(std::string& out, const std::string& text)
{
    if (text.find_first_of(",;\t\"") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char ch : text) {
        // A quote inside a quoted field is doubled: a"b is written as "a""b".
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

} // namespace

std::string RunTable::Csv(const CsvConvention& convention) const
{
    // The UTF-8 byte order mark lets spreadsheets recognise the encoding, which the Polish letters
    // in the headings need.
    std::string out = "\xEF\xBB\xBF";
    const auto& columns = ExportColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            out += convention.field;
        AddField(out, columns[c].heading);
    }
    out += "\r\n";
    // Oldest run first; an empty table still yields the heading line.
    for (const RunRow& r : rows_) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out += convention.field;
            AddField(out,
                     tk::FixedText(columns[c].value(r), columns[c].decimals, convention.decimal));
        }
        out += "\r\n";
    }
    return out;
}

} // namespace lab
