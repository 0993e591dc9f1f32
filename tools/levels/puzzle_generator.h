#pragma once
// Designs levels meant as puzzles: a compact room carved from a solid block of wall, a few crates,
// and the start chosen by an exhaustive backward search from the solved position (pulls instead of
// pushes, breadth first), so that the start lies as many pushes from solved as the room allows and
// the shipped solution is push-optimal by construction.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "grid.h"

namespace zel::levels {

struct PuzzleOptions {
  int crates = 3;
  int blockWidth = 7;  // the solid block the room is carved from, in cells
  int blockHeight = 6;
  int floorPercent = 55;             // share of the block carved into floor
  int chamberPercent = 35;           // share of carving steps that open a 2 by 2 chamber, not a corridor
  uint64_t stateBudget = 1'000'000;  // backward states explored before the search stops
  int maxWalk = 16;                  // longest walk-only stretch a solution may hold
  int crateOnTarget = -1;            // 1: the start keeps a crate on a target, 0: none, -1: either
};

struct PuzzleDesign {
  LevelGrid grid{};
  std::string solution;
  int pushes = 0;
  int boxChanges = 0;
  uint64_t states = 0;    // backward states explored
  bool exhaustive = false; // the whole backward state space was explored
  bool proven = false;     // the push count is proven optimal (breadth first, so always)
};

// Nothing when this attempt led nowhere (the caller tries again with another room).
std::optional<PuzzleDesign> designPuzzle(std::mt19937_64& rng, const PuzzleOptions& options);

// Up to `wanted` designs from one room and one search: different starts near the far end, best
// interplay first, so that the caller can keep the one it rates highest.
std::vector<PuzzleDesign> designPuzzles(std::mt19937_64& rng, const PuzzleOptions& options, int wanted);

// Designs from a room improved step by step: walls opened or closed and targets moved, one change
// at a time, kept when the farthest start lies at least as many pushes from solved as before (with
// more turns between crates counting too), until `steps` changes bring no gain; then the designs
// of the best room.
std::vector<PuzzleDesign> evolvePuzzles(std::mt19937_64& rng, const PuzzleOptions& options, int steps, int wanted);

} // namespace zel::levels
