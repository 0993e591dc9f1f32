#include "puzzle_generator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "properties.h"
#include "solution_figures.h"

namespace zel::levels {

namespace {

using Bits = unsigned __int128; // one bit per floor cell; a block holds at most 14 by 9 cells
constexpr int Dx[4] = {1, -1, 0, 0};
constexpr int Dy[4] = {0, 0, -1, 1};
constexpr int Opposite[4] = {1, 0, 3, 2};
constexpr char WalkLetter[4] = {'r', 'l', 'u', 'd'};
constexpr char PushLetter[4] = {'R', 'L', 'U', 'D'};

int cellIndex(int x, int y) { return (y - 1) * Columns + (x - 1); }
Bits bit(int i) { return Bits(1) << i; }

// Floor cells numbered densely, with their neighbours, so that a position fits in 128 bits.
struct Room {
  std::vector<int> cell;               // grid index of each floor cell
  std::vector<std::array<int, 4>> nb;  // neighbouring floor cell, or -1
  int size() const { return static_cast<int>(cell.size()); }
};

Room roomOf(const std::array<bool, GridSize>& floor) {
  Room r;
  std::array<int, GridSize> number;
  number.fill(-1);
  for (int i = 0; i < GridSize; ++i)
    if (floor[i]) {
      number[i] = r.size();
      r.cell.push_back(i);
    }
  for (int c : r.cell) {
    std::array<int, 4> n{-1, -1, -1, -1};
    int x = c % Columns + 1, y = c / Columns + 1;
    for (int d = 0; d < 4; ++d) {
      int nx = x + Dx[d], ny = y + Dy[d];
      if (nx >= 1 && nx <= Columns && ny >= 1 && ny <= Rows) n[d] = number[cellIndex(nx, ny)];
    }
    r.nb.push_back(n);
  }
  return r;
}

// Carves corridors and small chambers out of a solid block, so that walls stay many and the
// room stays compact.
std::optional<std::array<bool, GridSize>> carveRoom(std::mt19937_64& rng, const PuzzleOptions& o) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int w = std::clamp(o.blockWidth, 3, 14), h = std::clamp(o.blockHeight, 3, 9);
  int x0 = pick(2, 15 - w + 1), y0 = pick(2, 10 - h + 1);
  auto inBlock = [&](int x, int y) { return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h && !(x == 15 && y == 2); };
  std::array<bool, GridSize> floor{};
  std::vector<int> cells;
  auto carve = [&](int x, int y) {
    if (!inBlock(x, y) || floor[cellIndex(x, y)]) return;
    floor[cellIndex(x, y)] = true;
    cells.push_back(cellIndex(x, y));
  };
  carve(pick(x0, x0 + w - 1), pick(y0, y0 + h - 1));
  if (cells.empty()) return std::nullopt;
  int wanted = std::max(o.crates * 2 + 6, w * h * o.floorPercent / 100);
  for (int guard = 0; static_cast<int>(cells.size()) < wanted && guard < 2000; ++guard) {
    int c = cells[pick(0, static_cast<int>(cells.size()) - 1)];
    int x = c % Columns + 1, y = c / Columns + 1;
    if (pick(0, 99) >= o.chamberPercent) {
      int d = pick(0, 3), length = pick(1, 4);
      for (int k = 1; k <= length; ++k) carve(x + Dx[d] * k, y + Dy[d] * k);
    } else {
      int ox = x - pick(0, 1), oy = y - pick(0, 1);
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) carve(ox + dx, oy + dy);
    }
  }
  if (static_cast<int>(cells.size()) < wanted) return std::nullopt;
  return floor;
}

struct Node {
  Bits crates;
  int32_t parent;
  uint16_t depth;
  uint8_t region; // smallest floor cell of the player's region
  uint8_t at;     // floor cell the last pull brought its crate to
  uint8_t dir;    // direction of that pull
  uint8_t changes; // turns to another crate along the path from solved
};

class BackwardSearch {
public:
  explicit BackwardSearch(const Room& room) : room_(room), n_(room.size()) {}

