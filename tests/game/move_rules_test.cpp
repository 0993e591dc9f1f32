#include <gtest/gtest.h>

#include <string>

#include "game/move_rules.h"

namespace zel {
namespace {

// The twelve cases by what they need, in the game's own numbering: the player's cell, the next
// cell and (pushes only) the cell beyond.
struct CaseNeeds {
  int v;
  int8_t p, n, b;
};
constexpr int8_t None = -1;
const CaseNeeds AllCases[] = {
    {0, 2, 0, None}, {1, 7, 0, None}, {2, 2, 4, None}, {3, 7, 4, None},
    {4, 2, 3, 0},    {5, 7, 3, 0},    {6, 2, 3, 4},    {7, 7, 3, 4},
    {8, 2, 5, 0},    {9, 7, 5, 0},    {10, 2, 5, 4},   {11, 7, 5, 4},
};

bool onTarget(int8_t code) { return code == 4 || code == 5 || code == 7; }

// What a commit leaves, derived from the rule that target cells stay targets: the player's old
// cell is bare floor or target, the player stands on N, a pushed crate lands on B.
int8_t expectedP(int8_t p) { return onTarget(p) ? 4 : 0; }
int8_t expectedN(int8_t n) { return onTarget(n) ? 7 : 2; }
int8_t expectedB(int8_t b) { return onTarget(b) ? 5 : 3; }

Board boardWith(int x, int y, int d, const CaseNeeds& c) {
  Board board{};
  board[x][y] = c.p;
  board[x + directionDx(d)][y + directionDy(d)] = c.n;
  if (c.b != None) board[x + 2 * directionDx(d)][y + 2 * directionDy(d)] = c.b;
  return board;
}

TEST(MoveRules, EveryCaseInEveryDirectionIsFoundAndWritesItsCells) {
  const int x = 8, y = 6;
  for (int d = 0; d < DirectionCount; ++d) {
    for (const CaseNeeds& c : AllCases) {
      SCOPED_TRACE("direction " + std::to_string(d) + " case " + std::to_string(c.v));
      Board board = boardWith(x, y, d, c);
      const int dx = directionDx(d), dy = directionDy(d);
      // A wall behind the player and beside the cells must not matter.
      board[x - dx][y - dy] = CellWall;
      const Board before = board;
      ASSERT_EQ(findMoveCase(board, x, y, d), c.v);
      EXPECT_EQ(isPushCase(c.v), c.b != None);
      applyMoveCase(board, x, y, d, c.v);
      EXPECT_EQ(board[x][y], expectedP(c.p));
      EXPECT_EQ(board[x + dx][y + dy], expectedN(c.n));
      const int8_t beyond = board[x + 2 * dx][y + 2 * dy];
      EXPECT_EQ(beyond, c.b == None ? 0 : expectedB(c.b));
      // Nothing else changes.
      for (int cx = 0; cx < BoardColumns; ++cx)
        for (int cy = 0; cy < BoardRows; ++cy) {
          const bool moved = (cx == x && cy == y) || (cx == x + dx && cy == y + dy) ||
                             (cx == x + 2 * dx && cy == y + 2 * dy);
          if (!moved) {
            EXPECT_EQ(board[cx][cy], before[cx][cy]) << cx << "," << cy;
          }
        }
    }
  }
}

TEST(MoveRules, TheMoveStateEncodesDirectionAndCase) {
  struct Row {
    int d, v, state;
  };
  // Values the game's animation and commit key on.
  const Row rows[] = {{0, 0, 1}, {1, 0, 25}, {2, 0, 49}, {3, 0, 73}, {3, 11, 95}, {0, 11, 23}};
  for (const Row& r : rows) {
    EXPECT_EQ(runningMoveState(r.d, r.v), r.state);
    EXPECT_EQ(moveStateDirection(r.state), r.d);
    EXPECT_EQ(moveStateCase(r.state), r.v);
    // The commit-due value one higher decodes to the same move.
    EXPECT_EQ(moveStateDirection(r.state + 1), r.d);
    EXPECT_EQ(moveStateCase(r.state + 1), r.v);
  }
}

TEST(MoveRules, BlockedMovesFindNoCase) {
  struct Blocked {
    const char* why;
    int8_t p, n, b;
  };
  const Blocked rows[] = {
      {"wall ahead", 2, 1, 0},
      {"wall ahead, from a target", 7, 1, 4},
      {"crate against a wall", 2, 3, 1},
      {"crate against a crate", 2, 3, 3},
      {"crate against a crate on a target", 7, 3, 5},
      {"crate on a target against a wall", 2, 5, 1},
      {"crate on a target against a crate", 2, 5, 3},
      {"no player in the cell", 0, 0, 0},
      {"crate in the player's cell", 3, 0, 0},
      {"code 6 ahead", 2, 6, 0},
  };
  for (int d = 0; d < DirectionCount; ++d)
    for (const Blocked& r : rows) {
      SCOPED_TRACE(std::string(r.why) + ", direction " + std::to_string(d));
      Board board = boardWith(8, 6, d, {0, r.p, r.n, r.b});
      const Board before = board;
      int x = 8, y = 6;
      EXPECT_EQ(findMoveCase(board, x, y, d), NoMoveCase);
      EXPECT_FALSE(tryMove(board, x, y, d));
      EXPECT_EQ(x, 8);
      EXPECT_EQ(y, 6);
      EXPECT_EQ(board, before);
    }
}

TEST(MoveRules, MovesStayInsideThePlayingArea) {
  // The border ring holds 0, which would read as floor: only the bounds keep the player and the
  // crates inside columns 1..16 and rows 1..11.
  struct Edge {
    int d;
    int walkLimit; // the last player column (or row) from which a walk is allowed
    int pushLimit; // the same for a push
  };
  const Edge edges[] = {{DirectionRight, 15, 14}, {DirectionLeft, 2, 3}, {DirectionUp, 2, 3}, {DirectionDown, 10, 9}};
  for (const Edge& e : edges) {
    const bool horizontal = directionDx(e.d) != 0;
    const int extreme = horizontal ? (e.d == DirectionRight ? 16 : 1) : (e.d == DirectionDown ? 11 : 1);
    const int sign = horizontal ? directionDx(e.d) : directionDy(e.d);
    for (int standsOn : {2, 7}) {
      for (int pos = e.walkLimit - sign; pos != extreme + sign; pos += sign) {
        Board board{};
        const int x = horizontal ? pos : 8, y = horizontal ? 6 : pos;
        board[x][y] = static_cast<int8_t>(standsOn);
        const bool allowed = sign > 0 ? pos <= e.walkLimit : pos >= e.walkLimit;
        EXPECT_EQ(findMoveCase(board, x, y, e.d) != NoMoveCase, allowed)
            << "walk, direction " << e.d << " from " << pos << " on " << standsOn;
      }
      for (int pos = e.pushLimit - sign; pos != extreme; pos += sign) {
        Board board{};
        const int x = horizontal ? pos : 8, y = horizontal ? 6 : pos;
        board[x][y] = static_cast<int8_t>(standsOn);
        board[x + directionDx(e.d)][y + directionDy(e.d)] = CellCrate;
        const bool allowed = sign > 0 ? pos <= e.pushLimit : pos >= e.pushLimit;
        EXPECT_EQ(findMoveCase(board, x, y, e.d) != NoMoveCase, allowed)
            << "push, direction " << e.d << " from " << pos << " on " << standsOn;
      }
    }
  }
}

TEST(MoveRules, APushCanLandACrateOnTheOuterRing) {
  // Column 16, column 1, row 1 and row 11 are inside the playing area.
  struct Landing {
    int d, x, y;
  };
  const Landing rows[] = {{DirectionRight, 14, 6}, {DirectionLeft, 3, 6}, {DirectionUp, 8, 3}, {DirectionDown, 8, 9}};
  for (const Landing& r : rows) {
    Board board{};
    board[r.x][r.y] = CellPlayer;
    board[r.x + directionDx(r.d)][r.y + directionDy(r.d)] = CellCrate;
    int x = r.x, y = r.y;
    ASSERT_TRUE(tryMove(board, x, y, r.d)) << r.d;
    EXPECT_EQ(board[r.x + 2 * directionDx(r.d)][r.y + 2 * directionDy(r.d)], CellCrate);
    EXPECT_EQ(x, r.x + directionDx(r.d));
    EXPECT_EQ(y, r.y + directionDy(r.d));
  }
}

TEST(MoveRules, ASolutionReplaysByLetters) {
  // A corridor: player, crate, floor, target; two pushes to the right bring the crate home.
  Board board{};
  for (int x = 1; x <= 6; ++x) board[x][1] = board[x][3] = CellWall;
  board[1][2] = board[6][2] = CellWall;
  board[2][2] = CellPlayer;
  board[3][2] = CellCrate;
  board[5][2] = CellTarget;
  int x = 2, y = 2;
  for (char c : std::string("rR")) ASSERT_TRUE(tryMove(board, x, y, directionOfLetter(c)));
  EXPECT_EQ(board[5][2], CellCrateOnTarget);
  EXPECT_EQ(board[4][2], CellPlayer);
  EXPECT_EQ(board[2][2], CellEmpty);
  EXPECT_EQ(x, 4);
  EXPECT_FALSE(tryMove(board, x, y, directionOfLetter('r'))); // the crate is against the wall
  EXPECT_EQ(directionOfLetter('x'), -1);
  EXPECT_EQ(directionOfLetter('U'), DirectionUp);
  EXPECT_EQ(directionOfLetter('l'), DirectionLeft);
  EXPECT_EQ(directionOfLetter('D'), DirectionDown);
}

} // namespace
} // namespace zel
