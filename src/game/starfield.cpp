#include "game/game.h"

namespace zel {

// Not built yet.
void createStarField(Game&) {}
void drawStarField(Game&) {}
void moveStarField(Game&) {}
void drawComet(Game&) {}
void advanceComet(Game&) {}

} // namespace zel