  // Breadth first from every region of the solved position; a state's depth is then its exact
  // push distance to solved, also when the budget ends the search within a layer.
  void run(Bits targets, uint64_t budget) {
    nodes_.clear();
    table_.assign(tableSizeFor(budget), -1);
    Bits covered = targets;
    for (int c = 0; c < n_; ++c) {
      if (covered & bit(c)) continue;
      int region;
      Bits reach = flood(targets, c, region);
      covered |= reach;
      insert(Node{targets, -1, 0, static_cast<uint8_t>(region), 0, 0, 0}, 0);
    }
    exhaustive_ = true;
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_.size() >= budget) {
        exhaustive_ = false;
        break;
      }
      Node node = nodes_[i];
      int ignored;
      Bits reach = flood(node.crates, node.region, ignored);
      for (int c = 0; c < n_; ++c) {
        if (!(node.crates & bit(c))) continue;
        for (int d = 0; d < 4; ++d) {
          int stand = room_.nb[c][d];
          if (stand < 0 || !(reach & bit(stand))) continue;
          int back = room_.nb[stand][d];
          if (back < 0 || (node.crates & bit(back))) continue;
          Bits next = (node.crates & ~bit(c)) | bit(stand);
          int region;
          flood(next, back, region);
          int changes = node.changes + (node.parent >= 0 && c != node.at);
          insert(Node{next, static_cast<int32_t>(i), static_cast<uint16_t>(node.depth + 1), static_cast<uint8_t>(region),
                      static_cast<uint8_t>(stand), static_cast<uint8_t>(d), static_cast<uint8_t>(std::min(changes, 255))},
                 i);
        }
      }
    }
  }

  Bits flood(Bits crates, int from, int& smallest) const {
    Bits seen = bit(from);
    int queue[128];
    int head = 0, tail = 0;
    queue[tail++] = from;
    smallest = from;
    while (head < tail) {
      int c = queue[head++];
      for (int d = 0; d < 4; ++d) {
        int n = room_.nb[c][d];
        if (n < 0 || (seen & bit(n)) || (crates & bit(n))) continue;
        seen |= bit(n);
        smallest = std::min(smallest, n);
        queue[tail++] = n;
      }
    }
    return seen;
  }

  const std::vector<Node>& nodes() const { return nodes_; }
  bool exhaustive() const { return exhaustive_; }

private:
  static size_t tableSizeFor(uint64_t budget) {
    size_t size = 1 << 12;
    while (size < budget * 2 + 64) size <<= 1;
    return size;
  }
  static uint64_t hashOf(Bits crates, int region) {
    uint64_t lo = static_cast<uint64_t>(crates), hi = static_cast<uint64_t>(crates >> 64);
    uint64_t h = lo * 0x9E3779B97F4A7C15ull ^ (hi + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full ^ static_cast<uint64_t>(region) * 0x165667B19E3779F9ull;
    return h ^ (h >> 29);
  }
  // A state met again in the layer still being filled keeps the path with more turns between
  // crates: both are optimal, and the livelier one makes the better shipped solution.
  void insert(const Node& node, size_t expanding) {
    size_t mask = table_.size() - 1;
    size_t slot = hashOf(node.crates, node.region) & mask;
    while (table_[slot] >= 0) {
      Node& old = nodes_[table_[slot]];
      if (old.crates == node.crates && old.region == node.region) {
        if (static_cast<size_t>(table_[slot]) > expanding && old.depth == node.depth && node.changes > old.changes) old = node;
        return;
      }
      slot = (slot + 1) & mask;
    }
    if (nodes_.size() * 2 + 2 > table_.size()) return; // full: the budget check ends the search
    table_[slot] = static_cast<int32_t>(nodes_.size());
    nodes_.push_back(node);
  }

  const Room& room_;
  int n_;
  std::vector<Node> nodes_;
  std::vector<int32_t> table_;
  bool exhaustive_ = false;
};

struct Push {
  int from, dir; // floor cell of the crate before the push, direction of the push
};

// The pushes from a backward state to solved: its pulls, last first, each reversed.
std::vector<Push> pushesOf(const std::vector<Node>& nodes, int index) {
  std::vector<Push> out;
  for (int i = index; nodes[i].parent >= 0; i = nodes[i].parent) out.push_back({nodes[i].at, Opposite[nodes[i].dir]});
  return out;
}

struct Interplay {
  int boxChanges = 0;
  bool allMove = true;
};

Interplay interplayOf(Bits start, const std::vector<Push>& pushes, const Room& room) {
  std::vector<int> id(room.size(), -1);
  int count = 0;
  for (int c = 0; c < room.size(); ++c)
    if (start & bit(c)) id[c] = count++;
  std::vector<bool> moved(count, false);
  Interplay r;
  int last = -1;
  for (const Push& p : pushes) {
    int crate = id[p.from];
    if (last >= 0 && crate != last) ++r.boxChanges;
    last = crate;
    moved[crate] = true;
    id[room.nb[p.from][p.dir]] = crate;
    id[p.from] = -1;
  }
  for (bool m : moved) r.allMove = r.allMove && m;
  return r;
}

