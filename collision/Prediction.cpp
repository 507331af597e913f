#include "Prediction.h"

#include "NumberText.h"

#include "typyDX_Ped2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace prediction {

double PredictRun(const TRunStart& start, TRunRecord& run)
{
    run.VLeft = start.LeftVelocity / carts::kPxPerMetre;
    run.VRight = start.RightVelocity / carts::kPxPerMetre;
    const bool middle = start.LeftAtMiddle || start.RightAtMiddle;
    const double gap = middle ? kMiddleMetres : kTrackMetres;
    const double nL = start.LeftWeights + 1.0;
    const double nP = start.RightWeights + 1.0;
    // Summed in px/s, where the speeds are whole numbers, so that equal and opposite momenta
    // cancel exactly instead of leaving a rounding error to divide the rest of the track by.
    const double momentum = nL * start.LeftVelocity + nP * start.RightVelocity;
    run.VCommon = momentum / (nL + nP) / carts::kPxPerMetre;
    const double closing = run.VLeft - run.VRight;
    run.ImpactTime = closing != 0 ? std::abs(gap / closing) : 0;
    if (run.VCommon != 0) {
        // Where the carts meet on the nominal track; the pair then rolls to the end it heads for.
        const double from = start.LeftAtMiddle ? kMiddleMetres : 0.0;
        const double impact = std::clamp(from + run.VLeft * run.ImpactTime, 0.0, kTrackMetres);
        run.AfterTime =
            run.VCommon > 0 ? (kTrackMetres - impact) / run.VCommon : impact / -run.VCommon;
    }
    return run.ImpactTime + run.AfterTime;
}

std::string Fixed2(double value)
{
    return tk::FixedText(value, 2);
}

} // namespace prediction
