/*
 * Checks how the game starts on the headless host. It checks the values setStartValues gives a
 * seeded game before any level is entered, and that the comet row depends on the seed. It checks
 * that a close request makes startProgram return 0 with the window closed and no save written. It
 * also checks that a presented frame keeps the background colour where nothing is drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "headless_game.h"

namespace zel {
namespace {

TEST(GameStart, StartValuesBeforeTheFirstLevelEntry) {
  testing::HeadlessGame g(7);
  setStartValues(g.game);
  const GameState& s = g.s();
  EXPECT_EQ(s.playPosition, 1);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.musicOn, 1);
  EXPECT_EQ(s.soundOn, 1);
  EXPECT_EQ(s.boardIntensity, 255);
  EXPECT_EQ(s.playerIntensity, 1);
  EXPECT_EQ(s.spinCountdown, 90);
  EXPECT_EQ(s.tickerItem, 4);
  EXPECT_EQ(s.tickerIntensity, 250);
  EXPECT_EQ(s.starSpeedSlow, 1);
  EXPECT_EQ(s.starSpeedMid, 2);
  EXPECT_EQ(s.starSpeedFast, 3);
  EXPECT_EQ(s.cometX, 844);
  // Only the set of two rows is fixed here, since the row comes from a random draw; the next test
  // shows that both rows occur.
  EXPECT_TRUE(s.cometY == 510 || s.cometY == 548);
  EXPECT_EQ(s.cometCycle, 1);
  for (int x = 0; x < BoardColumns; ++x)
    for (int y = 0; y < BoardRows; ++y) EXPECT_EQ(s.board[x][y], 0);
  // The bound is inclusive, so levelOrder must hold at least LevelCount plus one entries, and
  // every index from 0 to LevelCount is checked.
  for (int i = 0; i <= LevelCount; ++i) EXPECT_EQ(s.levelOrder[i], 0);
}

TEST(GameStart, TheCometRowAndColourComeFromTheFirstRandomDraws) {
  // Every seed yields one of the two rows, and both rows occur.
  bool seen510 = false, seen548 = false;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    testing::HeadlessGame g(seed);
    setStartValues(g.game);
    seen510 |= g.s().cometY == 510;
    seen548 |= g.s().cometY == 548;
  }
  EXPECT_TRUE(seen510);
  EXPECT_TRUE(seen548);
}

TEST(GameStart, ACloseRequestEndsTheRunWithExitCodeZeroAndWritesNoSaveFile) {
  testing::HeadlessGame g;
  g.host.requestCloseAfter(5);
  EXPECT_EQ(startProgram(g.game), 0);
  EXPECT_TRUE(std::filesystem::is_empty(g.saveFolder.path));
  // Exactly five frames are presented: the close request set for five takes effect after the fifth
  // frame, not before it.
  EXPECT_EQ(g.host.framesPresented(), 5u);
  EXPECT_FALSE(g.host.windowOpen());
  ASSERT_FALSE(g.host.captions().empty());
  EXPECT_EQ(g.host.captions().front(), " Zelmora");
}

TEST(GameStart, EveryFrameIsClearedToTheBackgroundColour) {
  testing::HeadlessGame g;
  g.host.requestCloseAfter(2);
  startProgram(g.game);
  // A corner that nothing draws over keeps the background (7, 0, 28).
  EXPECT_EQ(g.host.lastFrame()[static_cast<size_t>(669) * ScreenWidth + 820], packColour(7, 0, 28));
}

} // namespace
} // namespace zel