// The walks and pushes from the player's cell; empty when a walk cannot be found.
std::string spell(const Room& room, Bits crates, int player, const std::vector<Push>& pushes, std::vector<bool>& used) {
  std::string out;
  used.assign(room.size(), false);
  used[player] = true;
  for (int c = 0; c < room.size(); ++c)
    if (crates & bit(c)) used[c] = true;
  for (const Push& p : pushes) {
    int stand = room.nb[p.from][Opposite[p.dir]];
    std::vector<int> cameFrom(room.size(), -1), queue{player};
    cameFrom[player] = player;
    for (size_t i = 0; i < queue.size() && cameFrom[stand] < 0; ++i)
      for (int d = 0; d < 4; ++d) {
        int n = room.nb[queue[i]][d];
        if (n < 0 || cameFrom[n] >= 0 || (crates & bit(n))) continue;
        cameFrom[n] = queue[i];
        queue.push_back(n);
      }
    if (cameFrom[stand] < 0) return std::string();
    std::string walk;
    for (int c = stand; c != player; c = cameFrom[c]) {
      used[c] = true;
      for (int d = 0; d < 4; ++d)
        if (room.nb[cameFrom[c]][d] == c) walk += WalkLetter[d];
    }
    std::reverse(walk.begin(), walk.end());
    out += walk;
    out += PushLetter[p.dir];
    int to = room.nb[p.from][p.dir];
    crates = (crates & ~bit(p.from)) | bit(to);
    used[to] = true;
    player = p.from;
  }
  return out;
}

LevelGrid gridOf(const Room& room, const std::vector<bool>& keep, Bits crates, Bits targets, int player) {
  std::array<bool, GridSize> floor{};
  for (int c = 0; c < room.size(); ++c) floor[room.cell[c]] = keep[c];
  LevelGrid grid{};
  for (int y = 1; y <= Rows; ++y)
    for (int x = 1; x <= Columns; ++x) {
      bool nearFloor = false;
      for (int ny = std::max(1, y - 1); ny <= std::min(Rows, y + 1); ++ny)
        for (int nx = std::max(1, x - 1); nx <= std::min(Columns, x + 1); ++nx) nearFloor = nearFloor || floor[cellIndex(nx, ny)];
      at(grid, x, y) = nearFloor ? CellWall : CellEmpty;
    }
  for (int c = 0; c < room.size(); ++c) {
    if (!keep[c]) continue;
    bool crate = crates & bit(c), target = targets & bit(c);
    int8_t code = crate ? (target ? CellCrateOnTarget : CellCrate) : (target ? CellTarget : CellEmpty);
    if (c == player) code = target ? CellPlayerOnTarget : CellPlayer;
    grid[room.cell[c]] = code;
  }
  return grid;
}

// Pushes a lone crate needs from each cell to its nearest target.
std::vector<int> homeDistances(const Room& room, Bits targets) {
  std::vector<int> home(room.size(), 1 << 20);
  std::vector<int> queue;
  for (int c = 0; c < room.size(); ++c)
    if (targets & bit(c)) home[c] = 0, queue.push_back(c);
  for (size_t i = 0; i < queue.size(); ++i)
    for (int d = 0; d < 4; ++d) {
      int from = room.nb[queue[i]][d];
      int behind = from < 0 ? -1 : room.nb[from][d];
      if (behind < 0 || home[from] <= home[queue[i]] + 1) continue;
      home[from] = home[queue[i]] + 1;
      queue.push_back(from);
    }
  return home;
}

// Cells from which a crate can be pulled at all; a target in a corner only ever holds a crate
// that never moves.
std::vector<int> pullableCells(const Room& room) {
  std::vector<int> cells;
  for (int c = 0; c < room.size(); ++c)
    for (int d = 0; d < 4; ++d)
      if (room.nb[c][d] >= 0 && room.nb[room.nb[c][d]][d] >= 0) {
        cells.push_back(c);
        break;
      }
  return cells;
}

