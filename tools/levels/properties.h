#pragma once
// The properties that every level grid has and that the game's rules rely on.

#include <string>
#include <vector>

#include "grid.h"

namespace zel::levels {

// One text per broken property; empty when the grid is sound.
std::vector<std::string> gridFaults(const LevelGrid& grid);

int crateCount(const LevelGrid& grid);
bool hasCrateOnTarget(const LevelGrid& grid);
bool hasPlayerOnTarget(const LevelGrid& grid);

} // namespace zel::levels
