// The level solver on small boards whose optimal push counts are worked out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid.h"
#include "level_file.h"
#include "properties.h"
#include "replay.h"
#include "solver.h"

namespace {

using namespace zel::levels;
using namespace zel;

// Rows as drawn; missing rows and columns are empty floor outside the room.
LevelGrid grid(std::vector<std::string> rows) {
  rows.resize(Rows);
  auto g = gridFromRows(rows);
  EXPECT_TRUE(g.has_value());
  return g.value_or(LevelGrid{});
}

struct SolvableCase {
  const char* name;
  std::vector<std::string> rows;
  int optimalPushes;
};
void PrintTo(const SolvableCase& c, std::ostream* os) { *os << c.name << ", " << c.optimalPushes << " pushes"; }

class SolverFindsOptimum : public ::testing::TestWithParam<SolvableCase> {};

TEST_P(SolverFindsOptimum, PushCountIsOptimalAndTheSolutionPlays) {
  const SolvableCase& c = GetParam();
  LevelGrid g = grid(c.rows);
  SolveResult r = solve(g);
  ASSERT_EQ(r.outcome, SolveOutcome::Solved);
  EXPECT_EQ(r.pushes, c.optimalPushes);
  int capitals = 0;
  for (char ch : r.solution) capitals += ch >= 'A' && ch <= 'Z';
  EXPECT_EQ(capitals, r.pushes);
  EXPECT_EQ(r.moves, static_cast<int>(r.solution.size()));
  EXPECT_TRUE(replay(g, r.solution).ok) << r.solution;
  EXPECT_GT(r.nodes, 0u);
}

// Backwards, from the solved position by pulls: a valid solution, never shorter than the optimum.
TEST_P(SolverFindsOptimum, BackwardSearchFindsAPlayableSolution) {
  const SolvableCase& c = GetParam();
  LevelGrid g = grid(c.rows);
  SolveOptions options;
  options.backward = true;
  SolveResult r = solve(g, options);
  ASSERT_EQ(r.outcome, SolveOutcome::Solved);
  EXPECT_GE(r.pushes, c.optimalPushes);
  EXPECT_TRUE(replay(g, r.solution).ok) << r.solution;
}

INSTANTIATE_TEST_SUITE_P(
    SmallBoards, SolverFindsOptimum,
    ::testing::Values(
        // One crate, three cells along a corridor.
        SolvableCase{"Corridor", {"", " #######", " #@$  .#", " #######"}, 3},
        // Two crates pushed up into the wall side by side: the pair ends frozen, but on targets.
        SolvableCase{"FrozenOnTargets", {"", " ######", " #..  #", " #$$  #", " #    #", " #  @ #", " ######"}, 2},
        // The crate must go round a corner: three pushes right, then two down from above it.
        SolvableCase{"Corner", {"", " #######", " #     #", " #@$   #", " ##### #", "     #.#", "     ###"}, 5},
        // Two crates, two targets, each two pushes along its own row.
        SolvableCase{"Matching", {"", " #######", " #@$ . #", " # $ . #", " #     #", " #######"}, 4},
        // The player starts on a target and must leave it for the crate: one push each.
        SolvableCase{"PlayerOnTarget", {"", " ######", " #+$  #", " #  $.#", " #    #", " ######"}, 2}),
    [](const ::testing::TestParamInfo<SolvableCase>& info) { return std::string(info.param.name); });

struct UnsolvableCase {
  const char* name;
  std::vector<std::string> rows;
};
void PrintTo(const UnsolvableCase& c, std::ostream* os) { *os << c.name; }

class SolverProvesUnsolvable : public ::testing::TestWithParam<UnsolvableCase> {};

TEST_P(SolverProvesUnsolvable, WholeSpaceSearched) {
  SolveResult r = solve(grid(GetParam().rows));
  EXPECT_EQ(r.outcome, SolveOutcome::Unsolvable);
  EXPECT_TRUE(r.solution.empty());
  SolveOptions backward;
  backward.backward = true;
  EXPECT_EQ(solve(grid(GetParam().rows), backward).outcome, SolveOutcome::Unsolvable);
}

INSTANTIATE_TEST_SUITE_P(
    SmallBoards, SolverProvesUnsolvable,
    ::testing::Values(
        // A crate in a corner off its target never moves again.
        UnsolvableCase{"CrateInCorner", {"", " ######", " #$   #", " #  @ #", " #   .#", " ######"}},
        // Two crates side by side against the wall lock each other, though the targets lie
        // along that same wall.
        UnsolvableCase{"FrozenPair", {"", " ########", " #.$$  .#", " #  @   #", " ########"}},
        // The only way onward pushes the crate into a dead corner.
        UnsolvableCase{"DeadEnd", {"", " #####", " #@$ #", " ## .#", "  ####"}}),
    [](const ::testing::TestParamInfo<UnsolvableCase>& info) { return std::string(info.param.name); });

TEST(SolverLimits, GivesUpWhenTheNodeBudgetIsSpent) {
  SolveOptions options;
  options.nodeLimit = 1;
  SolveResult r = solve(grid({"", " #######", " #     #", " #@$   #", " ##### #", "     #.#", "     ###"}), options);
  EXPECT_EQ(r.outcome, SolveOutcome::GaveUp);
}

TEST(SolverLimits, RefusesALevelWithoutPlayerOrWithUnequalCounts) {
  EXPECT_EQ(solve(grid({"", " #####", " #$ .#", " #####"})).outcome, SolveOutcome::BadLevel);
  EXPECT_EQ(solve(grid({"", " ######", " #@$$.#", " ######"})).outcome, SolveOutcome::BadLevel);
}

TEST(DeadSquares, CornersAndTargetlessWallsAreDeadTargetsAreNot) {
  LevelGrid g = grid({"", " ######", " #@   #", " #  $ #", " #   .#", " ######"});
  auto dead = deadSquares(g);
  auto isDead = [&](int x, int y) { return dead[(y - 1) * Columns + (x - 1)]; };
  EXPECT_TRUE(isDead(3, 3));  // top-left corner of the floor
  EXPECT_TRUE(isDead(4, 3));  // along the top wall, which holds no target
  EXPECT_TRUE(isDead(3, 4));  // along the left wall
  EXPECT_FALSE(isDead(6, 5)); // the target itself, a corner
  EXPECT_FALSE(isDead(5, 4)); // open floor
  EXPECT_FALSE(isDead(6, 4)); // along the right wall that leads to the target
}

TEST(LevelNotation, ParsesRowsBetweenBarsAndRejectsStrangeCells) {
  std::string text = "Level 7\nDifficulty 42\n";
  for (int y = 0; y < Rows; ++y) text += y == 1 ? "|#@$.*+          |\n" : "|                |\n";
  text += "Solution rRuUlLdD\n";
  LevelFile file = parseLevelFile(text);
  ASSERT_TRUE(file.errors.empty());
  ASSERT_EQ(file.levels.size(), 1u);
  const LevelEntry& e = file.levels[0];
  EXPECT_EQ(e.number, 7);
  EXPECT_EQ(e.difficulty, 42);
  EXPECT_EQ(e.solution, "rRuUlLdD");
  const int8_t expected[6] = {CellWall, CellPlayer, CellCrate, CellTarget, CellCrateOnTarget, CellPlayerOnTarget};
  for (int x = 1; x <= 6; ++x) EXPECT_EQ(at(e.grid, x, 2), expected[x - 1]) << "column " << x;
  EXPECT_EQ(at(e.grid, 7, 2), CellEmpty);
  EXPECT_EQ(parseLevelFile(formatLevel(e)).levels.at(0).grid, e.grid);

  std::string bad = text;
  bad.replace(bad.find("#@$"), 1, "x");
  EXPECT_FALSE(parseLevelFile(bad).errors.empty());
  EXPECT_FALSE(parseLevelFile("Level 1\n|   |\n").errors.empty()); // too few rows
}

TEST(GridProperties, EachBrokenPropertyIsReported) {
  // A sound little level first, then one fault at a time.
  std::vector<std::string> good = {"", " ######", " #@$ .#", " # $ .#", " ######"};
  EXPECT_TRUE(gridFaults(grid(good)).empty());
  struct Broken {
    const char* what;
    std::vector<std::string> rows;
  } cases[] = {
      {"two players", {"", " ######", " #@$ .#", " #@$ .#", " ######"}},
      {"more crates than targets", {"", " ######", " #@$ .#", " # $$ #", " ######"}},
      {"one crate", {"", " ######", " #@$ .#", " #    #", " ######"}},
      {"no open target", {"", " ######", " #@ * #", " # * .#", " ######"}},
      {"no wall around the player", {"", " ######", " #@$ .#", " # $ . ", " ######"}},
      {"a wall in the top-right cell", {"               #", " ######", " #@$ .#", " # $ .#", " ######"}},
  };
  for (const auto& c : cases) EXPECT_FALSE(gridFaults(grid(c.rows)).empty()) << c.what;
}

} // namespace