// Up to `wanted` starts near the far end of a finished search, each spelled out as a level.
std::vector<PuzzleDesign> startsOf(std::mt19937_64& rng, const PuzzleOptions& o, const Room& room, Bits targets,
                                   const BackwardSearch& search, int wanted) {
  std::vector<PuzzleDesign> designs;
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto& nodes = search.nodes();
  int deepest = nodes.back().depth;
  if (deepest < 1) return designs;

  std::vector<int> home = homeDistances(room, targets);

  // Among the states nearest the far end, the one with the most interplay: the crates change
  // turns often and stand far from home.
  int slack = std::max(1, deepest / 10);
  std::vector<int> near;
  for (int i = static_cast<int>(nodes.size()) - 1; i >= 0 && nodes[i].depth >= deepest - slack; --i) near.push_back(i);
  std::shuffle(near.begin(), near.end(), rng);
  if (near.size() > 4000) near.resize(4000);
  struct Scored {
    long long score;
    int index;
  };
  std::vector<Scored> scored;
  for (int i : near) {
    const Node& node = nodes[i];
    bool onTarget = (node.crates & targets) != 0;
    if (o.crateOnTarget >= 0 && onTarget != (o.crateOnTarget == 1)) continue;
    if ((node.crates & targets) == node.crates) continue;
    Interplay play = interplayOf(node.crates, pushesOf(nodes, i), room);
    if (!play.allMove) continue;
    long long distance = 0;
    for (int c = 0; c < room.size(); ++c)
      if (node.crates & bit(c)) distance += home[c];
    scored.push_back({static_cast<long long>(node.depth) * 1000 + (play.boxChanges + 1) * (distance + 1), i});
  }
  std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
  for (size_t k = 0; k < scored.size() && k < 40; ++k) {
    const Node& node = nodes[scored[k].index];
    std::vector<Push> pushes = pushesOf(nodes, scored[k].index);
    int ignored;
    Bits region = search.flood(node.crates, node.region, ignored);
    std::vector<int> cells;
    for (int c = 0; c < room.size(); ++c)
      if (region & bit(c)) cells.push_back(c);
    int player = cells[pick(0, static_cast<int>(cells.size()) - 1)];
    std::vector<bool> used;
    std::string solution = spell(room, node.crates, player, pushes, used);
    if (solution.empty()) continue;
    // Floor that the solution never touches goes back to wall: it only widens the room. Taking
    // floor away never makes a shorter solution possible, so the push count stays optimal.
    LevelGrid grid = gridOf(room, used, node.crates, targets, player);
    if (at(grid, Columns, 1) != CellEmpty || !gridFaults(grid).empty()) continue;
    SolutionFigures figures = measureSolution(grid, solution);
    if (!figures.solves || figures.longestWalk > o.maxWalk || figures.cratesMoved != o.crates) continue;
    PuzzleDesign design;
    design.grid = grid;
    design.solution = solution;
    design.pushes = figures.pushes;
    design.boxChanges = figures.boxChanges;
    design.states = nodes.size();
    design.exhaustive = search.exhaustive();
    design.proven = true;
    designs.push_back(design);
    if (static_cast<int>(designs.size()) >= wanted) break;
  }
  return designs;
}

} // namespace

std::vector<PuzzleDesign> designPuzzles(std::mt19937_64& rng, const PuzzleOptions& o, int wanted) {
  auto floor = carveRoom(rng, o);
  if (!floor) return {};
  Room room = roomOf(*floor);
  if (room.size() > 128 || room.size() < o.crates * 2 + 4) return {};
  std::vector<int> candidates = pullableCells(room);
  if (static_cast<int>(candidates.size()) < o.crates) return {};
  std::shuffle(candidates.begin(), candidates.end(), rng);
  Bits targets = 0;
  for (int i = 0; i < o.crates; ++i) targets |= bit(candidates[i]);
  BackwardSearch search(room);
  search.run(targets, o.stateBudget);
  return startsOf(rng, o, room, targets, search, wanted);
}

