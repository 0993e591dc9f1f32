#include "game/game.h"

namespace zel {

// Not built yet.
void drawTickerItem(Game&) {}
void advanceTicker(Game&) {}

} // namespace zel
