#include "Screenshots.h"

namespace quiz {
void Screenshots(const QString&) {}
} // namespace quiz
