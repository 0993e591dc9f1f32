#include "solver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <random>
#include <vector>

namespace zel::levels {

namespace {

// The search works on the grid with a one-cell wall border, so that neighbours never leave it.
constexpr int W = Columns + 2;
constexpr int H = Rows + 2;
constexpr int Cells = W * H;
constexpr int Step[4] = {1, -1, -W, W}; // right, left, up, down
constexpr char WalkLetter[4] = {'r', 'l', 'u', 'd'};
constexpr char PushLetter[4] = {'R', 'L', 'U', 'D'};
constexpr uint8_t NoCell = 0xFF;
constexpr int Infinite = 1 << 20;

int cellOf(int x, int y) { return y * W + x; }

struct Key {
  uint64_t a = ~0ull, b = ~0ull; // up to 15 sorted crate cells, then the player's region cell
  bool operator==(const Key& o) const { return a == o.a && b == o.b; }
};

struct Node {
  Key key;
  uint64_t hash;
  int32_t parent;
  uint16_t g;
  uint8_t from; // cell of the pushed crate before the push
  uint8_t dir;
  bool superseded; // a cheaper path to the same state came later
};

struct Level {
  bool wall[Cells]{};
  bool target[Cells]{};
  bool dead[Cells]{};
  std::vector<int> targets;
  std::vector<int> crates;
  int player = -1;
  std::vector<std::vector<int>> dist; // dist[t][cell]: pushes to bring a lone crate to target t
  uint64_t zobristCrate[Cells]{};
  uint64_t zobristPlayer[Cells]{};
};

void computeDistances(Level& lv) {
  lv.dist.assign(lv.targets.size(), std::vector<int>(Cells, Infinite));
  for (size_t t = 0; t < lv.targets.size(); ++t) {
    auto& d = lv.dist[t];
    std::vector<int> queue{lv.targets[t]};
    d[lv.targets[t]] = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
      int c = queue[i];
      for (int s : Step) {
        // A crate at c - s pushed by a player at c - 2s lands on c.
        int from = c - s, behind = c - 2 * s;
        if (from < 0 || behind < 0 || from >= Cells || behind >= Cells) continue;
        if (lv.wall[from] || lv.wall[behind] || d[from] != Infinite) continue;
        d[from] = d[c] + 1;
        queue.push_back(from);
      }
    }
  }
  for (int c = 0; c < Cells; ++c) {
    bool live = false;
    for (auto& d : lv.dist) live = live || d[c] < Infinite;
    lv.dead[c] = !lv.wall[c] && !live;
  }
}

// For the backward search: pulls a lone crate needs from each cell to each of the start cells.
void computePullDistances(Level& lv) {
  lv.dist.assign(lv.targets.size(), std::vector<int>(Cells, Infinite));
  for (size_t t = 0; t < lv.targets.size(); ++t) {
    auto& d = lv.dist[t];
    std::vector<int> queue{lv.targets[t]};
    d[lv.targets[t]] = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
      int c = queue[i];
      for (int s : Step) {
        // A crate at c - s pulled by a player at c, who steps back to c + s, lands on c.
        int from = c - s, back = c + s;
        if (from < 0 || back < 0 || from >= Cells || back >= Cells) continue;
        if (lv.wall[from] || lv.wall[back] || d[from] != Infinite) continue;
        d[from] = d[c] + 1;
        queue.push_back(from);
      }
    }
  }
  for (int c = 0; c < Cells; ++c) {
    bool live = false;
    for (auto& d : lv.dist) live = live || d[c] < Infinite;
    lv.dead[c] = !lv.wall[c] && !live;
  }
}

