#include "game/game.h"

namespace zel {

// Not built yet.
void checkCompletion(Game&) {}
int32_t completionBonus(int32_t, int32_t, int32_t, int32_t) { return 0; }
void updateBonusGauge(Game&) {}

} // namespace zel
