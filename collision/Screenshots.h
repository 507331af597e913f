#pragma once
// Named states of this subsystem's windows, rendered to PNG files for review.

#include <QString>

namespace collision {
void Screenshots(const QString& folder);
// States shown at a desktop scale other than 100 %: run in a program started with that scale
// (QT_SCALE_FACTOR); the names say the screen's device pixels and the scale.
void DesktopScaleScreenshots(const QString& folder);
} // namespace collision
