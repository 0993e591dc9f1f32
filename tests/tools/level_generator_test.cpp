// The level designer: every design keeps the level properties and, being played backwards from
// a solved position, can be solved; moving the player keeps the puzzle.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "generator.h"
#include "properties.h"
#include "replay.h"
#include "solver.h"

namespace {

using namespace zel::levels;

struct DesignCase {
  int crates;
  bool cluster;
};
void PrintTo(const DesignCase& c, std::ostream* os) {
  *os << c.crates << " crates, " << (c.cluster ? "targets in a store room" : "targets scattered");
}

class Designs : public ::testing::TestWithParam<DesignCase> {};

TEST_P(Designs, KeepThePropertiesAndAreSolvable) {
  int made = 0;
  for (uint64_t seed = 1; seed <= 40 && made < 5; ++seed) {
    std::mt19937_64 rng(seed);
    DesignOptions options;
    options.crates = GetParam().crates;
    options.clusterTargets = GetParam().cluster;
    options.pulls = 40;
    options.walks = 5;
    options.roomCells = 30;
    auto grid = designLevel(rng, options);
    if (!grid) continue;
    ++made;
    EXPECT_TRUE(gridFaults(*grid).empty()) << "seed " << seed;
    EXPECT_EQ(crateCount(*grid), options.crates) << "seed " << seed;
    SolveOptions limits;
    limits.nodeLimit = 200'000;
    limits.weight = 3;
    SolveResult r = solve(*grid, limits);
    EXPECT_EQ(r.outcome, SolveOutcome::Solved) << "seed " << seed;
  }
  EXPECT_GT(made, 0);
}

INSTANTIATE_TEST_SUITE_P(Generator, Designs,
                         ::testing::Values(DesignCase{2, false}, DesignCase{4, true}, DesignCase{6, false}, DesignCase{8, true}),
                         [](const ::testing::TestParamInfo<DesignCase>& info) {
                           return std::to_string(info.param.crates) + (info.param.cluster ? "CratesStoreRoom" : "CratesScattered");
                         });

TEST(PlayerPlacement, TheWalkBackMakesTheOldSolutionWork) {
  // Player beside a free target; a solution that starts from the player's old cell.
  std::vector<std::string> rows = {"", " #######", " #@ $ .#", " # .$  #", " #     #", " #######"};
  rows.resize(Rows);
  LevelGrid g = *gridFromRows(rows);
  SolveResult r = solve(g);
  ASSERT_EQ(r.outcome, SolveOutcome::Solved);

  LevelGrid on = g;
  auto walk = placePlayerOnTarget(on, true);
  ASSERT_TRUE(walk.has_value());
  EXPECT_TRUE(hasPlayerOnTarget(on));
  EXPECT_TRUE(gridFaults(on).empty());
  EXPECT_TRUE(replay(on, *walk + r.solution).ok);

  LevelGrid off = on;
  auto back = placePlayerOnTarget(off, false);
  ASSERT_TRUE(back.has_value());
  EXPECT_FALSE(hasPlayerOnTarget(off));
  r = solve(on);
  ASSERT_EQ(r.outcome, SolveOutcome::Solved);
  EXPECT_TRUE(replay(off, *back + r.solution).ok);
}

TEST(PlayerPlacement, FailsWhenNoFreeTargetIsInReach) {
  // The only open target lies beyond a crate that the player cannot walk past.
  std::vector<std::string> rows = {"", " ######", " #@$.*#", " ######"};
  rows.resize(Rows);
  LevelGrid g = *gridFromRows(rows);
  LevelGrid copy = g;
  EXPECT_FALSE(placePlayerOnTarget(copy, true).has_value());
  EXPECT_EQ(copy, g);
}

} // namespace
