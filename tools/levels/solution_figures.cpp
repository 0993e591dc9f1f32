/*
 * Replays a solution on the plain grid without the game's move code, giving each crate an identity
 * that follows it from cell to cell, so that pushes, changes of crate, walking stretches and
 * crates moved can be counted. An unknown letter, a step off the grid or into a wall, a wrong
 * letter case or a blocked push returns the figures gathered so far with solves still false.
 */
#include "solution_figures.h"

#include <array>
#include <cctype>

namespace zel::levels {

SolutionFigures measureSolution(const LevelGrid& grid, const std::string& solution) {
  SolutionFigures f;
  // Each crate keeps an identity as it moves, so that a crate which never moves is seen.
  std::array<int, GridSize> crateId;
  crateId.fill(-1);
  int crates = 0, player = -1;
  for (int i = 0; i < GridSize; ++i) {
    if (isCrate(grid[i])) crateId[i] = crates++;
    if (isPlayer(grid[i])) player = i;
  }
  if (player < 0) return f;
  std::array<bool, GridSize> moved{};
  int lastCrate = -1, walk = 0;
  for (char letter : solution) {
    int dx = 0, dy = 0;
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'l': dx = -1; break;
    case 'r': dx = 1; break;
    case 'u': dy = -1; break;
    case 'd': dy = 1; break;
    default: return f;
    }
    // Cells are indexed row by row with no border, so x is player % Columns and y is player /
    // Columns.
    int x = player % Columns + dx, y = player / Columns + dy;
    if (x < 0 || x >= Columns || y < 0 || y >= Rows) return f;
    int next = y * Columns + x;
    if (grid[next] == CellWall) return f;
    bool push = crateId[next] >= 0;
    if (push != static_cast<bool>(std::isupper(static_cast<unsigned char>(letter)))) return f;
    if (push) {
      int bx = x + dx, by = y + dy;
      if (bx < 0 || bx >= Columns || by < 0 || by >= Rows) return f;
      int beyond = by * Columns + bx;
      if (grid[beyond] == CellWall || crateId[beyond] >= 0) return f;
      int id = crateId[next];
      // The first push only sets lastCrate; pushes of crates 0, 0, 1, 0 give two changes.
      if (lastCrate >= 0 && id != lastCrate) ++f.boxChanges;
      lastCrate = id;
      moved[id] = true;
      crateId[beyond] = id;
      crateId[next] = -1;
      ++f.pushes;
      walk = 0;
    } else if (++walk > f.longestWalk) {
      f.longestWalk = walk;
    }
    player = next;
    ++f.moves;
  }
  // Every move may be legal and the solution still fails here when a crate ends off a target.
  for (int i = 0; i < GridSize; ++i)
    if (crateId[i] >= 0 && !isTarget(grid[i])) return f;
  for (int i = 0; i < crates; ++i) f.cratesMoved += moved[i];
  f.solves = true;
  return f;
}

} // namespace zel::levels
