/*
 * Copies, compares and clears only the playing area, columns 1 to 16 and rows 1 to 11, leaving
 * every cell outside it untouched.
 */
#include "game/game_state.h"

namespace zel {

void copyPlayingArea(const Board& from, Board& to) {
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 11; ++y) to[x][y] = from[x][y];
}

bool samePlayingArea(const Board& a, const Board& b) {
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 11; ++y)
      if (a[x][y] != b[x][y]) return false;
  return true;
}

void clearPlayingArea(Board& board) {
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 11; ++y) board[x][y] = 0;
}

} // namespace zel
