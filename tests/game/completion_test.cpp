/*
 * Tests level completion. completionBonus is checked against worked rows, including
 * single-precision rounding of the halved root, and updateBonusGauge against its move boundaries.
 * checkCompletion is checked for what counts as solved, for the layout of its scan copy, for
 * scoring, the 99999 clamp, sound and sleep, and for the wrap after the last position with a
 * reshuffled level order. The last test drives whole frames through BoardGame to check that the
 * solved board is presented once, before the pause and the next level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_game.h"

namespace zel {
namespace {

using testing::BoardGame;

TEST(CompletionBonus, WorkedExamplesAndBoundaries) {
  struct Row {
    const char* what;
    int32_t m, d, s, p, bonus;
  };
  const Row rows[] = {
      {"120 moves on difficulty 7", 120, 7, 10000, 3, 1164},
      {"999 moves: the move term is 1", 999, 10, 10000, 1, 5},
      {"1000 moves: the flat term 5 x D", 1000, 10, 10000, 1, 6},
      {"far beyond 1000 moves", 5000, 10, 10000, 1, 6},
      {"an easy level ignores the moves", 0, 0, 10000, 1, 5},
      {"an easy level, 999 moves", 999, 0, 10000, 1, 5},
      {"the largest bonus", 0, 10, 99999, 100, 1581},
      {"no score yet", 1000, 0, 0, 4, 1},
      // sqrt(203^2 + sqrt(94248) + 100) / 2 = 101.999998..., which single precision rounds to 102.
      {"the halved root rounds to single precision first", 797, 1, 94248, 100, 102},
      // sqrt(197^2 + sqrt(87024) + 100) / 2 = 98.999997... likewise becomes 99.
      {"another halved root just below a whole number", 803, 1, 87024, 100, 99},
  };
  // Each row's label is streamed into the failure message, so a mismatch names its row.
  for (const Row& r : rows) EXPECT_EQ(completionBonus(r.m, r.d, r.s, r.p), r.bonus) << r.what;
}

TEST(CompletionBonus, TheBonusGaugeFollowsTheMoves) {
  struct Row {
    int32_t moves, cells;
  };
  // The gauge shows 10 cells from 0 to 99 moves and loses one per further 100 moves: 950 moves
  // gives 10 − 9 = 1. From 1000 moves on it shows 0.
  const Row rows[] = {{0, 10}, {99, 10}, {100, 9}, {199, 9}, {200, 8}, {950, 1}, {999, 1}, {1000, 0}, {1001, 0}, {123456, 0}};
  for (const Row& r : rows) {
    testing::HeadlessGame g;
    g.s().levelMoves = r.moves;
    // The gauge is set to 77 first, so the test sees it overwritten rather than left at a value
    // that happens to match.
    g.s().bonusGauge = 77;
    updateBonusGauge(g.game);
    EXPECT_EQ(g.s().bonusGauge, r.cells) << r.moves;
  }
}

TEST(Completion, OnlyABoardWithoutOpenTargetsIsSolved) {
  struct Row {
    const char* what;
    std::vector<std::string> board;
    bool solved;
  };
  // In these boards, '@' is the player, '+' the player on a target, '$' a crate, '*' a crate on a
  // target and '.' a target. A player on a target still leaves that target open, while a crate
  // with no target does not block a solve.
  const Row rows[] = {
      {"one target open", {" @ *", "   $ .", "   *"}, false},
      {"the player stands on the last target", {" + *", "   *"}, false},
      {"every target covered", {" @ *", "   *", "*"}, true},
      {"a spare crate is not counted", {" @ *", "   $"}, true},
      {"a target in the last cell", {" @ *", "", "", "", "", "", "", "", "", "", "               ."}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BoardGame g(r.board);
    g.s().levelMoves = 120;
    checkCompletion(g.game);
    EXPECT_EQ(g.s().levelComplete, r.solved ? 1 : 0);
    EXPECT_EQ(g.s().levelCompletePending, r.solved ? 1 : 0);
    EXPECT_EQ(g.s().levelMoves, r.solved ? 0 : 120);
    // A solve resets levelMoves to 0 and sleeps once.
    EXPECT_EQ(g.host.sleeps().size(), r.solved ? 1u : 0u);
  }
}

TEST(Completion, TheScanCopiesColumnsOuterRowsInner) {
  // Character i of string j maps to cell (i + 1, j + 1). The scan index works out to (x − 1) × 11
  // + y: for example (5, 1) gives 4 × 11 + 1 = 45, and (16, 11) gives 15 × 11 + 11 = 176.
  BoardGame g({"#@  .", "", "", "", "", "", "", "", "", "", "              $#"});
  checkCompletion(g.game);
  EXPECT_EQ(g.s().completionScan[1], CellWall);      // (1, 1)
  EXPECT_EQ(g.s().completionScan[12], CellPlayer);   // (2, 1)
  EXPECT_EQ(g.s().completionScan[45], CellTarget);   // (5, 1)
  EXPECT_EQ(g.s().completionScan[165], CellCrate);   // (15, 11)
  EXPECT_EQ(g.s().completionScan[176], CellWall);    // (16, 11)
  EXPECT_EQ(g.s().completionScan[11], CellEmpty);    // (1, 11)
}

TEST(Completion, SolvingScoresAdvancesAndCues) {
  BoardGame g({" @ *"});
  g.s().levelMoves = 120;
  g.s().difficultyGauge = 7;
  g.s().playPosition = 3;
  g.s().spinCountdown = 4;
  checkCompletion(g.game);
  // 10000 plus the bonus 1164 from the worked row (120 moves, 7, 10000, 3) gives 11164. The
  // position moves from 3 to 4 and the spin countdown is reset to 90 from 4.
  EXPECT_EQ(g.s().score, 11164);
  EXPECT_EQ(g.s().playPosition, 4);
  EXPECT_EQ(g.s().spinCountdown, 90);
  EXPECT_EQ(g.host.sleeps(), std::vector<int>{299});
  EXPECT_EQ(g.s().markerRow, 0);
  EXPECT_TRUE(g.rt.mixer().isPlaying(SoundLevelComplete));
  EXPECT_EQ(testing::mixedVolumePercent(g.rt), 35);
}

TEST(Completion, TheScoreIsClampedAndSilentWithEffectsOff) {
  BoardGame g({" @ *"});
  g.s().soundOn = 0;
  g.s().score = 99000;
  g.s().levelMoves = 120;
  g.s().difficultyGauge = 7;
  g.s().playPosition = 3;
  checkCompletion(g.game);
  // 99000 + 1164 would pass 99999, so the score is clamped to 99999.
  EXPECT_EQ(g.s().score, 99999);
  EXPECT_FALSE(g.rt.mixer().isPlaying(SoundLevelComplete));
  EXPECT_EQ(g.host.sleeps(), std::vector<int>{299});
  EXPECT_EQ(g.s().levelComplete, 1);
}

TEST(Completion, AfterPositionOneHundredPlayWrapsWithANewOrder) {
  BoardGame g({" @ *"}, 5);
  // An identity order is set so that the reshuffle on wrapping can be detected.
  for (int p = 1; p <= LevelCount; ++p) g.s().levelOrder[static_cast<size_t>(p)] = static_cast<int8_t>(p);
  const LevelOrder before = g.s().levelOrder;
  g.s().playPosition = LevelCount;
  g.s().skipLevelLoad = 1;
  g.s().levelMoves = 1000;
  g.s().difficultyGauge = 10;
  checkCompletion(g.game);
  EXPECT_EQ(g.s().playPosition, 1);
  EXPECT_EQ(g.s().skipLevelLoad, 0);
  EXPECT_EQ(g.s().markerRow, 8);
  EXPECT_EQ(g.s().markerIntensity, 255);
  // The bonus is computed with 100, the last position, before the wrap to 1.
  EXPECT_EQ(g.s().score, 10000 + completionBonus(1000, 10, 10000, 100));
  EXPECT_NE(g.s().levelOrder, before);
  std::vector<int> levels(g.s().levelOrder.begin() + 1, g.s().levelOrder.end());
  std::sort(levels.begin(), levels.end());
  // The new order must still hold each level 1 to LevelCount exactly once.
  for (int i = 0; i < LevelCount; ++i) EXPECT_EQ(levels[static_cast<size_t>(i)], i + 1);
}

TEST(Completion, TheSolvedBoardIsPresentedOnceBeforeThePauseAndTheNextLevel) {
  // Pushing right covers the one target; the arrow stays held, so the next move starts in the
  // solving frame and counts in the bonus.
  BoardGame g({"#@$.    #"});
  struct Present {
    int8_t complete;
    size_t sleeps;
  };
  std::vector<Present> presents;
  // Each presented frame records whether the level was marked complete at that moment and how many
  // sleeps had happened so far.
  g.host.onPresent = [&](uint64_t, const uint32_t*) {
    presents.push_back({g.s().levelComplete, g.host.sleeps().size()});
  };
  const uint64_t start = g.presented() + 1;
  // The arrow is held from the next frame for 41 frames, longer than the push and the solve, so a
  // second move starts in the solving frame.
  g.host.holdKeys(start, start + 40, {key::Right});
  g.frames(18); // the start frame and animated frames 1 to 17
  EXPECT_EQ(g.s().levelComplete, 0);
  g.frame(); // animated frame 18: the commit covers the target
  EXPECT_EQ(g.s().board[4][1], CellCrateOnTarget);
  EXPECT_EQ(g.s().levelComplete, 1);
  EXPECT_EQ(g.s().levelCompletePending, 1);
  // The bonus counts 2 moves: the push and the move that starts in the same frame. That gives
  // 11115.
  EXPECT_EQ(g.s().score, 10000 + completionBonus(2, 5, 10000, 1));
  EXPECT_EQ(g.s().score, 11115); // sqrt(998^2 x 5 + 100 + 1) / 2 = 1115.8...
  EXPECT_EQ(g.s().levelMoves, 0);
  EXPECT_EQ(g.s().bonusGauge, 10);
  EXPECT_EQ(g.s().playPosition, 2);
  EXPECT_NE(g.s().moveState, 0); // the held arrow's next move is under way
  const int32_t cometCycle = g.s().cometCycle;
  g.frame(); // presented with the check icon, then the pause and the next level
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{299, 6005}));
  // 18 frames plus the solving frame plus the pause frame make 20 presents. Only the last shows
  // the level complete, and it was presented after the 299 sleep but before the 6005 pause.
  ASSERT_EQ(presents.size(), 20u);
  for (size_t i = 0; i + 1 < presents.size(); ++i) EXPECT_EQ(presents[i].complete, 0) << i;
  EXPECT_EQ(presents.back().complete, 1);
  EXPECT_EQ(presents.back().sleeps, 1u) << "presented before the pause";
  EXPECT_EQ(g.s().levelComplete, 0);
  EXPECT_EQ(g.s().levelCompletePending, 0);
  EXPECT_EQ(g.s().playerIntensity, 1);
  EXPECT_EQ(g.s().cometCycle, cometCycle) << "the rest of the pause frame is skipped";
  // The move that was running belonged to the solved board: it is dropped, not committed.
  EXPECT_EQ(g.s().moveState, 0);
  EXPECT_EQ(g.s().stepOffset, 0);
}

} // namespace
} // namespace zel
