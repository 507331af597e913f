#include "LabModel.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lab {

std::string Fixed(double value, int decimals)
{
    return tk::FixedText(value, decimals);
}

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

void LabClock::RequestStep()
{
    if (paused_)
        pendingStep_ = kStepMs;
}

int LabClock::Advance(int realLagMs)
{
    if (paused_) {
        const int step = pendingStep_;
        pendingStep_ = 0;
        return step;
    }
    const int lag = tk::ClampLag(realLagMs);
    carryQuarters_ += slow_ ? lag : lag * kSlowDivisor;
    const int ms = carryQuarters_ / kSlowDivisor;
    carryQuarters_ -= ms * kSlowDivisor;
    return ms;
}

double KineticEnergy(double massKg, double velocityPx)
{
    const double v = velocityPx / kPxPerMetre;
    return 0.5 * massKg * v * v;
}

namespace {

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
    r.energyLeft = KineticEnergy(r.massLeft, vLeft);
    r.energyRight = KineticEnergy(r.massRight, vRight);
    r.energyLeftAfter = KineticEnergy(r.massLeft, vLeftAfter);
    r.energyRightAfter = KineticEnergy(r.massRight, vRightAfter);
    r.energyBefore = r.energyLeft + r.energyRight;
    r.energyAfter = r.energyLeftAfter + r.energyRightAfter;
    return r;
}

} // namespace

RunRow MakeRow(const CartSetup& left, const CartSetup& right, int restitutionTenths)
{
    const carts::Velocities after = carts::Impact(
        left.MassUnits(), left.velocityPx, right.MassUnits(), right.velocityPx, restitutionTenths);
    return Row(left.MassUnits(), right.MassUnits(), left.velocityPx, right.velocityPx, after.left,
               after.right, restitutionTenths);
}

RunRow RowOf(const carts::Event& impact)
{
    return Row(impact.massLeft, impact.massRight, impact.vLeft, impact.vRight, impact.vLeftAfter,
               impact.vRightAfter, impact.tenths);
}

void RunTable::Add(const RunRow& row)
{
    rows_.push_back(row);
    while (rows_.size() > kKeptRuns)
        rows_.pop_front();
}

std::string RunTable::Csv() const
{
    std::string out = "m1 [kg],m2 [kg],v1 [m/s],v2 [m/s],e,p1 [kg m/s],p2 [kg m/s],p [kg m/s],"
                      "p1' [kg m/s],p2' [kg m/s],p' [kg m/s],v1' [m/s],v2' [m/s],Ek [J],Ek' [J]\n";
    for (const RunRow& r : rows_) {
        const double fields[] = {r.massLeft,    r.massRight,    r.vLeft,      r.vRight,
                                 r.restitution, r.pLeft,        r.pRight,     r.PBefore(),
                                 r.pLeftAfter,  r.pRightAfter,  r.PAfter(),   r.vLeftAfter,
                                 r.vRightAfter, r.energyBefore, r.energyAfter};
        bool first = true;
        for (double f : fields) {
            if (!first)
                out += ',';
            out += Fixed(f, kCsvDecimals);
            first = false;
        }
        out += '\n';
    }
    return out;
}

} // namespace lab
