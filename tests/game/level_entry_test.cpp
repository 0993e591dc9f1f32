/*
 * Tests the three level-entry routines: shuffleLevelOrder, enterLevel and loadLevelGrid.
 * shuffleLevelOrder draws a new order into positions 1..LevelCount of levelOrder and never writes
 * entry 0. enterLevel reads the level at levelOrder[playPosition], loads its grid, resets the
 * attempt's fields and may start the music; when skipLevelLoad is set it keeps the board and
 * resets only the attempt flags. loadLevelGrid copies a row-major grid of 16 columns by 11 rows
 * into board[x][y] and sets the player's position from it. The MidLevel fixture sets every field
 * to an unusual value, so each reset and each untouched field shows up in the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/level_entry.h"
#include "model/game_state.h"
#include "model/level_table.h"
#include "board_game.h"
#include "art/sprites.h"

namespace zel {
namespace {

using testing::BoardGame;

// Sorts a copy of positions 1 onward and checks that it reads 1, 2, ... LevelCount, so a missing
// level, a repeated level or an out-of-range entry fails; entry 0 is never looked at.
bool isPermutation(const LevelOrder& order) {
  std::vector<int> levels(order.begin() + 1, order.end());
  std::sort(levels.begin(), levels.end());
  for (int i = 0; i < LevelCount; ++i)
    if (levels[static_cast<size_t>(i)] != i + 1) return false;
  return true;
}

// Filling with 9 first means any position the shuffle fails to write breaks the permutation, and
// the 77 in entry 0 shows that entry is left alone; 30 seeds giving 30 different orders shows the
// seed reaches the draw.
TEST(LevelOrderShuffle, AlwaysAPermutationAndEntryZeroIsNeverWritten) {
  std::set<std::vector<int8_t>> distinct;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    testing::HeadlessGame g(seed);
    g.rt.seedRandom(seed * 7919);
    g.s().levelOrder.fill(9);
    g.s().levelOrder[0] = 77;
    shuffleLevelOrder(g.game);
    EXPECT_TRUE(isPermutation(g.s().levelOrder)) << seed;
    EXPECT_EQ(g.s().levelOrder[0], 77);
    distinct.insert(std::vector<int8_t>(g.s().levelOrder.begin(), g.s().levelOrder.end()));
  }
  EXPECT_EQ(distinct.size(), 30u);
}

// The twin has the same seed but shuffles nothing, so its first randomBetween call returns the
// value the shuffle's first draw must have produced.
TEST(LevelOrderShuffle, TheFirstDrawIsAlwaysTaken) {
  // Rejection sampling: the first position can clash with nothing, so it is the first draw.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    testing::HeadlessGame g(seed), twin(seed);
    g.rt.seedRandom(seed);
    twin.rt.seedRandom(seed);
    shuffleLevelOrder(g.game);
    EXPECT_EQ(g.s().levelOrder[1], twin.rt.randomBetween(LevelCount, 1));
  }
}

// A game in the middle of a level with every field that level entry may touch set to a
// recognisable value.
struct MidLevel : BoardGame {
  MidLevel() : BoardGame({"#@ $ .#"}) {
    GameState& st = s();
    // Reversed order: position p holds level LevelCount+1-p, so position 1 holds LevelCount and
    // position 5 holds LevelCount-4.
    for (int p = 1; p <= LevelCount; ++p) st.levelOrder[static_cast<size_t>(p)] = static_cast<int8_t>(LevelCount + 1 - p);
    st.playPosition = 5;
    st.score = 4321;
    st.levelMoves = 17;
    st.playerFrame = 9;
    st.levelComplete = 1;
    st.canTakeBack = 1;
    st.positionText = "old";
    st.starSpeedSlow = st.starSpeedMid = st.starSpeedFast = 9;
    st.levelTitleSprite = 5099;
    st.levelGauge = st.difficultyGauge = st.bonusGauge = 7;
    st.storedBoard[3][3] = st.lastStoreBoard[4][4] = st.lastRestoreBoard[5][5] = st.lastTakeBackBoard[6][6] = CellCrate;
    st.takeBackBoard[7][7] = CellWall;
    st.takeBackDiffers = st.restoreDiffers = st.storeDiffers = 1;
    st.positionStored = 1;
    st.spinCountdown = 12;
    st.playerIntensity = 201;
    st.boardIntensity = 119;
    st.markerRow = 3;
    st.markerIntensity = 99;
    st.confirmOpen = 1;
    st.moveState = 27;
    st.stepOffset = 24;
    st.board[0][0] = 0;
  }
};

// Each row places a chosen level at a chosen position and pins the gauge values that level's
// difficulty gives.
TEST(LevelEntry, LoadingALevelResetsTheAttempt) {
  struct Row {
    int8_t position;
    int8_t level;
    int32_t levelGauge, difficultyGauge; // difficulties 1, 100, 30, 34, 51, 4, 6 from the table
  };
  const Row rows[] = {{5, 35, 1, 0},   {4, 63, 0, 10}, {95, 1, 10, 3}, {94, 5, 9, 3},
                      {15, 18, 2, 5}, {100, 45, 10, 0}, {25, 27, 3, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE("position " + std::to_string(r.position));
    MidLevel g;
    GameState& s = g.s();
    s.playPosition = r.position;
    s.levelOrder[static_cast<size_t>(r.position)] = r.level;
    // Keeps the order a permutation. With LevelCount 100, position 5 gets level 35; position 66
    // held level 35 in the reversed order and now gets 96, the level position 5 held before.
    s.levelOrder[static_cast<size_t>(LevelCount + 1 - r.level)] = static_cast<int8_t>(LevelCount + 1 - r.position); // still a permutation
    // A full copy taken before the call, so the fields that enterLevel must not touch can be
    // compared afterwards.
    const GameState before = s;
    enterLevel(g.game);
    EXPECT_EQ(s.playerFrame, 4);
    EXPECT_EQ(s.levelComplete, 0);
    EXPECT_EQ(s.canTakeBack, 0);
    EXPECT_EQ(s.positionText, std::to_string(r.position));
    EXPECT_EQ(s.starSpeedSlow, 1);
    EXPECT_EQ(s.starSpeedMid, 2);
    EXPECT_EQ(s.starSpeedFast, 3);
    EXPECT_EQ(s.levelTitleSprite, sprite::levelTitleSprite(r.level));
    EXPECT_EQ(s.levelGauge, r.levelGauge);
    EXPECT_EQ(s.difficultyGauge, r.difficultyGauge);
    EXPECT_EQ(s.bonusGauge, 10);
    // The level's grid, row by row from the top, lands on the playing area.
    const int8_t* grid = levelGrid(r.level);
    // The board is indexed [x][y] from 1, and the grid is row-major from 0. For example, cell (3,
    // 2) reads grid[1*16 + 2] = grid[18].
    for (int y = 1; y <= PlayingRows; ++y)
      for (int x = 1; x <= PlayingColumns; ++x) ASSERT_EQ(s.board[x][y], grid[(y - 1) * PlayingColumns + (x - 1)]) << x << "," << y;
    EXPECT_TRUE(samePlayingArea(s.takeBackBoard, s.board));
    EXPECT_TRUE(samePlayingArea(s.storedBoard, Board{}));
    EXPECT_TRUE(samePlayingArea(s.lastStoreBoard, Board{}));
    EXPECT_TRUE(samePlayingArea(s.lastRestoreBoard, Board{}));
    EXPECT_TRUE(samePlayingArea(s.lastTakeBackBoard, Board{}));
    EXPECT_EQ(s.takeBackDiffers + s.restoreDiffers + s.storeDiffers + s.positionStored, 0);
    EXPECT_EQ(s.skipLevelLoad, 0);
    // A move under way on the old board is dropped.
    EXPECT_EQ(s.moveState, 0);
    EXPECT_EQ(s.stepOffset, 0);
    // What the callers own is left alone.
    EXPECT_EQ(s.score, before.score);
    EXPECT_EQ(s.levelMoves, before.levelMoves);
    EXPECT_EQ(s.playPosition, before.playPosition);
    EXPECT_EQ(s.spinCountdown, before.spinCountdown);
    EXPECT_EQ(s.playerIntensity, before.playerIntensity);
    EXPECT_EQ(s.boardIntensity, before.boardIntensity);
    EXPECT_EQ(s.markerRow, before.markerRow);
    EXPECT_EQ(s.markerIntensity, before.markerIntensity);
    EXPECT_EQ(s.confirmOpen, before.confirmOpen);
    EXPECT_EQ(s.musicHoldAfterRestore, before.musicHoldAfterRestore);
    EXPECT_EQ(s.musicHoldAfterRestart, before.musicHoldAfterRestart);
    EXPECT_EQ(s.levelOrder, before.levelOrder);
  }
}

// With skipLevelLoad set, the board, player, texts, gauges, title, star speeds and every backup
// board keep their MidLevel values. The attempt flags are still reset, and skipLevelLoad is
// cleared, so the next entry loads again.
TEST(LevelEntry, ARestoredPositionKeepsItsBoard) {
  MidLevel g;
  GameState& s = g.s();
  s.skipLevelLoad = 1;
  const GameState before = s;
  enterLevel(g.game);
  EXPECT_EQ(s.board, before.board);
  EXPECT_EQ(s.playerX, before.playerX);
  EXPECT_EQ(s.playerY, before.playerY);
  EXPECT_EQ(s.positionText, "old");
  EXPECT_EQ(s.levelGauge, 7);
  EXPECT_EQ(s.difficultyGauge, 7);
  EXPECT_EQ(s.bonusGauge, 7);
  EXPECT_EQ(s.levelTitleSprite, 5099);
  EXPECT_EQ(s.starSpeedSlow, 9);
  EXPECT_EQ(s.takeBackBoard, before.takeBackBoard);
  EXPECT_EQ(s.storedBoard, before.storedBoard);
  EXPECT_EQ(s.lastStoreBoard, before.lastStoreBoard);
  EXPECT_EQ(s.lastRestoreBoard, before.lastRestoreBoard);
  EXPECT_EQ(s.lastTakeBackBoard, before.lastTakeBackBoard);
  EXPECT_EQ(s.positionStored, 1);
  EXPECT_EQ(s.levelComplete, 0);
  EXPECT_EQ(s.canTakeBack, 0);
  EXPECT_EQ(s.playerFrame, 4);
  EXPECT_EQ(s.skipLevelLoad, 0);
  EXPECT_EQ(s.moveState, 0);
  EXPECT_EQ(s.stepOffset, 0);
}

// The music starts only when musicOn is set and neither hold flag is set; a single hold is enough
// to stop it.
TEST(LevelEntry, TheMusicStartsUnlessSwitchedOffOrHeld) {
  struct Row {
    int8_t musicOn, holdRestore, holdRestart;
    bool plays;
  };
  const Row rows[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}, {1, 1, 1, false}};
  for (const Row& r : rows) {
    MidLevel g;
    g.s().musicOn = r.musicOn;
    g.s().musicHoldAfterRestore = r.holdRestore;
    g.s().musicHoldAfterRestart = r.holdRestart;
    // Music already half-way through: a start takes it back to its beginning.
    g.rt.mixer().play(MusicTrack);
    int16_t scratch[200];
    // Mixing 100 into the scratch buffer moves the track off its start, so a position of 0
    // afterwards can only come from a fresh start.
    g.rt.mixer().mix(scratch, 100);
    enterLevel(g.game);
    SCOPED_TRACE(std::to_string(r.musicOn) + std::to_string(r.holdRestore) + std::to_string(r.holdRestart));
    EXPECT_EQ(g.rt.mixer().position(MusicTrack) == 0.0, r.plays);
    if (r.plays) {
      EXPECT_EQ(testing::mixedVolumePercent(g.rt), 60);
    }
  }
}

// A position outside 1..LevelCount is set back to 1, while a valid position is kept. An order that
// is all zeros or that repeats a level is drawn again, and the title must then match the level at
// the resulting position.
TEST(LevelEntry, APositionOrOrderThatNamesNoLevelIsRepaired) {
  struct Row {
    const char* what;
    int8_t position;
    bool zeroOrder, duplicate;
    int8_t expectedPosition;
  };
  const Row rows[] = {
      {"position 0", 0, false, false, 1},
      {"position 101", 101, false, false, 1},
      {"negative position", -3, false, false, 1},
      {"order never drawn", 7, true, false, 7},
      {"a level twice", 7, false, true, 7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    MidLevel g;
    GameState& s = g.s();
    s.playPosition = r.position;
    if (r.zeroOrder) s.levelOrder.fill(0);
    // Copying entry 10 over entry 9 leaves one level in two positions and removes the level that
    // entry 9 held.
    if (r.duplicate) s.levelOrder[9] = s.levelOrder[10];
    enterLevel(g.game);
    EXPECT_EQ(s.playPosition, r.expectedPosition);
    EXPECT_TRUE(isPermutation(s.levelOrder));
    EXPECT_EQ(s.levelTitleSprite, sprite::levelTitleSprite(s.levelOrder[static_cast<size_t>(s.playPosition)]));
  }
}

// Three levels as printed in the usual notation, rows 1 to 11 of 16 cells.
struct PrintedLevel {
  const char* name;
  std::vector<std::string> rows;
  // One-based column and row of the '@' or '+' in the printed rows; in level 4 the '+' is the 11th
  // character of row 4.
  int playerX, playerY;
};
const PrintedLevel PrintedLevels[] = {
    {"level 2",
     {"                ", "################", "#            ..#", "#  #############", "##   #####      ",
      " #       # #####", " ##  #   ###@  #", "  ####      $  #", "     ## $#######", "      #  #      ",
      "      ####      "},
     13, 7},
    {"level 4",
     {"                ", "                ", "    ########    ", "    #.  # +#    ", "    # # $$$#    ",
      "    #... $ #    ", "    #  $ $.#    ", "    #.$##  #    ", "    # $.#  #    ", "    ########    ",
      "                "},
     11, 4},
    {"level 63",
     {"                ", "                ", "   ###########  ", "   #   ##    #  ", "   #*    $$# #  ",
      "  ##..#$ $ # #  ", "  #.*.# $    #  ", "  ##*.#$@$ $ #  ", "  #.*.. ######  ", "  #######       ",
      "                "},
     9, 8},
};

// Lays out the board that boardFromText builds in the same row-major order that loadLevelGrid
// reads, so loading the result should give that board back.
std::vector<int8_t> gridOf(const std::vector<std::string>& rows) {
  const Board board = testing::boardFromText(rows);
  std::vector<int8_t> grid;
  for (int y = 1; y <= PlayingRows; ++y)
    for (int x = 1; x <= PlayingColumns; ++x) grid.push_back(board[x][y]);
  return grid;
}

TEST(LevelEntry, AGridLoadsRowByRowAndFindsThePlayer) {
  for (const PrintedLevel& level : PrintedLevels) {
    SCOPED_TRACE(level.name);
    testing::HeadlessGame g;
    const std::vector<int8_t> grid = gridOf(level.rows);
    loadLevelGrid(g.s(), grid.data());
    EXPECT_EQ(g.s().board, testing::boardFromText(level.rows));
    EXPECT_EQ(g.s().playerX, level.playerX);
    EXPECT_EQ(g.s().playerY, level.playerY);
  }
}

// Two players are placed in one grid, so the result shows which of them the scan reaches last.
TEST(LevelEntry, OfTwoPlayersInAGridTheLastColumnByColumnWins) {
  // Scanning row by row would end on (2, 9) instead.
  std::vector<std::string> rows(11, "                ");
  // Row index 4 and character 2 are zero-based, which makes y 5 and x 3.
  rows[4][2] = '@';  // (3, 5)
  rows[8][1] = '+';  // (2, 9)
  testing::HeadlessGame g;
  const std::vector<int8_t> grid = gridOf(rows);
  loadLevelGrid(g.s(), grid.data());
  EXPECT_EQ(g.s().playerX, 3);
  EXPECT_EQ(g.s().playerY, 5);
}

} // namespace
} // namespace zel