std::vector<PuzzleDesign> evolvePuzzles(std::mt19937_64& rng, const PuzzleOptions& o, int steps, int wanted) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto start = carveRoom(rng, o);
  if (!start) return {};
  // The block the room was carved from bounds every change.
  int x0 = 16, y0 = 11, x1 = 0, y1 = 0;
  for (int i = 0; i < GridSize; ++i)
    if ((*start)[i]) {
      int x = i % Columns + 1, y = i / Columns + 1;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  x0 = std::max(2, std::min(x0, x1 - o.blockWidth + 1)), y0 = std::max(2, std::min(y0, y1 - o.blockHeight + 1));
  x1 = std::min(15, x0 + o.blockWidth - 1), y1 = std::min(10, y0 + o.blockHeight - 1);
  std::vector<int> block;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!(x == Columns - 1 && y == 2)) block.push_back(cellIndex(x, y));

  struct Candidate {
    std::array<bool, GridSize> floor{};
    std::vector<int> targets; // grid cells
    long score = -1;
  };
  // The room of a candidate with its targets numbered; false when a target cannot hold a crate
  // that moves.
  auto prepare = [&](const Candidate& c, Room& room, Bits& targets) {
    room = roomOf(c.floor);
    if (room.size() > 128 || room.size() < o.crates * 2 + 4) return false;
    std::vector<int> pullable = pullableCells(room);
    targets = 0;
    for (int t : c.targets) {
      int n = static_cast<int>(std::lower_bound(room.cell.begin(), room.cell.end(), t) - room.cell.begin());
      if (n >= room.size() || room.cell[n] != t || !std::binary_search(pullable.begin(), pullable.end(), n)) return false;
      targets |= bit(n);
    }
    return true;
  };
  // A room's worth: how far its farthest start lies from solved, and how often the way there
  // turns to another crate.
  auto score = [&](Candidate& c) {
    Room room;
    Bits targets = 0;
    c.score = -1;
    if (!prepare(c, room, targets)) return;
    BackwardSearch search(room);
    search.run(targets, o.stateBudget);
    const auto& nodes = search.nodes();
    int deepest = nodes.back().depth, changes = 0;
    for (auto it = nodes.rbegin(); it != nodes.rend() && it->depth == deepest; ++it) changes = std::max<int>(changes, it->changes);
    c.score = 2L * deepest + std::min(changes, 40);
  };

  Candidate now;
  now.floor = *start;
  {
    Room room = roomOf(now.floor);
    std::vector<int> pullable = pullableCells(room);
    if (static_cast<int>(pullable.size()) < o.crates) return {};
    std::shuffle(pullable.begin(), pullable.end(), rng);
    for (int i = 0; i < o.crates; ++i) now.targets.push_back(room.cell[pullable[i]]);
  }
  score(now);
  Candidate best = now;
  int floorLimit = std::max(o.crates * 2 + 8, static_cast<int>(block.size()) * o.floorPercent / 100 + 6);
  // A room that still improves gets more changes: the search stops `steps` changes after its last
  // gain (at most ten times `steps` in all).
  for (int step = 0, lastGain = 0; step - lastGain < steps && step < steps * 10; ++step) {
    Candidate next = now;
    int kind = pick(0, 99);
    int changes = kind < 60 ? 1 : kind < 80 ? 2 : 0;
    for (int k = 0; k < changes; ++k) {
      int cell = block[pick(0, static_cast<int>(block.size()) - 1)];
      next.floor[cell] = !next.floor[cell];
    }
    if (changes == 0 || pick(0, 3) == 0) {
      std::vector<int> floorCells;
      for (int c : block)
        if (next.floor[c] && std::find(next.targets.begin(), next.targets.end(), c) == next.targets.end()) floorCells.push_back(c);
      if (!floorCells.empty()) next.targets[pick(0, o.crates - 1)] = floorCells[pick(0, static_cast<int>(floorCells.size()) - 1)];
    }
    bool targetsOnFloor = true;
    for (int t : next.targets) targetsOnFloor = targetsOnFloor && next.floor[t];
    int floorCount = 0;
    for (int c : block) floorCount += next.floor[c];
    int allFloor = static_cast<int>(std::count(next.floor.begin(), next.floor.end(), true));
    if (!targetsOnFloor || floorCount > floorLimit || connectedFloorCount(next.floor) != allFloor) continue;
    score(next);
    // Now and then a slightly worse room is kept too, so that the search can leave a local peak.
    if (next.score >= now.score || (next.score >= now.score - 2 && pick(0, 99) < 3)) now = next;
    if (now.score > best.score) best = now, lastGain = step;
  }
  if (best.score < 0) return {};
  Room room;
  Bits targets = 0;
  prepare(best, room, targets);
  BackwardSearch search(room);
  search.run(targets, o.stateBudget);
  return startsOf(rng, o, room, targets, search, wanted);
}

std::optional<PuzzleDesign> designPuzzle(std::mt19937_64& rng, const PuzzleOptions& options) {
  auto designs = designPuzzles(rng, options, 1);
  if (designs.empty()) return std::nullopt;
  return designs.front();
}

} // namespace zel::levels
