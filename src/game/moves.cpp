#include "game/game.h"

namespace zel {

// Not built yet.
void startMove(Game&) {}
void commitMove(Game&) {}

} // namespace zel
