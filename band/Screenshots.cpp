#include "Screenshots.h"

namespace band {
void Screenshots(const QString&) {}
}
