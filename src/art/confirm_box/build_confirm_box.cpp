#include "art/builders.h"

namespace zel::art {

// Not built yet: its sprites show nothing.
void buildConfirmBox(Runtime&) {}

} // namespace zel::art
