/*
 * Copies the grid onto a game board, then plays each letter through the game's move rules,
 * stopping at the first move that is impossible, whose letter case disagrees with whether it
 * pushes, or that the board refuses; the board counts as solved only when no target is left
 * without a crate.
 */
#include "replay.h"

#include "game/move_rules.h"

namespace zel::levels {

Replay replay(const LevelGrid& grid, const std::string& solution) {
  Replay r;
  zel::Board board{};
  int px = 0, py = 0;
  for (int y = 1; y <= Rows; ++y)
    for (int x = 1; x <= Columns; ++x) {
      board[x][y] = at(grid, x, y);
      if (isPlayer(at(grid, x, y))) px = x, py = y;
    }
  for (size_t i = 0; i < solution.size(); ++i) {
    char letter = solution[i];
    int d = zel::directionOfLetter(letter);
    int v = d < 0 ? zel::NoMoveCase : zel::findMoveCase(board, px, py, d);
    if (v == zel::NoMoveCase) {
      r.fault = "move " + std::to_string(i + 1) + " '" + letter + "' is not possible";
      return r;
    }
    // Upper case marks a push; the case check comes before tryMove, so a mislabelled move is
    // reported without being played.
    bool capital = letter >= 'A' && letter <= 'Z';
    if (capital != zel::isPushCase(v)) {
      r.fault = "move " + std::to_string(i + 1) + " '" + letter + (capital ? "' pushes nothing" : "' pushes a crate");
      return r;
    }
    if (!zel::tryMove(board, px, py, d)) {
      r.fault = "move " + std::to_string(i + 1) + " refused";
      return r;
    }
    ++r.moves;
    if (capital) ++r.pushes;
  }
  for (int y = 1; y <= Rows; ++y)
    for (int x = 1; x <= Columns; ++x)
      if (board[x][y] == zel::CellTarget || board[x][y] == zel::CellPlayerOnTarget) {
        r.fault = "the board is not solved at the end";
        return r;
      }
  r.ok = true;
  return r;
}

} // namespace zel::levels
