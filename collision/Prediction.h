#pragma once
// The predicted run on a nominal track one metre long, carts taken as points: the left cart
// starts at 0 m, the right one at 1 m, a cart waiting in the middle at 0.5 m.

#include <string>

struct TRunRecord {
    double VCommon = 0;    // m/s after the impact
    double ImpactTime = 0; // s from the start to the impact
    double AfterTime = 0;  // s from the impact until the pair reaches an end
    double ScaleT = 0;     // px per s, set by the last axes drawn
    double ScaleY = 0;     // px per unit of the value axis, set by the last axes drawn
    double VLeft = 0;      // m/s at the start
    double VRight = 0;     // m/s at the start
};

struct TRunStart {
    double LeftVelocity = 0;  // px/s
    double RightVelocity = 0; // px/s
    int LeftWeights = 0;
    int RightWeights = 0;
    bool LeftAtMiddle = false;
    bool RightAtMiddle = false;
};

namespace prediction {
constexpr double kTrackMetres = 1.0;
constexpr double kMiddleMetres = 0.5;

// Fills the record from the carts at the start and returns the time span (impact + after).
// With no common velocity the time after the impact keeps the record's earlier value.
double PredictRun(const TRunStart& start, TRunRecord& run);

// Two decimals, a point, a leading minus when negative, the last digit rounded half away
// from zero.
std::string Fixed2(double value);
} // namespace prediction
