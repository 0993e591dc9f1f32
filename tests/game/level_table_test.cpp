// The level table compiled into the program: the printed levels and the difficulty table.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/level_table.h"

namespace {

// Maps the printed characters to cell codes, and any other character, space included, gives 0. No
// character maps to 6, so a compiled cell holding 6 never matches.
int8_t codeOf(char c) {
  switch (c) {
  case '#': return 1;
  case '@': return 2;
  case '$': return 3;
  case '.': return 4;
  case '*': return 5;
  case '+': return 7;
  default: return 0;
  }
}

struct Printed {
  int level;
  std::vector<std::string> rows;
};
// Makes gtest print a parameter as its level number.
void PrintTo(const Printed& p, std::ostream* os) { *os << "level " << p.level; }

class PrintedLevels : public ::testing::TestWithParam<Printed> {};

// Compiled grids are row-major, 16 cells wide and 11 rows high. Cell (x, y) is at index (y-1)*16 +
// (x-1), so the player of level 2 at (12, 7) is at index 107.
TEST_P(PrintedLevels, CompiledCellByCell) {
  const Printed& p = GetParam();
  const int8_t* grid = zel::levelGrid(p.level);
  for (int y = 1; y <= 11; ++y)
    for (int x = 1; x <= 16; ++x)
      EXPECT_EQ(grid[(y - 1) * 16 + (x - 1)], codeOf(p.rows[y - 1][x - 1])) << "level " << p.level << " cell (" << x << ", " << y << ")";
}

// Levels 63 and 97 are checked against the same printed rows, so the table must hold identical
// grids for both.
INSTANTIATE_TEST_SUITE_P(
    LevelTable, PrintedLevels,
    ::testing::Values(
        Printed{2,
                {"                ", "################", "#            ..#", "#  #############", "##   #####      ", " #       # #####",
                 " ##  #   ###@  #", "  ####      $  #", "     ## $#######", "      #  #      ", "      ####      "}},
        Printed{4,
                {"                ", "                ", "    ########    ", "    #.  # +#    ", "    # # $$$#    ", "    #... $ #    ",
                 "    #  $ $.#    ", "    #.$##  #    ", "    # $.#  #    ", "    ########    ", "                "}},
        Printed{63,
                {"                ", "                ", "   ###########  ", "   #   ##    #  ", "   #*    $$# #  ", "  ##..#$ $ # #  ",
                 "  #.*.# $    #  ", "  ##*.#$@$ $ #  ", "  #.*.. ######  ", "  #######       ", "                "}},
        Printed{97,
                {"                ", "                ", "   ###########  ", "   #   ##    #  ", "   #*    $$# #  ", "  ##..#$ $ # #  ",
                 "  #.*.# $    #  ", "  ##*.#$@$ $ #  ", "  #.*.. ######  ", "  #######       ", "                "}}),
    [](const ::testing::TestParamInfo<Printed>& info) { return "Level" + std::to_string(info.param.level); });

TEST(LevelTable, DifficultiesAreTheGameDesignTable) {
  const int expected[zel::LevelCount] = {
      30, 2,  8,  8,  34, 70, 79, 28, 27, 30, 11, 54, 30, 90, 8,  57, 73, 51, 32, 28, 52, 81, 44, 16, 59,
      4,  6,  32, 26, 73, 31, 10, 2,  6,  1,  14, 22, 70, 22, 59, 88, 88, 93, 26, 4,  89, 41, 28, 90, 90,
      70, 5,  8,  22, 7,  14, 63, 66, 75, 83, 16, 40, 100, 79, 45, 89, 14, 63, 93, 74, 65, 65, 91, 87, 93,
      83, 94, 30, 90, 91, 86, 93, 93, 73, 36, 22, 60, 22, 75, 84, 92, 68, 92, 93, 94, 92, 100, 93, 71, 70};
  // Level n is at index n-1, both in the table and in the expected values.
  for (int n = 1; n <= zel::LevelCount; ++n) EXPECT_EQ(zel::LevelDifficulty[n - 1], expected[n - 1]) << "level " << n;
}

// A crate on a target (5) counts once as a crate and once as a target, and a player on a target
// (7) counts as a player and a target. The counts balance only when each target can hold exactly
// one crate.
TEST(LevelTable, EveryLevelHoldsOnePlayerAndAsManyCratesAsTargets) {
  for (int n = 1; n <= zel::LevelCount; ++n) {
    const int8_t* grid = zel::levelGrid(n);
    int players = 0, crates = 0, targets = 0;
    for (int i = 0; i < zel::LevelBytes; ++i) {
      players += grid[i] == 2 || grid[i] == 7;
      crates += grid[i] == 3 || grid[i] == 5;
      targets += grid[i] == 4 || grid[i] == 5 || grid[i] == 7;
    }
    EXPECT_EQ(players, 1) << "level " << n;
    EXPECT_EQ(crates, targets) << "level " << n;
  }
}

} // namespace