bool loadLevel(const LevelGrid& grid, Level& lv) {
  std::fill(std::begin(lv.wall), std::end(lv.wall), true);
  for (int y = 1; y <= Rows; ++y)
    for (int x = 1; x <= Columns; ++x) {
      int8_t code = at(grid, x, y);
      int c = cellOf(x, y);
      lv.wall[c] = code == CellWall;
      if (isTarget(code)) {
        lv.target[c] = true;
        lv.targets.push_back(c);
      }
      if (isCrate(code)) lv.crates.push_back(c);
      if (isPlayer(code)) {
        if (lv.player >= 0) return false;
        lv.player = c;
      }
    }
  // Floor that the player can never reach counts as wall: nothing can ever stand there.
  if (lv.player < 0) return false;
  std::vector<bool> seen(Cells, false);
  std::vector<int> queue{lv.player};
  seen[lv.player] = true;
  for (size_t i = 0; i < queue.size(); ++i)
    for (int s : Step) {
      int n = queue[i] + s;
      if (n < 0 || n >= Cells || lv.wall[n] || seen[n]) continue;
      int x = n % W, y = n / W;
      if (x < 1 || x > Columns || y < 1 || y > Rows) continue;
      seen[n] = true;
      queue.push_back(n);
    }
  for (int c = 0; c < Cells; ++c)
    if (!seen[c]) lv.wall[c] = true;
  for (int c : lv.crates)
    if (lv.wall[c]) return false;
  for (int t : lv.targets)
    if (lv.wall[t]) return false;
  if (lv.crates.size() != lv.targets.size() || lv.crates.empty() ||
      lv.crates.size() > static_cast<size_t>(MaxSolverCrates))
    return false;
  computeDistances(lv);
  std::mt19937_64 rng(0x5a17c0ffeeull);
  for (int c = 0; c < Cells; ++c) {
    lv.zobristCrate[c] = rng();
    lv.zobristPlayer[c] = rng();
  }
  return true;
}

// Minimum-cost perfect matching (Hungarian method); Infinite when some crate reaches no target.
class Matcher {
public:
  explicit Matcher(int n) : n_(n), u_(n + 1), v_(n + 1), p_(n + 1), way_(n + 1), minv_(n + 1), used_(n + 1) {}

  int cost(const Level& lv, const uint8_t* crates) {
    for (int i = 0; i < n_; ++i) {
      bool any = false;
      for (int j = 0; j < n_; ++j) {
        int d = lv.dist[j][crates[i]];
        a_[i][j] = d;
        any = any || d < Infinite;
      }
      if (!any) return Infinite;
    }
    std::fill(u_.begin(), u_.end(), 0);
    std::fill(v_.begin(), v_.end(), 0);
    std::fill(p_.begin(), p_.end(), 0);
    for (int i = 1; i <= n_; ++i) {
      p_[0] = i;
      int j0 = 0;
      std::fill(minv_.begin(), minv_.end(), std::numeric_limits<int>::max());
      std::fill(used_.begin(), used_.end(), false);
      do {
        used_[j0] = true;
        int i0 = p_[j0], delta = std::numeric_limits<int>::max(), j1 = 0;
        for (int j = 1; j <= n_; ++j) {
          if (used_[j]) continue;
          int cur = a_[i0 - 1][j - 1] - u_[i0] - v_[j];
          if (cur < minv_[j]) {
            minv_[j] = cur;
            way_[j] = j0;
          }
          if (minv_[j] < delta) {
            delta = minv_[j];
            j1 = j;
          }
        }
        for (int j = 0; j <= n_; ++j) {
          if (used_[j]) {
            u_[p_[j]] += delta;
            v_[j] -= delta;
          } else {
            minv_[j] -= delta;
          }
        }
        j0 = j1;
      } while (p_[j0] != 0);
      do {
        int j1 = way_[j0];
        p_[j0] = p_[j1];
        j0 = j1;
      } while (j0);
    }
    int total = 0;
    for (int j = 1; j <= n_; ++j) total += a_[p_[j] - 1][j - 1];
    return total >= Infinite ? Infinite : total;
  }

private:
  int n_;
  int a_[MaxSolverCrates][MaxSolverCrates]{};
  std::vector<int> u_, v_, p_, way_, minv_;
  std::vector<bool> used_;
};

// The working position while a node is expanded.
struct Position {
  uint8_t crateAt[Cells]; // 1 where a crate stands
  uint8_t reach[Cells];   // stamp == mark where the player can walk
  uint8_t mark = 0;
};

class Search {
public:
  Search(const Level& lv, const SolveOptions& opt) : lv_(lv), opt_(opt), n_(static_cast<int>(lv.crates.size())), matcher_(n_) {}

