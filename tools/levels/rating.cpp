/*
 * Runs the solver once within the rating budget and folds its push count and expanded nodes into
 * one hardness figure.
 */
#include "rating.h"

#include <algorithm>
#include <cmath>

#include "solver.h"

namespace zel::levels {

double hardnessOf(int pushes, uint64_t nodes) {
  // 1000 nodes and 20 pushes give 30 + 5 = 35; nodes are floored at one so the logarithm stays
  // finite.
  return 10.0 * std::log10(static_cast<double>(std::max<uint64_t>(nodes, 1))) + pushes / 4.0;
}

Rating rateLevel(const LevelGrid& grid, int bestKnownPushes) {
  Rating r;
  SolveOptions options;
  options.nodeLimit = RatingNodeBudget;
  SolveResult result = solve(grid, options);
  if (result.outcome == SolveOutcome::Solved) {
    r.optimal = true;
    r.pushes = result.pushes;
    r.nodes = result.nodes;
  } else if (result.outcome == SolveOutcome::GaveUp) {
    r.pushes = bestKnownPushes;
    r.nodes = RatingNodeBudget;
  } else {
    r.pushes = -1;
    r.nodes = result.nodes;
  }
  r.hardness = hardnessOf(std::max(r.pushes, 0), r.nodes);
  return r;
}

} // namespace zel::levels
