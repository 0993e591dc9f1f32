#include "game/game.h"

namespace zel {

// Not built yet.
void drawBoard(Game&) {}
void applyTileSpin(Game&) {}
void advanceFigureFade(Game&) {}

} // namespace zel
