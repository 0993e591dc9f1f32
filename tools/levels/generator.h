#pragma once
// Designs new levels: a room from overlapping rectangles and wall pillars inside the board's
// 16 by 11 frame, crates put on their targets, then played backwards by random pulls, so that
// every design is solvable by construction.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "grid.h"

namespace zel::levels {

struct DesignOptions {
  int crates = 4;
  int pulls = 60;      // backward pulls to play in each walk
  int walks = 20;      // walks from the solved position; the one ending farthest is kept
  int outwardPercent = 80; // share of pulls that take a crate farther from its own target
  int roomCells = 40;  // about this much floor
  bool clusterTargets = false; // targets in one patch (a store room) instead of scattered
};

// A design that satisfies the level properties except the counts over all levels; nothing
// when this attempt led nowhere (the caller simply tries again).
std::optional<LevelGrid> designLevel(std::mt19937_64& rng, const DesignOptions& options);

// Moves the player within its reachable floor onto a free target (wanted true) or off every
// target (wanted false); nothing when no such cell exists. The puzzle stays the same: the
// result is the walk (lurd) from the new cell back to the old one, which put before a
// solution of the old grid solves the new one.
std::optional<std::string> placePlayerOnTarget(LevelGrid& grid, bool wanted);

} // namespace zel::levels
