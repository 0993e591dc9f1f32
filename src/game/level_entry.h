#pragma once
// Loading one level grid onto the live board, apart from the rest of level entry so that a
// grid that is not in the level table (a test's, a tool's) loads by the same rule.

#include <cstdint>

#include "model/game_state.h"

namespace zel {

// Rows from the top, each from column 1, onto the playing area of `board`; then finds the
// player, columns outer and rows inner, the last such cell winning.
void loadLevelGrid(GameState& s, const int8_t* grid);

} // namespace zel