  SolveResult run();
  // The same search played backwards on the reversed level `lv_` (crates start on the targets and
  // are pulled towards the start cells); `start` is the level as given.
  SolveResult runBackward(const Level& start);

private:
  struct KeyHash {
    size_t operator()(const Key& k) const { return static_cast<size_t>(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };
  struct Meeting {
    int parent; // index into the frontier, -1 for the start
    int from, dir;
  };
  // States a few pushes from the start, which the backward search may meet instead of the start
  // itself: a start where the player is shut in by crates is a tiny target to pull towards.
  void growFrontier(const Level& start, int depth, size_t limit);
  std::vector<Meeting> frontier_;
  std::unordered_map<Key, int, KeyHash> frontierIndex_;

private:
  // Flood the player's region; returns its smallest cell, which names the region.
  int flood(int from);
  bool frozen(int c, std::vector<int>& chain);
  bool axisBlocked(int c, int step, std::vector<int>& chain);
  bool freezeDeadlock(int c);
  Key makeKey(const uint8_t* crates, int region) const;
  void enterState(const Key& key, uint8_t* crates, uint8_t* placed);
  // The matching bound of a crate set, remembered: many states share their crates and differ
  // only in where the player stands.
  int bound(const uint8_t* crates);
  uint64_t hashOf(const uint8_t* crates, int region) const;
  int insert(const Node& node); // index of the node, or -1 if a no worse copy exists
  void grow();
  std::string rebuild(int goal);
  // The walks and pushes of a push sequence (crate cell before the push, direction) from `start`.
  std::string spell(const Level& start, const std::vector<std::pair<int, int>>& pushes);

  const Level& lv_;
  SolveOptions opt_;
  int n_;
  Matcher matcher_;
  Position pos_{};
  std::vector<int> queueBuf_;
  std::vector<int> chain_;
  std::vector<Node> nodes_;
  // Open addressing; the tag (high hash bits) spares most visits to the node itself.
  struct Slot {
    int32_t index = -1;
    uint32_t tag = 0;
  };
  uint64_t findSlot(const Key& key, uint64_t hash) const;
  std::vector<Slot> table_;
  uint64_t tableMask_ = 0;
  std::vector<std::vector<int32_t>> buckets_;
  struct BoundEntry {
    Key key;
    int h = 0;
  };
  std::vector<BoundEntry> boundCache_ = std::vector<BoundEntry>(1 << 18);
};

int Search::bound(const uint8_t* crates) {
  uint64_t h = 0;
  for (int i = 0; i < n_; ++i) h ^= lv_.zobristCrate[crates[i]];
  Key key = makeKey(crates, 0xFF);
  BoundEntry& e = boundCache_[h & (boundCache_.size() - 1)];
  if (!(e.key == key)) {
    e.key = key;
    e.h = matcher_.cost(lv_, crates);
  }
  return e.h;
}

int Search::flood(int from) {
  ++pos_.mark;
  if (pos_.mark == 0) {
    std::memset(pos_.reach, 0, sizeof pos_.reach);
    pos_.mark = 1;
  }
  queueBuf_.clear();
  queueBuf_.push_back(from);
  pos_.reach[from] = pos_.mark;
  int smallest = from;
  for (size_t i = 0; i < queueBuf_.size(); ++i) {
    int c = queueBuf_[i];
    for (int s : Step) {
      int nb = c + s;
      if (lv_.wall[nb] || pos_.crateAt[nb] || pos_.reach[nb] == pos_.mark) continue;
      pos_.reach[nb] = pos_.mark;
      smallest = std::min(smallest, nb);
      queueBuf_.push_back(nb);
    }
  }
  return smallest;
}

bool Search::axisBlocked(int c, int step, std::vector<int>& chain) {
  int a = c - step, b = c + step;
  if (lv_.wall[a] || lv_.wall[b] || pos_.crateAt[a] == 2 || pos_.crateAt[b] == 2) return true;
  if (lv_.dead[a] && lv_.dead[b]) return true;
  if (pos_.crateAt[a] == 1 && frozen(a, chain)) return true;
  if (pos_.crateAt[b] == 1 && frozen(b, chain)) return true;
  return false;
}

// A crate is frozen when it can move along neither axis. While a crate is being examined it counts
// as a wall (crateAt 2), which both ends the recursion and is the right assumption: a neighbour is
// only frozen because of it if it is frozen itself.
bool Search::frozen(int c, std::vector<int>& chain) {
  size_t before = chain.size();
  pos_.crateAt[c] = 2;
  bool result = axisBlocked(c, 1, chain) && axisBlocked(c, W, chain);
  pos_.crateAt[c] = 1;
  if (result)
    chain.push_back(c);
  else
    chain.resize(before); // crates found frozen only on the assumption that c was
  return result;
}

bool Search::freezeDeadlock(int c) {
  chain_.clear();
  if (!frozen(c, chain_)) return false;
  for (int k : chain_)
    if (!lv_.target[k]) return true;
  return false;
}

// Puts the crates of a stored state on the board, lifting those of the state before, and
// floods the player's region from the cell the key keeps.
void Search::enterState(const Key& key, uint8_t* crates, uint8_t* placed) {
  uint8_t bytes[16];
  std::memcpy(bytes, &key.a, 8);
  std::memcpy(bytes + 8, &key.b, 8);
  std::memcpy(crates, bytes, n_);
  for (int i = 0; i < n_; ++i) pos_.crateAt[placed[i]] = 0;
  for (int i = 0; i < n_; ++i) pos_.crateAt[placed[i] = crates[i]] = 1;
  flood(bytes[15]);
}

Key Search::makeKey(const uint8_t* crates, int region) const {
  uint8_t bytes[16];
  std::memset(bytes, 0xFF, sizeof bytes);
  std::memcpy(bytes, crates, n_);
  bytes[15] = static_cast<uint8_t>(region);
  Key k;
  std::memcpy(&k.a, bytes, 8);
  std::memcpy(&k.b, bytes + 8, 8);
  return k;
}

uint64_t Search::hashOf(const uint8_t* crates, int region) const {
  uint64_t h = lv_.zobristPlayer[region];
  for (int i = 0; i < n_; ++i) h ^= lv_.zobristCrate[crates[i]];
  return h;
}

uint64_t Search::findSlot(const Key& key, uint64_t hash) const {
  uint32_t tag = static_cast<uint32_t>(hash >> 32);
  uint64_t slot = hash & tableMask_;
  while (table_[slot].index >= 0 && !(table_[slot].tag == tag && nodes_[table_[slot].index].key == key)) slot = (slot + 1) & tableMask_;
  return slot;
}

void Search::grow() {
  size_t size = table_.empty() ? (1u << 16) : table_.size() * 2;
  table_.assign(size, Slot{});
  tableMask_ = size - 1;
  // Only the live copy of each state goes into the new table.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].superseded) continue;
    uint64_t slot = findSlot(nodes_[i].key, nodes_[i].hash);
    table_[slot] = Slot{static_cast<int32_t>(i), static_cast<uint32_t>(nodes_[i].hash >> 32)};
  }
}

int Search::insert(const Node& node) {
  if ((nodes_.size() + 1) * 2 > table_.size()) grow();
  uint64_t slot = findSlot(node.key, node.hash);
  if (table_[slot].index >= 0) {
    Node& old = nodes_[table_[slot].index];
    if (old.g <= node.g) return -1;
    old.superseded = true;
  }
  nodes_.push_back(node);
  nodes_.back().superseded = false;
  table_[slot] = Slot{static_cast<int32_t>(nodes_.size() - 1), static_cast<uint32_t>(node.hash >> 32)};
  return table_[slot].index;
}

std::string Search::rebuild(int goal) {
  std::vector<std::pair<int, int>> pushes;
  for (int i = goal; nodes_[i].parent >= 0; i = nodes_[i].parent) pushes.push_back({nodes_[i].from, nodes_[i].dir});
  std::reverse(pushes.begin(), pushes.end());
  return spell(lv_, pushes);
}

std::string Search::spell(const Level& start, const std::vector<std::pair<int, int>>& pushes) {
  std::memset(pos_.crateAt, 0, sizeof pos_.crateAt);
  for (int c : start.crates) pos_.crateAt[c] = 1;
  int player = start.player;
  std::string out;
  for (auto [from, dir] : pushes) {
    int stand = from - Step[dir];
    // Shortest walk to the pushing side, by breadth-first search with back-pointers.
    std::vector<int> back(Cells, -1);
    std::vector<int> q{player};
    back[player] = player;
    for (size_t i = 0; i < q.size() && back[stand] < 0; ++i)
      for (int s : Step) {
        int nb = q[i] + s;
        if (lv_.wall[nb] || pos_.crateAt[nb] || back[nb] >= 0) continue;
        back[nb] = q[i];
        q.push_back(nb);
      }
    std::string walk;
    for (int c = stand; c != player; c = back[c]) {
      int prev = back[c];
      for (int d = 0; d < 4; ++d)
        if (prev + Step[d] == c) walk += WalkLetter[d];
    }
    std::reverse(walk.begin(), walk.end());
    out += walk;
    out += PushLetter[dir];
    pos_.crateAt[from] = 0;
    pos_.crateAt[from + Step[dir]] = 1;
    player = from;
  }
  return out;
}

SolveResult Search::run() {
  SolveResult result;
  auto started = std::chrono::steady_clock::now();
  auto finish = [&](SolveOutcome outcome) {
    result.outcome = outcome;
    result.stored = nodes_.size();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
  };

  uint8_t crates[16];
  for (int i = 0; i < n_; ++i) crates[i] = static_cast<uint8_t>(lv_.crates[i]);
  std::sort(crates, crates + n_);
  std::memset(pos_.crateAt, 0, sizeof pos_.crateAt);
  for (int i = 0; i < n_; ++i) pos_.crateAt[crates[i]] = 1;
  int region = flood(lv_.player);
  int h = matcher_.cost(lv_, crates);
  if (h >= Infinite) return finish(SolveOutcome::Unsolvable);
  Node root{makeKey(crates, region), hashOf(crates, region), -1, 0, NoCell, 0, false};
  insert(root);
  // With an inflated bound a child can rank below its parent, so the scan steps back to it.
  size_t f = 0;
  auto push = [&](int rank, int idx) {
    if (static_cast<size_t>(rank) >= buckets_.size()) buckets_.resize(rank + 1);
    buckets_[rank].push_back(idx);
    f = std::min(f, static_cast<size_t>(rank));
  };
  push(h * opt_.weight, 0);
  uint8_t placed[16];
  std::memcpy(placed, crates, n_);

  for (; f < buckets_.size(); ++f) {
    while (!buckets_[f].empty()) {
      int idx = buckets_[f].back();
      buckets_[f].pop_back();
      Node node = nodes_[idx];
      // Skip copies that a cheaper path to the same state has replaced.
      if (node.superseded) continue;
      enterState(node.key, crates, placed);
      bool solvedNow = true;
      for (int i = 0; i < n_; ++i) solvedNow = solvedNow && lv_.target[crates[i]];
      if (solvedNow) {
        result.solution = rebuild(idx);
        result.pushes = node.g;
        result.moves = static_cast<int>(result.solution.size());
        return finish(SolveOutcome::Solved);
      }
      if (++result.nodes > opt_.nodeLimit || nodes_.size() > 2 * opt_.nodeLimit + 1'000'000)
        return finish(SolveOutcome::GaveUp);

      uint8_t reachable[Cells];
      std::memcpy(reachable, pos_.reach, sizeof reachable);
      uint8_t mark = pos_.mark;

      for (int i = 0; i < n_; ++i) {
        int c = crates[i];
        for (int d = 0; d < 4; ++d) {
          int stand = c - Step[d], to = c + Step[d];
          if (reachable[stand] != mark) continue;
          if (lv_.wall[to] || pos_.crateAt[to] || lv_.dead[to]) continue;
          pos_.crateAt[c] = 0;
          pos_.crateAt[to] = 1;
          bool deadlock = freezeDeadlock(to);
          uint8_t next[16];
          std::memcpy(next, crates, n_);
          next[i] = static_cast<uint8_t>(to);
          std::sort(next, next + n_);
          int childH = deadlock ? Infinite : bound(next);
          int childRegion = deadlock || childH >= Infinite ? 0 : flood(c);
          pos_.crateAt[to] = 0;
          pos_.crateAt[c] = 1;
          if (childH >= Infinite) continue;
          Node child{makeKey(next, childRegion), hashOf(next, childRegion), idx,
                     static_cast<uint16_t>(node.g + 1), static_cast<uint8_t>(c), static_cast<uint8_t>(d), false};
          int at = insert(child);
          if (at < 0) continue;
          if (result.closest < 0 || childH < result.closest) result.closest = childH;
          push(child.g + childH * opt_.weight, at);
        }
      }
    }
  }
  return finish(SolveOutcome::Unsolvable);
}

void Search::growFrontier(const Level& start, int depth, size_t limit) {
  std::vector<std::vector<uint8_t>> states;
  std::vector<uint8_t> crates(start.crates.begin(), start.crates.end());
  std::sort(crates.begin(), crates.end());
  std::memset(pos_.crateAt, 0, sizeof pos_.crateAt);
  for (uint8_t c : crates) pos_.crateAt[c] = 1;
  int region = flood(start.player);
  frontierIndex_[makeKey(crates.data(), region)] = 0;
  frontier_.push_back({-1, 0, 0});
  states.push_back(crates);
  std::vector<int> regions{region};
  size_t levelBegin = 0;
  for (int d = 0; d < depth; ++d) {
    size_t levelEnd = frontier_.size();
    for (size_t i = levelBegin; i < levelEnd && frontier_.size() < limit; ++i) {
      std::vector<uint8_t> cur = states[i];
      std::memset(pos_.crateAt, 0, sizeof pos_.crateAt);
      for (uint8_t c : cur) pos_.crateAt[c] = 1;
      flood(regions[i]);
      uint8_t reachable[Cells];
      std::memcpy(reachable, pos_.reach, sizeof reachable);
      uint8_t mark = pos_.mark;
      for (size_t k = 0; k < cur.size(); ++k)
        for (int dir = 0; dir < 4; ++dir) {
          int c = cur[k], stand = c - Step[dir], to = c + Step[dir];
          if (reachable[stand] != mark || lv_.wall[to] || pos_.crateAt[to]) continue;
          std::vector<uint8_t> next = cur;
          next[k] = static_cast<uint8_t>(to);
          std::sort(next.begin(), next.end());
          pos_.crateAt[c] = 0;
          pos_.crateAt[to] = 1;
          int nextRegion = flood(c);
          pos_.crateAt[to] = 0;
          pos_.crateAt[c] = 1;
          Key key = makeKey(next.data(), nextRegion);
          if (frontierIndex_.count(key)) continue;
          frontierIndex_[key] = static_cast<int>(frontier_.size());
          frontier_.push_back({static_cast<int>(i), c, dir});
          states.push_back(next);
          regions.push_back(nextRegion);
        }
    }
    levelBegin = levelEnd;
  }
}

SolveResult Search::runBackward(const Level& start) {
  SolveResult result;
  growFrontier(start, 4, 50'000);
  auto started = std::chrono::steady_clock::now();
  auto finish = [&](SolveOutcome outcome) {
    result.outcome = outcome;
    result.stored = nodes_.size();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
  };
  size_t f = 0;
  auto push = [&](int rank, int idx) {
    if (static_cast<size_t>(rank) >= buckets_.size()) buckets_.resize(rank + 1);
    buckets_[rank].push_back(idx);
    f = std::min(f, static_cast<size_t>(rank));
  };
  uint8_t crates[16];
  for (int i = 0; i < n_; ++i) crates[i] = static_cast<uint8_t>(lv_.crates[i]);
  std::sort(crates, crates + n_);
  std::memset(pos_.crateAt, 0, sizeof pos_.crateAt);
  for (int i = 0; i < n_; ++i) pos_.crateAt[crates[i]] = 1;
  int h = matcher_.cost(lv_, crates);
  if (h >= Infinite) return finish(SolveOutcome::Unsolvable);
  // The solved position leaves the player anywhere: one root per region of free floor.
  std::vector<bool> covered(Cells, false);
  for (int c = 0; c < Cells; ++c) {
    if (lv_.wall[c] || pos_.crateAt[c] || covered[c]) continue;
    int region = flood(c);
    for (int k = 0; k < Cells; ++k)
      if (pos_.reach[k] == pos_.mark) covered[k] = true;
    int at = insert(Node{makeKey(crates, region), hashOf(crates, region), -1, 0, NoCell, 0, false});
    if (at >= 0) push(h * opt_.weight, at);
  }
  uint8_t placed[16];
  std::memcpy(placed, crates, n_);
  for (; f < buckets_.size(); ++f) {
    while (!buckets_[f].empty()) {
      int idx = buckets_[f].back();
      buckets_[f].pop_back();
      Node node = nodes_[idx];
      if (node.superseded) continue;
      enterState(node.key, crates, placed);
      auto met = frontierIndex_.find(node.key);
      if (met != frontierIndex_.end()) {
        // The pushes from the start to the meeting state, then the pulls from the solved position
        // back to it, read in reverse.
        std::vector<std::pair<int, int>> pushes;
        for (int i = met->second; frontier_[i].parent >= 0; i = frontier_[i].parent) pushes.push_back({frontier_[i].from, frontier_[i].dir});
        std::reverse(pushes.begin(), pushes.end());
        int forward = static_cast<int>(pushes.size());
        for (int i = idx; nodes_[i].parent >= 0; i = nodes_[i].parent)
          pushes.push_back({nodes_[i].from + Step[nodes_[i].dir], nodes_[i].dir ^ 1});
        result.solution = spell(start, pushes);
        result.pushes = forward + node.g;
        result.moves = static_cast<int>(result.solution.size());
        return finish(SolveOutcome::Solved);
      }
      if (++result.nodes > opt_.nodeLimit || nodes_.size() > 2 * opt_.nodeLimit + 1'000'000)
        return finish(SolveOutcome::GaveUp);
      uint8_t reachable[Cells];
      std::memcpy(reachable, pos_.reach, sizeof reachable);
      uint8_t mark = pos_.mark;
      for (int i = 0; i < n_; ++i) {
        int c = crates[i];
        for (int d = 0; d < 4; ++d) {
          int stand = c + Step[d], back = c + 2 * Step[d];
          if (reachable[stand] != mark) continue;
          if (lv_.wall[back] || pos_.crateAt[back] || lv_.dead[stand]) continue;
          uint8_t next[16];
          std::memcpy(next, crates, n_);
          next[i] = static_cast<uint8_t>(stand);
          std::sort(next, next + n_);
          int childH = bound(next);
          if (childH >= Infinite) continue;
          pos_.crateAt[c] = 0;
          pos_.crateAt[stand] = 1;
          int childRegion = flood(back);
          pos_.crateAt[stand] = 0;
          pos_.crateAt[c] = 1;
          Node child{makeKey(next, childRegion), hashOf(next, childRegion), idx,
                     static_cast<uint16_t>(node.g + 1), static_cast<uint8_t>(c), static_cast<uint8_t>(d), false};
          int at = insert(child);
          if (at < 0) continue;
          if (result.closest < 0 || childH < result.closest) result.closest = childH;
          push(child.g + childH * opt_.weight, at);
        }
      }
    }
  }
  return finish(SolveOutcome::Unsolvable);
}

} // namespace

SolveResult solve(const LevelGrid& grid, const SolveOptions& options) {
  Level lv;
  if (!loadLevel(grid, lv)) return SolveResult{};
  if (!options.backward) {
    Search search(lv, options);
    return search.run();
  }
  Level reversed = lv;
  std::swap(reversed.crates, reversed.targets);
  std::fill(std::begin(reversed.target), std::end(reversed.target), false);
  for (int c : reversed.targets) reversed.target[c] = true;
  computePullDistances(reversed);
  Search search(reversed, options);
  return search.runBackward(lv);
}

std::array<bool, GridSize> deadSquares(const LevelGrid& grid) {
  std::array<bool, GridSize> out{};
  Level lv;
  if (!loadLevel(grid, lv)) return out;
  for (int y = 1; y <= Rows; ++y)
    for (int x = 1; x <= Columns; ++x) out[(y - 1) * Columns + (x - 1)] = lv.dead[cellOf(x, y)];
  return out;
}

int pushLowerBound(const LevelGrid& grid) {
  Level lv;
  if (!loadLevel(grid, lv)) return -1;
  uint8_t crates[16];
  for (size_t i = 0; i < lv.crates.size(); ++i) crates[i] = static_cast<uint8_t>(lv.crates[i]);
  Matcher matcher(static_cast<int>(lv.crates.size()));
  int h = matcher.cost(lv, crates);
  return h >= Infinite ? -1 : h;
}

const char* outcomeName(SolveOutcome outcome) {
  switch (outcome) {
  case SolveOutcome::Solved: return "solved";
  case SolveOutcome::Unsolvable: return "unsolvable";
  case SolveOutcome::GaveUp: return "gave up";
  case SolveOutcome::BadLevel: return "bad level";
  }
  return "?";
}

} // namespace zel::levels
