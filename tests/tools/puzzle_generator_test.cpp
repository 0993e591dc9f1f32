// The puzzle designer: every design keeps the level properties, its crates all move, and its
// solution is push-optimal (the solver finds no shorter one) and free of long walks; rooms
// improved step by step reach farther.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "properties.h"
#include "puzzle_generator.h"
#include "solution_figures.h"
#include "solver.h"

namespace {

using namespace zel::levels;

struct PuzzleCase {
  int crates;
  int width, height;
  int crateOnTarget;
};
void PrintTo(const PuzzleCase& c, std::ostream* os) {
  *os << c.crates << " crates in " << c.width << " by " << c.height << ", " << (c.crateOnTarget ? "one" : "none")
      << " on a target";
}

// Every design: sound, all crates moved, its figures as measured, short walks, and a push count
// that the forward solver cannot beat.
void expectSoundAndOptimal(const PuzzleDesign& design, const PuzzleOptions& options, uint64_t seed) {
  EXPECT_TRUE(gridFaults(design.grid).empty()) << "seed " << seed;
  EXPECT_EQ(crateCount(design.grid), options.crates) << "seed " << seed;
  if (options.crateOnTarget >= 0) {
    EXPECT_EQ(hasCrateOnTarget(design.grid), options.crateOnTarget == 1) << "seed " << seed;
  }
  SolutionFigures figures = measureSolution(design.grid, design.solution);
  ASSERT_TRUE(figures.solves) << "seed " << seed;
  EXPECT_EQ(figures.pushes, design.pushes) << "seed " << seed;
  EXPECT_EQ(figures.boxChanges, design.boxChanges) << "seed " << seed;
  EXPECT_EQ(figures.cratesMoved, options.crates) << "seed " << seed;
  EXPECT_LE(figures.longestWalk, options.maxWalk) << "seed " << seed;
  EXPECT_TRUE(design.proven);
  SolveResult optimal = solve(design.grid);
  ASSERT_EQ(optimal.outcome, SolveOutcome::Solved) << "seed " << seed;
  EXPECT_EQ(optimal.pushes, design.pushes) << "seed " << seed;
}

class Puzzles : public ::testing::TestWithParam<PuzzleCase> {};

TEST_P(Puzzles, AreSoundPushOptimalAndMoveEveryCrate) {
  const PuzzleCase& c = GetParam();
  int made = 0;
  for (uint64_t seed = 1; seed <= 60 && made < 4; ++seed) {
    std::mt19937_64 rng(seed);
    PuzzleOptions options;
    options.crates = c.crates;
    options.blockWidth = c.width;
    options.blockHeight = c.height;
    options.stateBudget = 200'000;
    options.maxWalk = 12;
    options.crateOnTarget = c.crateOnTarget;
    auto design = designPuzzle(rng, options);
    if (!design) continue;
    ++made;
    expectSoundAndOptimal(*design, options, seed);
  }
  EXPECT_GT(made, 0);
}

// Rooms changed step by step stay sound and optimal, and the steps take their starts farther
// from solved than the rooms they began as (the same seeds carve the same first rooms).
TEST(EvolvedPuzzles, StaySoundAndReachFartherThanTheirFirstRooms) {
  int carvedTotal = 0, evolvedTotal = 0, made = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    PuzzleOptions options;
    options.crates = 3;
    options.blockWidth = 6;
    options.blockHeight = 5;
    options.stateBudget = 100'000;
    options.maxWalk = 16;
    auto farthest = [](const std::vector<PuzzleDesign>& designs) {
      int most = 0;
      for (const PuzzleDesign& d : designs) most = std::max(most, d.pushes);
      return most;
    };
    std::mt19937_64 carvedRng(seed), evolvedRng(seed);
    std::vector<PuzzleDesign> carved = evolvePuzzles(carvedRng, options, 0, 3);
    std::vector<PuzzleDesign> evolved = evolvePuzzles(evolvedRng, options, 150, 3);
    if (carved.empty() || evolved.empty()) continue;
    ++made;
    carvedTotal += farthest(carved);
    evolvedTotal += farthest(evolved);
    for (const PuzzleDesign& d : evolved) expectSoundAndOptimal(d, options, seed);
  }
  ASSERT_GE(made, 4);
  EXPECT_GT(evolvedTotal, carvedTotal);
}

INSTANTIATE_TEST_SUITE_P(Generator, Puzzles,
                         ::testing::Values(PuzzleCase{2, 5, 5, 0}, PuzzleCase{3, 6, 5, 1}, PuzzleCase{3, 7, 6, 0}, PuzzleCase{4, 8, 6, 1}),
                         [](const ::testing::TestParamInfo<PuzzleCase>& info) {
                           return std::to_string(info.param.crates) + "CratesIn" + std::to_string(info.param.width) + "By" +
                                  std::to_string(info.param.height) + (info.param.crateOnTarget ? "OneOnATarget" : "NoneOnATarget");
                         });

} // namespace
