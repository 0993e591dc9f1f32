#include "art/builders.h"

namespace zel {

// Not built yet: its sprites show nothing.
void buildDigits(Runtime&) {}

} // namespace zel
