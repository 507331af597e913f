#pragma once
// Named states of this subsystem's windows, rendered to PNG files for review.

#include <QString>

namespace quiz {
void Screenshots(const QString& folder);
}
