/*
 * Copies, compares, clears and searches the playing area of a Board, columns 1..16 and rows 1..11;
 * none of these loops touches the border at column 0 or 17 or row 0 or 12.
 */
#include "game/playing_area.h"

namespace zel {

void copyPlayingArea(const Board& from, Board& to) {
  for (int x = 1; x <= PlayingColumns; ++x)
    for (int y = 1; y <= PlayingRows; ++y) to[x][y] = from[x][y];
}

// Returns false at the first differing cell; boards that differ only in the border count as equal.
bool samePlayingArea(const Board& a, const Board& b) {
  for (int x = 1; x <= PlayingColumns; ++x)
    for (int y = 1; y <= PlayingRows; ++y)
      if (a[x][y] != b[x][y]) return false;
  return true;
}

void clearPlayingArea(Board& board) {
  for (int x = 1; x <= PlayingColumns; ++x)
    for (int y = 1; y <= PlayingRows; ++y) board[x][y] = 0;
}

// When no cell holds a player code, playerX and playerY keep the values they already had.
void findPlayer(GameState& s) {
  for (int x = 1; x <= PlayingColumns; ++x)
    for (int y = 1; y <= PlayingRows; ++y)
      if (s.board[x][y] == CellPlayer || s.board[x][y] == CellPlayerOnTarget) {
        s.playerX = static_cast<uint8_t>(x);
        s.playerY = static_cast<uint8_t>(y);
      }
}

} // namespace zel
