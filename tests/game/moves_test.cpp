/*
 * Tests of the walking and pushing rules, driven frame by frame through BoardGame. Each test
 * builds a board from strings, holds arrow keys over chosen presented frames, steps the game, and
 * then checks GameState fields, board cells and the mixer. A move is counted, its undo copy saved
 * and its sound started on the start frame. The board cells change only on the 18th frame after
 * that start, and the running frames in between only advance stepOffset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/move_rules.h"
#include "board_game.h"

namespace zel {
namespace {

using testing::BoardGame;

// An open room: the player in the middle with floor on every side, a target far away so that
// the level is never solved.
const std::vector<std::string> OpenRoom = {
    "################",
    "#.             #",
    "#              #",
    "#              #",
    "#              #",
    "#      @       #",
    "#              #",
    "#              #",
    "#              #",
    "#             $#",
    "################",
};

TEST(Moves, AWalkStartsCountedAndCommitsEighteenFramesLater) {
  BoardGame g(OpenRoom);
  // Copied before any frame, so that both the undo copy and the untouched board can be compared
  // with the layout as built.
  const Board start = g.s().board;
  g.frames(3);
  g.holdDuringNextFrame({key::Right});
  g.frame(); // the start frame
  EXPECT_EQ(g.s().levelMoves, 1);
  EXPECT_EQ(g.s().canTakeBack, 1);
  EXPECT_EQ(g.s().moveState, runningMoveState(DirectionRight, 0));
  EXPECT_EQ(g.s().stepOffset, 0);
  EXPECT_TRUE(samePlayingArea(g.s().takeBackBoard, start));
  EXPECT_EQ(g.s().board, start); // a start changes no cell
  EXPECT_TRUE(g.rt.mixer().isPlaying(SoundStep));
  EXPECT_EQ(testing::mixedVolumePercent(g.rt), 3);
  // After 17 running frames the player is still at x 8 while stepOffset has reached 51, so only
  // the drawn position has moved so far.
  g.frames(17);
  EXPECT_EQ(g.s().playerX, 8);
  EXPECT_EQ(g.s().stepOffset, 51);
  g.frame(); // frame 18 after the start: the commit
  // The '@' at string column 7, row 5 is cell [8][6]: the board is indexed [x][y], and both
  // indices run one above the string indices.
  EXPECT_EQ(g.s().board[8][6], CellEmpty);
  EXPECT_EQ(g.s().board[9][6], CellPlayer);
  EXPECT_EQ(g.s().playerX, 9);
  EXPECT_EQ(g.s().playerY, 6);
  // The commit clears moveState and stepOffset but leaves levelMoves at 1, since the move was
  // already counted at its start.
  EXPECT_EQ(g.s().moveState, 0);
  EXPECT_EQ(g.s().stepOffset, 0);
  EXPECT_EQ(g.s().levelMoves, 1);
}

TEST(Moves, HeldArrowsAreEachCountedAndTheLastOneMoves) {
  struct Row {
    const char* what;
    std::vector<int> keys;
    int moves;
    int x, y; // where the player stands after the commit
  };
  // The winning direction follows a fixed order, not the listed key order: with all four held the
  // player ends at (8,7), below the start, not to the left. Every held arrow still adds one to
  // levelMoves.
  const Row rows[] = {
      {"right and left", {key::Right, key::Left}, 2, 7, 6},
      {"right and up", {key::Right, key::Up}, 2, 8, 5},
      {"left and down", {key::Left, key::Down}, 2, 8, 7},
      {"all four", {key::Up, key::Right, key::Down, key::Left}, 4, 8, 7},
      {"left alone", {key::Left}, 1, 7, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BoardGame g(OpenRoom);
    g.holdDuringNextFrame(r.keys);
    g.frame();
    EXPECT_EQ(g.s().levelMoves, r.moves);
    // The start frame plus these 18 covers 17 running frames and the commit.
    g.frames(18);
    EXPECT_EQ(g.s().playerX, r.x);
    EXPECT_EQ(g.s().playerY, r.y);
    EXPECT_EQ(g.s().levelMoves, r.moves); // the commit counts nothing more
  }
}

TEST(Moves, ABlockedArrowLeavesEverythingAlone) {
  struct Row {
    const char* what;
    std::vector<std::string> board;
    int keyCode;
  };
  const Row rows[] = {
      {"wall ahead", {"#####", "#.@##", "#####"}, key::Right},
      {"crate against a wall", {"######", "#.@$##", "######"}, key::Right},
      {"two crates in a row", {"#######", "#.@$$ #", "#######"}, key::Right},
      {"crate against a crate on a target", {"#", "#  ", "# *", "# $", "# @", "#. "}, key::Up},
      {"keypad arrow", {"#####", "#.@ #", "#####"}, 0x4D},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BoardGame g(r.board);
    // Both fields are set to values that a blocked arrow must not overwrite, so a facing change or
    // an undo copy would show as a difference.
    g.s().playerFrame = 7; // facing up from an earlier move
    g.s().takeBackBoard = Board{};
    const Board start = g.s().board;
    g.holdDuringNextFrame({r.keyCode});
    // Twenty frames is longer than a full 18-frame move, so a move started late would still be
    // caught.
    g.frames(20);
    EXPECT_EQ(g.s().levelMoves, 0);
    EXPECT_EQ(g.s().moveState, 0);
    EXPECT_EQ(g.s().canTakeBack, 0);
    EXPECT_FALSE(g.rt.mixer().isPlaying(SoundStep));
    EXPECT_EQ(g.s().takeBackBoard, Board{});
    EXPECT_EQ(g.s().board, start);
    EXPECT_EQ(g.s().playerFrame, 7);
  }
}

TEST(Moves, ArrowsWaitForTheGates) {
  struct Row {
    const char* what;
    int8_t confirmOpen;
    uint8_t intensity;
    bool starts;
  };
  // Only 73 of the three intensities lets the move start, so the gate lies above 71. An open
  // question blocks a move even at intensity 255.
  const Row rows[] = {
      {"question open", 1, 255, false},
      {"figure at 71", 0, 71, false},
      {"figure at 69", 0, 69, false},
      {"figure at 73", 0, 73, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BoardGame g(OpenRoom);
    g.s().confirmOpen = r.confirmOpen;
    g.s().playerIntensity = r.intensity;
    g.holdDuringNextFrame({key::Down});
    g.frame();
    EXPECT_EQ(g.s().levelMoves, r.starts ? 1 : 0);
    EXPECT_EQ(g.s().moveState != 0, r.starts);
  }
}

TEST(Moves, NoArrowStartsAMoveWhileOneIsDrawn) {
  BoardGame g(OpenRoom);
  g.holdDuringNextFrame({key::Right});
  g.frame();
  // Another arrow during the move is ignored; the move goes on to its commit.
  g.host.holdKeys(g.presented() + 1, g.presented() + 17, {key::Up});
  // Seventeen frames bring the rightward move to its last running frame, one short of its commit,
  // with Up held the whole time.
  g.frames(17);
  EXPECT_EQ(g.s().levelMoves, 1);
  EXPECT_EQ(g.s().moveState, runningMoveState(DirectionRight, 0));
}

TEST(Moves, AHeldArrowWalksOneCellEveryEighteenFrames) {
  BoardGame g(OpenRoom);
  // playerX and the two board cells are edited together because they must agree. From x 2 the row
  // is open to x 15.
  g.s().playerX = 2;
  g.s().board[8][6] = CellEmpty;
  g.s().board[2][6] = CellPlayer;
  const uint64_t first = g.presented() + 1;
  g.host.holdKeys(first, first + 200, {key::Right});
  std::vector<uint64_t> arrivals;
  std::vector<int> moveStarts;
  for (int i = 0; i < 120; ++i) {
    const int before = g.s().playerX;
    g.frame();
    // Arrivals are counted in frames since the first held frame, which is loop frame 0. So 120
    // frames reach commits at 18, 36, …, 108, six in all.
    if (g.s().playerX != before) arrivals.push_back(g.presented() - first);
    // No still frame between cells: a move is always running or just started.
    EXPECT_NE(g.s().moveState, 0) << "frame " << i;
  }
  ASSERT_GE(arrivals.size(), 6u);
  for (size_t k = 0; k < arrivals.size(); ++k) EXPECT_EQ(arrivals[k], 18 * (k + 1)) << k;
  // The count is one more than the arrivals because each commit frame with the arrow still held
  // starts and counts the next move at once.
  EXPECT_EQ(g.s().levelMoves, static_cast<int>(arrivals.size()) + 1);
}

TEST(Moves, TheStepSoundFollowsTheSoundSwitch) {
  for (int8_t soundOn : {0, 1}) {
    BoardGame g(OpenRoom);
    g.s().soundOn = soundOn;
    g.holdDuringNextFrame({key::Left});
    g.frame();
    EXPECT_EQ(g.s().levelMoves, 1);
    EXPECT_EQ(g.rt.mixer().isPlaying(SoundStep), soundOn == 1);
  }
}

TEST(Moves, APushMovesTheCrateAtTheCommit) {
  struct Row {
    const char* what;
    std::vector<std::string> board;
    int keyCode;
    int nx, ny, bx, by;
    // nx, ny give the player's new cell, bx, by the crate's new cell, and p, n, b the codes
    // expected at the vacated cell, the player's new cell and the crate's new cell.
    int8_t p, n, b;
  };
  const Row rows[] = {
      {"crate onto a target, from a target", {"######", "#+$. #", "######"}, key::Right, 3, 2, 4, 2, 4, 2, 5},
      {"crate off a target onto floor", {"######", "# *@.#", "######"}, key::Left, 3, 2, 2, 2, 0, 7, 3},
      {"crate from a target onto a target", {"###", "#.#", "#*#", "#@#", "#.#", "###"}, key::Up, 2, 3, 2, 2, 0, 7, 5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BoardGame g(r.board);
    const int px = g.s().playerX, py = g.s().playerY;
    g.holdDuringNextFrame({r.keyCode});
    g.frames(18);
    // Before the commit, the crate's destination still holds its plain floor or target cell. Which
    // of the two is expected is chosen by the row's final code for that cell.
    EXPECT_EQ(g.s().board[r.bx][r.by], r.b == 3 ? CellEmpty : CellTarget) << "not before the commit";
    // The 18th frame after the start: the commit, which moves player and crate together.
    g.frame();
    EXPECT_EQ(g.s().board[px][py], r.p);
    EXPECT_EQ(g.s().board[r.nx][r.ny], r.n);
    EXPECT_EQ(g.s().board[r.bx][r.by], r.b);
    EXPECT_EQ(g.s().playerX, r.nx);
    EXPECT_EQ(g.s().playerY, r.ny);
  }
}

} // namespace
} // namespace zel
