#include "art/builders.h"

namespace zel::art {

// Not built yet: its sprites show nothing.
void buildGaugeSegments(Runtime&) {}

} // namespace zel::art
