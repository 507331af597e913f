#include "Screenshots.h"

namespace collision {
void Screenshots(const QString&) {}
}
