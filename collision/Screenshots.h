#pragma once
// Named states of this subsystem's windows, rendered to PNG files for review.

#include <QString>

namespace collision {
void Screenshots(const QString& folder);
}
