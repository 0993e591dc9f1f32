#include "generator.h"

#include <algorithm>
#include <vector>

#include "solver.h"

namespace zel::levels {

namespace {

constexpr int Dx[4] = {1, -1, 0, 0};
constexpr int Dy[4] = {0, 0, -1, 1};

int idx(int x, int y) { return (y - 1) * Columns + (x - 1); }
bool inside(int x, int y) { return x >= 1 && x <= Columns && y >= 1 && y <= Rows; }

using Mask = std::array<bool, GridSize>;

int countTrue(const Mask& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }


std::optional<Mask> designRoom(std::mt19937_64& rng, int wanted) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Mask floor{};
  // Floor keeps one cell clear of the frame on every side so the walls fit inside it.
  int rects = pick(1, 5);
  int ax = pick(3, 10), ay = pick(3, 7); // anchor of the first rectangle
  for (int r = 0; r < rects && countTrue(floor) < wanted; ++r) {
    int w = pick(2, 7), h = pick(2, 5);
    int x0, y0;
    if (r == 0) {
      x0 = ax;
      y0 = ay;
    } else {
      // Grow from a random floor cell so the rectangles overlap or touch.
      std::vector<int> cells;
      for (int i = 0; i < GridSize; ++i)
        if (floor[i]) cells.push_back(i);
      int c = cells[pick(0, static_cast<int>(cells.size()) - 1)];
      x0 = c % Columns + 1 - pick(0, w - 1);
      y0 = c / Columns + 1 - pick(0, h - 1);
    }
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (x >= 2 && x <= 15 && y >= 2 && y <= 10) floor[idx(x, y)] = true;
  }
  // The top-right corner cell of the frame stays empty, so its neighbour is never floor.
  floor[idx(15, 2)] = false;
  int cells = countTrue(floor);
  if (cells < 10) return std::nullopt;
  // Pillars and short wall runs break the room into passages.
  int pillars = std::max(0, cells - wanted) + pick(0, cells / 6);
  for (int tries = 0; tries < pillars * 4 && pillars > 0; ++tries) {
    int i = pick(0, GridSize - 1);
    if (!floor[i]) continue;
    floor[i] = false;
    int remaining = countTrue(floor);
    if (connectedFloorCount(floor) != remaining) {
      floor[i] = true;
      continue;
    }
    --pillars;
  }
  int remaining = countTrue(floor);
  if (connectedFloorCount(floor) != remaining || remaining < 8) return std::nullopt;
  return floor;
}

} // namespace

std::optional<std::string> placePlayerOnTarget(LevelGrid& grid, bool wanted) {
  int px = 0, py = 0;
  for (int y = 1; y <= Rows; ++y)
    for (int x = 1; x <= Columns; ++x)
      if (isPlayer(at(grid, x, y))) px = x, py = y;
  if (!px) return std::nullopt;
  if ((at(grid, px, py) == CellPlayerOnTarget) == wanted) return std::string();
  // Walk the free floor around the player; crates block, as in play.
  std::vector<int> q{idx(px, py)};
  std::array<int, GridSize> cameBy{};
  Mask seen{};
  seen[q[0]] = true;
  for (size_t i = 0; i < q.size(); ++i) {
    int x = q[i] % Columns + 1, y = q[i] / Columns + 1;
    int8_t code = at(grid, x, y);
    bool onTarget = code == CellTarget || code == CellPlayerOnTarget;
    if (i > 0 && onTarget == wanted) {
      at(grid, px, py) = at(grid, px, py) == CellPlayerOnTarget ? CellTarget : CellEmpty;
      at(grid, x, y) = onTarget ? CellPlayerOnTarget : CellPlayer;
      // Back from the new cell to the old one: each step reversed, last step first.
      const char Back[4] = {'l', 'r', 'd', 'u'};
      std::string walk;
      for (int c = q[i]; c != idx(px, py);) {
        int d = cameBy[c];
        walk += Back[d];
        c = idx(c % Columns + 1 - Dx[d], c / Columns + 1 - Dy[d]);
      }
      return walk;
    }
    for (int d = 0; d < 4; ++d) {
      int nx = x + Dx[d], ny = y + Dy[d];
      if (!inside(nx, ny)) continue;
      int n = idx(nx, ny);
      int8_t c = at(grid, nx, ny);
      if (seen[n] || c == CellWall || isCrate(c)) continue;
      seen[n] = true;
      cameBy[n] = d;
      q.push_back(n);
    }
  }
  return std::nullopt;
}

