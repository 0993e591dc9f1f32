#include "game/move_rules.h"

namespace zel {

// P becomes 0 where the player stood on floor and 4 where it stood on a target; N becomes 2 on
// floor (or a crate on floor) and 7 on a target (or a crate on a target); B becomes 3 or 5.
const MoveCase MoveCases[MoveCaseCount] = {
    // needs P, N, B          writes P, N, B
    {CellPlayer, CellEmpty, -1, CellEmpty, CellPlayer, -1},                                   // 0 walk onto floor
    {CellPlayerOnTarget, CellEmpty, -1, CellTarget, CellPlayer, -1},                          // 1 ... from a target
    {CellPlayer, CellTarget, -1, CellEmpty, CellPlayerOnTarget, -1},                          // 2 walk onto a target
    {CellPlayerOnTarget, CellTarget, -1, CellTarget, CellPlayerOnTarget, -1},                 // 3 ... from a target
    {CellPlayer, CellCrate, CellEmpty, CellEmpty, CellPlayer, CellCrate},                     // 4 push onto floor
    {CellPlayerOnTarget, CellCrate, CellEmpty, CellTarget, CellPlayer, CellCrate},            // 5 ... from a target
    {CellPlayer, CellCrate, CellTarget, CellEmpty, CellPlayer, CellCrateOnTarget},            // 6 push onto a target
    {CellPlayerOnTarget, CellCrate, CellTarget, CellTarget, CellPlayer, CellCrateOnTarget},   // 7 ... from a target
    {CellPlayer, CellCrateOnTarget, CellEmpty, CellEmpty, CellPlayerOnTarget, CellCrate},     // 8 push off a target
    {CellPlayerOnTarget, CellCrateOnTarget, CellEmpty, CellTarget, CellPlayerOnTarget, CellCrate}, // 9
    {CellPlayer, CellCrateOnTarget, CellTarget, CellEmpty, CellPlayerOnTarget, CellCrateOnTarget}, // 10 target to target
    {CellPlayerOnTarget, CellCrateOnTarget, CellTarget, CellTarget, CellPlayerOnTarget, CellCrateOnTarget}, // 11
};

namespace {

bool insidePlayingArea(int x, int y) { return x >= 1 && x <= PlayingColumns && y >= 1 && y <= PlayingRows; }

} // namespace

int findMoveCase(const Board& board, int playerX, int playerY, int direction) {
  if (direction < 0 || direction >= DirectionCount || !insidePlayingArea(playerX, playerY)) return NoMoveCase;
  const int dx = directionDx(direction), dy = directionDy(direction);
  const int nextX = playerX + dx, nextY = playerY + dy;
  if (!insidePlayingArea(nextX, nextY)) return NoMoveCase;
  const int8_t p = board[playerX][playerY];
  const int8_t n = board[nextX][nextY];
  const bool push = n == CellCrate || n == CellCrateOnTarget;
  int8_t b = -1;
  if (push) {
    const int beyondX = nextX + dx, beyondY = nextY + dy;
    if (!insidePlayingArea(beyondX, beyondY)) return NoMoveCase;
    b = board[beyondX][beyondY];
  }
  for (int v = 0; v < MoveCaseCount; ++v) {
    const MoveCase& c = MoveCases[v];
    if (c.needsPlayer == p && c.needsNext == n && (!isPushCase(v) || c.needsBeyond == b)) return v;
  }
  return NoMoveCase;
}

void applyMoveCase(Board& board, int playerX, int playerY, int direction, int moveCase) {
  if (moveCase < 0 || moveCase >= MoveCaseCount) return;
  const MoveCase& c = MoveCases[moveCase];
  const int dx = directionDx(direction), dy = directionDy(direction);
  board[playerX][playerY] = c.writesPlayer;
  board[playerX + dx][playerY + dy] = c.writesNext;
  if (isPushCase(moveCase)) board[playerX + 2 * dx][playerY + 2 * dy] = c.writesBeyond;
}

bool tryMove(Board& board, int& playerX, int& playerY, int direction) {
  const int v = findMoveCase(board, playerX, playerY, direction);
  if (v == NoMoveCase) return false;
  applyMoveCase(board, playerX, playerY, direction, v);
  playerX += directionDx(direction);
  playerY += directionDy(direction);
  return true;
}

int directionOfLetter(char letter) {
  switch (letter) {
  case 'r': case 'R': return DirectionRight;
  case 'l': case 'L': return DirectionLeft;
  case 'u': case 'U': return DirectionUp;
  case 'd': case 'D': return DirectionDown;
  default: return -1;
  }
}

} // namespace zel
