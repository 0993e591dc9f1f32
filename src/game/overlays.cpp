#include "game/game.h"

namespace zel {

// Not built yet.
void drawCheckIcon(Game&) {}
void drawStatusOverlays(Game&) {}
void drawDigitText(Game&, const std::string&, int32_t, int32_t) {}

} // namespace zel
