#include "art/builders.h"

namespace zel::art {

// Not built yet: its sprites show nothing.
void buildCrossIcon(Runtime&) {}

} // namespace zel::art
