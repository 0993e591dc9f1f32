#pragma once
#include <string>

#include "model/game_state.h"

namespace zel {
// The game state as one JSON object keyed by field name; boards as 13 rows of 18 numbers.
std::string gameStateJson(const GameState& s);
} // namespace zel
