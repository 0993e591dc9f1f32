#include "art/builders.h"

namespace zel::art {

// Not built yet: its sprites show nothing.
void buildSayingCaptions(Runtime&) {}

} // namespace zel::art
