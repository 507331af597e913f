#include "Prediction.h"

#include "NumberText.h"

#include "CartPair.h"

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
    // The carts' own impact rule at e = 0, in px/s, where the speeds are whole numbers, so that
    // equal and opposite momenta cancel exactly instead of leaving a rounding error to divide
    // the rest of the track by.
    run.VCommon = carts::Impact(start.LeftWeights + 1, start.LeftVelocity, start.RightWeights + 1,
                                start.RightVelocity, 0)
                      .left /
                  carts::kPxPerMetre;
    const carts::Meeting meeting = carts::Meet(gap, run.VLeft, run.VRight);
    run.ImpactTime = meeting.time;
    if (run.VCommon != 0) {
        // Where the carts meet on the nominal track; the pair then rolls to the end it heads for.
        const double from = start.LeftAtMiddle ? kMiddleMetres : 0.0;
        const double impact = std::clamp(from + meeting.leftTravel, 0.0, kTrackMetres);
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
