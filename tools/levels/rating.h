#pragma once
// How hard a level is, measured the same way by the generator (to rank its designs) and by the
// check (to compare the levels with their difficulties): the push count of an optimal solution
// (or of the best-known one, when the search gives up) and the search effort to find it.

#include <cstdint>

#include "grid.h"

namespace zel::levels {

// Expanded states after which the optimal search counts as beaten; past it the effort is
// taken as this figure and the push count as the best-known one.
constexpr uint64_t RatingNodeBudget = 60'000;

struct Rating {
  bool optimal = false; // the search proved the push count optimal within the budget
  int pushes = 0;
  uint64_t nodes = 0;
  double hardness = 0.0;
};

// Search effort counts ten points per tenfold, the solution's length one point per four pushes:
// a long walk of few choices (many pushes, few states) stays easy, while a level that makes the
// search wander is hard even when its solution is short.
double hardnessOf(int pushes, uint64_t nodes);

// Rates a level; bestKnownPushes (0 when none) stands in when the optimal search gives up.
// A level that the search proves unsolvable rates with pushes -1.
Rating rateLevel(const LevelGrid& grid, int bestKnownPushes);

} // namespace zel::levels
