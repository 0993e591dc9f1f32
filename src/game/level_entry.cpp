#include "game/game.h"

namespace zel {

// Not built yet.
void shuffleLevelOrder(Game&) {}
void enterLevel(Game&) {}

} // namespace zel