std::optional<LevelGrid> designLevel(std::mt19937_64& rng, const DesignOptions& options) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto room = designRoom(rng, options.roomCells);
  if (!room) return std::nullopt;
  const Mask& floor = *room;
  std::vector<int> floorCells;
  for (int i = 0; i < GridSize; ++i)
    if (floor[i]) floorCells.push_back(i);
  int k = options.crates;
  if (static_cast<int>(floorCells.size()) < k * 2 + 4) return std::nullopt;

  // Targets: scattered, or a patch grown from one cell.
  Mask target{};
  if (options.clusterTargets) {
    std::vector<int> patch{floorCells[pick(0, static_cast<int>(floorCells.size()) - 1)]};
    target[patch[0]] = true;
    for (int guard = 0; static_cast<int>(patch.size()) < k && guard < 400; ++guard) {
      int c = patch[pick(0, static_cast<int>(patch.size()) - 1)];
      int d = pick(0, 3);
      int nx = c % Columns + 1 + Dx[d], ny = c / Columns + 1 + Dy[d];
      if (!inside(nx, ny) || !floor[idx(nx, ny)] || target[idx(nx, ny)]) continue;
      target[idx(nx, ny)] = true;
      patch.push_back(idx(nx, ny));
    }
    if (static_cast<int>(patch.size()) < k) return std::nullopt;
  } else {
    std::shuffle(floorCells.begin(), floorCells.end(), rng);
    for (int i = 0; i < k; ++i) target[floorCells[i]] = true;
  }
  // Backward play: pull crates at random from the solved position, from several player starts;
  // keep the end position that the solver's lower bound puts farthest from solved.
  auto reachable = [&](const Mask& crate, int from) {
    std::vector<int> q{from};
    Mask seen{};
    seen[from] = true;
    for (size_t i = 0; i < q.size(); ++i) {
      int x = q[i] % Columns + 1, y = q[i] / Columns + 1;
      for (int d = 0; d < 4; ++d) {
        int nx = x + Dx[d], ny = y + Dy[d];
        if (!inside(nx, ny)) continue;
        int n = idx(nx, ny);
        if (!floor[n] || crate[n] || seen[n]) continue;
        seen[n] = true;
        q.push_back(n);
      }
    }
    return q;
  };
  auto toGrid = [&](const Mask& crate, int player) {
    LevelGrid grid{};
    for (int y = 1; y <= Rows; ++y)
      for (int x = 1; x <= Columns; ++x) {
        int i = idx(x, y);
        if (floor[i]) {
          int8_t code = crate[i] ? (target[i] ? CellCrateOnTarget : CellCrate) : (target[i] ? CellTarget : CellEmpty);
          if (i == player) code = target[i] ? CellPlayerOnTarget : CellPlayer;
          at(grid, x, y) = code;
          continue;
        }
        bool nearFloor = false;
        for (int ny = y - 1; ny <= y + 1; ++ny)
          for (int nx = x - 1; nx <= x + 1; ++nx)
            if (inside(nx, ny) && floor[idx(nx, ny)]) nearFloor = true;
        at(grid, x, y) = nearFloor ? CellWall : CellEmpty;
      }
    return grid;
  };
  std::vector<int> freeCells;
  for (int i : floorCells)
    if (!target[i]) freeCells.push_back(i);
  if (freeCells.empty()) return std::nullopt;
  // Push distance of a lone crate from each cell to each target, to steer the pulls away from home.
  std::vector<int> targetCells;
  for (int i : floorCells)
    if (target[i]) targetCells.push_back(i);
  std::vector<std::array<int, GridSize>> home(targetCells.size());
  for (size_t t = 0; t < targetCells.size(); ++t) {
    home[t].fill(1 << 20);
    home[t][targetCells[t]] = 0;
    std::vector<int> q{targetCells[t]};
    for (size_t i = 0; i < q.size(); ++i) {
      int x = q[i] % Columns + 1, y = q[i] / Columns + 1;
      for (int d = 0; d < 4; ++d) {
        // A crate one step back, pushed by a player two steps back, lands here.
        int fx = x - Dx[d], fy = y - Dy[d], px2 = x - 2 * Dx[d], py2 = y - 2 * Dy[d];
        if (!inside(fx, fy) || !inside(px2, py2) || !floor[idx(fx, fy)] || !floor[idx(px2, py2)]) continue;
        if (home[t][idx(fx, fy)] <= home[t][q[i]] + 1) continue;
        home[t][idx(fx, fy)] = home[t][q[i]] + 1;
        q.push_back(idx(fx, fy));
      }
    }
  }
  std::optional<LevelGrid> best;
  int bestScore = -1;
  for (int walk = 0; walk < options.walks; ++walk) {
    Mask crate = target;
    std::array<int, GridSize> owner{}; // which target each crate came from
    owner.fill(-1);
    for (size_t t = 0; t < targetCells.size(); ++t) owner[targetCells[t]] = static_cast<int>(t);
    int player = freeCells[pick(0, static_cast<int>(freeCells.size()) - 1)];
    int lastCrate = -1, lastDir = -1;
    for (int step = 0; step < options.pulls; ++step) {
      std::vector<int> region = reachable(crate, player);
      struct Pull { int stand, crateCell, dir; };
      std::vector<Pull> pulls, outward;
      for (int q : region) {
        int x = q % Columns + 1, y = q / Columns + 1;
        for (int d = 0; d < 4; ++d) {
          // Crate on the far side of q (at q - step), the player steps back to q + step.
          int cx = x - Dx[d], cy = y - Dy[d], bx = x + Dx[d], by = y + Dy[d];
          if (!inside(cx, cy) || !inside(bx, by)) continue;
          if (!crate[idx(cx, cy)] || !floor[idx(bx, by)] || crate[idx(bx, by)]) continue;
          Pull p{q, idx(cx, cy), d};
          pulls.push_back(p);
          const auto& h = home[owner[p.crateCell]];
          if (h[p.stand] > h[p.crateCell]) outward.push_back(p);
        }
      }
      if (pulls.empty()) break;
      // Mostly pull crates away from their own targets, and go on in the same line.
      const auto& from = !outward.empty() && pick(0, 99) < options.outwardPercent ? outward : pulls;
      Pull chosen = from[pick(0, static_cast<int>(from.size()) - 1)];
      if (lastCrate >= 0 && pick(0, 99) < 50)
        for (const Pull& p : from)
          if (p.crateCell == lastCrate && p.dir == lastDir) chosen = p;
      crate[chosen.crateCell] = false;
      crate[chosen.stand] = true;
      owner[chosen.stand] = owner[chosen.crateCell];
      owner[chosen.crateCell] = -1;
      player = idx(chosen.stand % Columns + 1 + Dx[chosen.dir], chosen.stand / Columns + 1 + Dy[chosen.dir]);
      lastCrate = chosen.stand;
      lastDir = chosen.dir;
    }
    // The player may start anywhere in its region; pick a random cell of it.
    std::vector<int> region = reachable(crate, player);
    player = region[pick(0, static_cast<int>(region.size()) - 1)];
    LevelGrid grid = toGrid(crate, player);
    bool open = false;
    for (int8_t c : grid) open = open || c == CellTarget || c == CellPlayerOnTarget;
    if (!open) continue;
    int score = pushLowerBound(grid);
    if (score > bestScore) {
      bestScore = score;
      best = grid;
    }
  }
  if (!best || at(*best, 16, 1) != CellEmpty) return std::nullopt;
  return best;
}

} // namespace zel::levels
