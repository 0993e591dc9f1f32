#pragma once
// A push-optimal search for one level: A* over (crate positions, the player's reachable region),
// with Zobrist hashing into a transposition table, dead-square and freeze-deadlock pruning, and
// the cheapest matching of crates to targets by push distance as the lower bound.

#include <cstdint>
#include <string>

#include "grid.h"

namespace zel::levels {

struct SolveOptions {
  uint64_t nodeLimit = 20'000'000; // expanded states before giving up
  // 1 finds a push-optimal solution; above 1 inflates the bound for a faster, maybe longer one.
  int weight = 1;
  // Search from the solved position by pulls towards the start instead; suits levels whose
  // targets lie packed in a store room, which is easier to empty than to fill.
  bool backward = false;
};

enum class SolveOutcome {
  Solved,
  Unsolvable, // the whole reachable state space was searched
  GaveUp,     // the node limit was reached
  BadLevel,   // no player, crates and targets differ, or more crates than the search holds
};

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::BadLevel;
  std::string solution; // lurd walks, LURD pushes
  int pushes = 0;
  int moves = 0;
  uint64_t nodes = 0;   // states expanded
  uint64_t stored = 0;  // distinct states seen
  int closest = -1;     // smallest lower bound among the states expanded: how near the search came
  double seconds = 0.0;
};

constexpr int MaxSolverCrates = 15;

SolveResult solve(const LevelGrid& grid, const SolveOptions& options = {});

// Cells from which a crate can never reach any target, whatever the other crates do.
// Indexed like LevelGrid.
std::array<bool, GridSize> deadSquares(const LevelGrid& grid);

// The search's lower bound for the level as it stands: the cheapest matching of crates to
// targets by lone-crate push distances; -1 when some crate can reach no target.
int pushLowerBound(const LevelGrid& grid);

const char* outcomeName(SolveOutcome outcome);

} // namespace zel::levels
