#pragma once
// A solution played on a level grid through the game's own move rules, so that the tools and
// their tests hold a solution to what the player will really meet.

#include <string>

#include "grid.h"

namespace zel::levels {

struct Replay {
  bool ok = false;   // every move possible, pushes where the letter says so, and solved at the end
  std::string fault; // the first thing that went wrong
  int pushes = 0;
  int moves = 0;
};

Replay replay(const LevelGrid& grid, const std::string& solution);

} // namespace zel::levels
