#include "game/game.h"

namespace zel {

// Not built yet.
Flow handleCommandKeys(Game& game) {
  game.rt.sampleKeyboard();
  return Flow::Continue;
}

} // namespace zel
