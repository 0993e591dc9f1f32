/*
 * Checks a level grid against the properties the game relies on and reports each broken one as
 * readable text. One pass over the 1-based cells tallies players, crates, targets and open
 * targets, and flags bad codes and a non-wall, non-empty outer ring. A flood fill from the single
 * player then checks that walls enclose the player. The three small helpers scan the flat grid
 * directly.
 */
#include "properties.h"

#include <algorithm>

namespace zel::levels {

int crateCount(const LevelGrid& grid) {
  return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](int8_t c) { return isCrate(c); }));
}

bool hasCrateOnTarget(const LevelGrid& grid) { return std::find(grid.begin(), grid.end(), CellCrateOnTarget) != grid.end(); }

bool hasPlayerOnTarget(const LevelGrid& grid) { return std::find(grid.begin(), grid.end(), CellPlayerOnTarget) != grid.end(); }

std::vector<std::string> gridFaults(const LevelGrid& grid) {
  std::vector<std::string> faults;
  int players = 0, crates = 0, targets = 0, open = 0, px = 0, py = 0;
  for (int y = 1; y <= Rows; ++y)
    for (int x = 1; x <= Columns; ++x) {
      int8_t c = at(grid, x, y);
      // A cell with a bad code is still tallied by the checks below, so one cell can produce
      // several faults.
      if (c < 0 || c > 7 || c == 6) faults.push_back("code " + std::to_string(c) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
      if (isPlayer(c)) ++players, px = x, py = y;
      if (isCrate(c)) ++crates;
      if (isTarget(c)) ++targets;
      // Only targets left uncovered count as open; a crate standing on its target does not.
      if (c == CellTarget || c == CellPlayerOnTarget) ++open;
      bool ring = x == 1 || x == Columns || y == 1 || y == Rows;
      if (ring && c != CellEmpty && c != CellWall)
        faults.push_back("the outer ring holds code " + std::to_string(c) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
  if (players != 1) faults.push_back(std::to_string(players) + " players");
  if (crates != targets) faults.push_back(std::to_string(crates) + " crates but " + std::to_string(targets) + " targets");
  if (crates < 2 || crates > 12) faults.push_back(std::to_string(crates) + " crates, outside 2 to 12");
  if (open == 0) faults.push_back("no open target: the level starts solved");
  if (at(grid, Columns, 1) != CellEmpty) faults.push_back("the top-right cell (16, 1) is not empty");
  // The flood runs only with exactly one player, because px and py hold the last player found.
  if (players == 1) {
    // Everything the player can reach through non-wall cells must stay off the outer ring.
    std::vector<bool> seen(GridSize, false);
    std::vector<std::pair<int, int>> q{{px, py}};
    // Row-major index from 1-based coordinates: (1, 1) maps to 0 and (Columns, 1) to Columns - 1.
    seen[(py - 1) * Columns + px - 1] = true;
    bool leaks = false;
    // The queue grows while it is read, so indexing through it gives breadth-first order; crates
    // do not block the flood, only walls do.
    for (size_t i = 0; i < q.size(); ++i) {
      auto [x, y] = q[i];
      if (x == 1 || x == Columns || y == 1 || y == Rows) leaks = true;
      const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
      for (int d = 0; d < 4; ++d) {
        int nx = x + dx[d], ny = y + dy[d];
        if (nx < 1 || nx > Columns || ny < 1 || ny > Rows) continue;
        int n = (ny - 1) * Columns + nx - 1;
        if (seen[n] || at(grid, nx, ny) == CellWall) continue;
        seen[n] = true;
        q.push_back({nx, ny});
      }
    }
    if (leaks) faults.push_back("the player's reachable area touches the outer ring");
  }
  return faults;
}

} // namespace zel::levels
