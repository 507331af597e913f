#include "Screenshots.h"

namespace shell {
void Screenshots(const QString&) {}
}
