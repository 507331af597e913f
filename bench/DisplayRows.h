#pragma once
// The benchmark's rows on a real X server: processor share with an experiment open and running,
// start-up and topic opening, where showing a frame costs what it costs a pupil.

#include <QSize>
#include <QString>
#include <vector>

namespace bench {

// Runs ped-bench again under an X server of `screen` (Xvfb started here when `display` is
// empty) and passes its rows on; false when no server could be had.
bool DisplayRows(const QString& program, QSize screen, const QString& display);

// The middle value.
double Median(std::vector<double> v);

// Two programs' start-up to their exit in milliseconds, the median of a number of runs each,
// taken in turns (so that both meet the same load), each with settings of its own; and the X
// server's mean time in one start of each.
struct Starts {
    double ms[2];
    double serverMs[2];
};
Starts MedianStartMs(const QString& first, const QString& second);

// The rows themselves, in a process already on the X server.
int RunDisplayRows();
// One topic ("recoil" or "collision") opened from the menu on screen: prints the milliseconds
// from the click to its first full frame and the X server's in them.
int RunOpenTopic(const QString& topic);

} // namespace bench
