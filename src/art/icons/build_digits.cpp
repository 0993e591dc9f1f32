#include "art/builders.h"

namespace zel::art {

// Not built yet: its sprites show nothing.
void buildDigits(Runtime&) {}

} // namespace zel::art
