#include "game/game.h"

namespace zel {

// Not built yet.
void saveProgress(Game&) {}
void loadProgress(Game&) {}

} // namespace zel
