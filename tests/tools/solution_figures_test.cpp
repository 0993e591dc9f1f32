// Figures of a solution: pushes, changes of the pushed crate, walk-only stretches, crates moved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solution_figures.h"

namespace {

using namespace zel::levels;

// One table row holds a board as drawn, a move string and the expected figures. The four counts
// are compared only when `solves` is true, so the failing rows carry zeros.
struct FiguresCase {
  const char* name;
  std::vector<std::string> rows;
  std::string solution;
  bool solves;
  int pushes, boxChanges, longestWalk, cratesMoved;
};
// Makes gtest name a failing case by its name and moves rather than dumping the struct's bytes.
void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name << ", moves " << c.solution; }

class Figures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, OfTheSolution) {
  const FiguresCase& c = GetParam();
  std::vector<std::string> rows = c.rows;
  // Pads the drawn rows with empty ones up to Rows, so each board lists only the rows it uses.
  rows.resize(Rows);
  // Dereferenced without a check, so every board in the table must parse.
  LevelGrid grid = *gridFromRows(rows);
  SolutionFigures f = measureSolution(grid, c.solution);
  EXPECT_EQ(f.solves, c.solves);
  // For move strings that do not solve the board, only the verdict is compared.
  if (!c.solves) return;
  EXPECT_EQ(f.pushes, c.pushes);
  // Moves count every letter, walks and pushes alike: "RRldR" is 5.
  EXPECT_EQ(f.moves, static_cast<int>(c.solution.size()));
  EXPECT_EQ(f.boxChanges, c.boxChanges);
  EXPECT_EQ(f.longestWalk, c.longestWalk);
  EXPECT_EQ(f.cratesMoved, c.cratesMoved);
}

// In TwoCratesOneChange, RR pushes the top crate onto its target, ld walks below it, and R pushes
// the lower crate. That gives 3 pushes, 1 change of crate, a longest walk of 2 and 2 crates moved;
// capital letters in these move strings are the pushes.
INSTANTIATE_TEST_SUITE_P(
    SolutionFigures, Figures,
    ::testing::Values(
        FiguresCase{"TwoCratesOneChange", {"", " ######", " #@$ .#", " #  $.#", " ######"}, "RRldR", true, 3, 1, 2, 2},
        // Back and forth between two crates: each turn to the other one counts.
        FiguresCase{"EveryTurnCounts", {"", " #######", " #@$  .#", " #  $ .#", " #######"}, "RdRluRdRluR", true, 5, 4, 2, 2},
        // A crate that starts on its target and is never pushed.
        FiguresCase{"CrateNeverMoved", {"", " ######", " #@$ .#", " #   *#", " ######"}, "RR", true, 2, 0, 0, 1},
        FiguresCase{"WalkBeforeThePushes", {"", " #######", " #@    #", " #  $ .#", " #######"}, "drRR", true, 2, 0, 2, 1},
        FiguresCase{"IntoAWall", {"", " #####", " #@$.#", " #####"}, "u", false, 0, 0, 0, 0},
        FiguresCase{"PushWrittenAsWalk", {"", " #####", " #@$.#", " #####"}, "r", false, 0, 0, 0, 0},
        FiguresCase{"WalkWrittenAsPush", {"", " ######", " #@ $.#", " ######"}, "RR", false, 0, 0, 0, 0},
        FiguresCase{"UnsolvedAtTheEnd", {"", " ######", " #@$ .#", " ######"}, "R", false, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.name); });

} // namespace
