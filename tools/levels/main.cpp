// zelmora-levels: the maintainers' level tool.
//   check [LEVELS]             verify every level property, replay every shipped solution through
//                              the game's move rules, rate every level against its difficulty
//   solve N [LEVELS] [--weight W] [--nodes N] [--backward 1]
//                              search a solution of level N
//   generate [--count N] [--seed S] [--threads T]
//                              design and rate new levels, printed in the level notation
//   assemble POOL [LEVELS]     number rated designs by difficulty into a complete level source

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/level_table.h"
#include "game/move_rules.h"
#include "generator.h"
#include "level_file.h"
#include "properties.h"
#include "rating.h"
#include "solver.h"

using namespace zel::levels;

namespace {

const char* defaultLevelFile() { return ZEL_LEVELS_FILE; }

// The three levels that the game's design prints, as printed; the check holds the level source to them.
struct PrintedLevel {
  int number;
  std::vector<std::string> rows;
};
const PrintedLevel Printed[] = {
    {2,
     {"                ", "################", "#            ..#", "#  #############", "##   #####      ", " #       # #####",
      " ##  #   ###@  #", "  ####      $  #", "     ## $#######", "      #  #      ", "      ####      "}},
    {4,
     {"                ", "                ", "    ########    ", "    #.  # +#    ", "    # # $$$#    ", "    #... $ #    ",
      "    #  $ $.#    ", "    #.$##  #    ", "    # $.#  #    ", "    ########    ", "                "}},
    {63,
     {"                ", "                ", "   ###########  ", "   #   ##    #  ", "   #*    $$# #  ", "  ##..#$ $ # #  ",
      "  #.*.# $    #  ", "  ##*.#$@$ $ #  ", "  #.*.. ######  ", "  #######       ", "                "}},
};
constexpr int TwinA = 63, TwinB = 97;
constexpr int WantedWithCrateOnTarget = 57;
constexpr int WantedWithPlayerOnTarget = 16;
constexpr double WantedCorrelation = 0.8;
// Bands of the designed levels (the printed ones are fixed as they are): difficulty 1 to 10 is
// gentle, a handful of pushes that need next to no search; 90 and above needs real thought, some
// thirty pushes or more and thousands of states searched.
constexpr int GentleDifficulty = 10, HardDifficulty = 90;
constexpr double GentleHardness = 10.0, HardHardness = 45.0;

LevelGrid printedGrid(const PrintedLevel& p) { return *gridFromRows(p.rows); }

struct Replay {
  bool ok = false;
  std::string fault;
  int pushes = 0;
  int moves = 0;
};

// Plays a solution on a board through the game's own move rules and reports whether it ends solved.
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

// Ranks from 1, ties sharing their average rank.
std::vector<double> ranks(const std::vector<double>& v) {
  std::vector<size_t> order(v.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
  std::vector<double> r(v.size());
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
    double average = (i + j) / 2.0 + 1.0;
    for (size_t k = i; k <= j; ++k) r[order[k]] = average;
    i = j + 1;
  }
  return r;
}

// Spearman's rank correlation: the Pearson correlation of the ranks.
double spearman(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> ra = ranks(a), rb = ranks(b);
  double n = static_cast<double>(a.size());
  double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / n, mb = std::accumulate(rb.begin(), rb.end(), 0.0) / n;
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    sab += (ra[i] - ma) * (rb[i] - mb);
    saa += (ra[i] - ma) * (ra[i] - ma);
    sbb += (rb[i] - mb) * (rb[i] - mb);
  }
  return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

// Runs job(i) for i in 0..count-1 on a few threads.
template <typename Job>
void parallelFor(int count, int threads, Job job) {
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t)
    pool.emplace_back([&] {
      for (int i; (i = next++) < count;) job(i);
    });
  for (auto& th : pool) th.join();
}

int defaultThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4); }

int check(const std::string& path) {
  int failures = 0;
  auto fail = [&](const std::string& what) {
    std::printf("FAIL %s\n", what.c_str());
    ++failures;
  };
  LevelFile file = readLevelFile(path);
  for (const auto& e : file.errors) fail(path + ": " + e);
  if (file.levels.size() != zel::LevelCount) fail(std::to_string(file.levels.size()) + " levels, expected 100");
  std::map<int, const LevelEntry*> byNumber;
  for (const auto& e : file.levels) {
    if (e.number < 1 || e.number > zel::LevelCount || byNumber.count(e.number)) fail("level number " + std::to_string(e.number) + " is out of range or repeated");
    byNumber[e.number] = &e;
  }
  if (failures) return 1;

  int withCrateOnTarget = 0, withPlayerOnTarget = 0;
  for (const auto& [n, e] : byNumber) {
    std::string name = "level " + std::to_string(n) + ": ";
    for (const auto& f : gridFaults(e->grid)) fail(name + f);
    withCrateOnTarget += hasCrateOnTarget(e->grid);
    withPlayerOnTarget += hasPlayerOnTarget(e->grid);
    // The program's compiled tables must be this source.
    if (std::memcmp(zel::levelGrid(n), e->grid.data(), zel::LevelBytes) != 0) fail(name + "the compiled LevelTable differs from the level source");
    if (zel::LevelDifficulty[n - 1] != e->difficulty) fail(name + "the compiled difficulty differs from the level source");
  }
  if (withCrateOnTarget != WantedWithCrateOnTarget)
    fail(std::to_string(withCrateOnTarget) + " levels start with a crate on a target, expected 57");
  if (withPlayerOnTarget != WantedWithPlayerOnTarget)
    fail(std::to_string(withPlayerOnTarget) + " levels start with the player on a target, expected 16");
  if (byNumber[TwinA]->grid != byNumber[TwinB]->grid) fail("levels 63 and 97 differ");
  for (const auto& p : Printed)
    if (byNumber[p.number]->grid != printedGrid(p)) fail("level " + std::to_string(p.number) + " differs from its printed grid");
  for (const auto& [n, e] : byNumber)
    for (const auto& [m, f] : byNumber)
      if (n < m && e->grid == f->grid && !(n == TwinA && m == TwinB))
        fail("levels " + std::to_string(n) + " and " + std::to_string(m) + " are the same grid");

  // Replays and ratings, the ratings spread over a few threads.
  std::vector<Replay> replays(zel::LevelCount + 1);
  std::vector<Rating> ratings(zel::LevelCount + 1);
  for (const auto& [n, e] : byNumber) replays[n] = replay(e->grid, e->solution);
  parallelFor(zel::LevelCount, defaultThreads(), [&](int i) {
    const LevelEntry* e = byNumber[i + 1];
    ratings[i + 1] = rateLevel(e->grid, replays[i + 1].ok ? replays[i + 1].pushes : 0);
  });

  std::printf("pushes and moves: the shipped solution; optimal: the optimal push count when the search ends within\n"
              "%llu expanded states; hardness: 10 log10(states expanded) + best-known pushes / 4\n",
              static_cast<unsigned long long>(RatingNodeBudget));
  std::printf("level difficulty crates pushes  moves optimal  nodes   hardness\n");
  std::vector<double> difficulty, hardness;
  for (const auto& [n, e] : byNumber) {
    const Replay& r = replays[n];
    const Rating& h = ratings[n];
    std::printf("%5d %10d %6d %6d %6d %7s %7llu %8.1f\n", n, e->difficulty, crateCount(e->grid), r.pushes, r.moves,
                h.optimal ? std::to_string(h.pushes).c_str() : "-", static_cast<unsigned long long>(h.nodes), h.hardness);
    if (!r.ok) fail("level " + std::to_string(n) + ": the shipped solution fails: " + r.fault);
    if (h.pushes < 0) fail("level " + std::to_string(n) + ": the solver proves it unsolvable");
    if (h.optimal && r.ok && r.pushes < h.pushes) fail("level " + std::to_string(n) + ": the shipped solution beats the optimal push count");
    difficulty.push_back(e->difficulty);
    hardness.push_back(h.hardness);
    bool printed = false;
    for (const auto& p : Printed) printed = printed || p.number == n || (p.number == TwinA && n == TwinB);
    if (!printed && e->difficulty <= GentleDifficulty && h.hardness > GentleHardness)
      fail("level " + std::to_string(n) + " of difficulty " + std::to_string(e->difficulty) + " is not gentle");
    if (!printed && e->difficulty >= HardDifficulty && h.hardness < HardHardness)
      fail("level " + std::to_string(n) + " of difficulty " + std::to_string(e->difficulty) + " is too easy");
  }
  double rho = spearman(difficulty, hardness);
  std::printf("Spearman rank correlation of difficulty and hardness: %.3f\n", rho);
  if (rho < WantedCorrelation) fail("the rank correlation is below 0.8");
  std::printf(failures ? "%d failures\n" : "all levels pass\n", failures);
  return failures ? 1 : 0;
}

const LevelEntry* findLevel(const LevelFile& file, int number) {
  for (const auto& e : file.levels)
    if (e.number == number) return &e;
  return nullptr;
}

int solveCommand(int number, const std::string& path, int weight, uint64_t nodes, bool backward) {
  LevelFile file = readLevelFile(path);
  const LevelEntry* e = findLevel(file, number);
  if (!e) {
    std::fprintf(stderr, "level %d not found in %s\n", number, path.c_str());
    return 2;
  }
  SolveOptions options;
  options.weight = weight;
  options.nodeLimit = nodes;
  options.backward = backward;
  SolveResult r = solve(e->grid, options);
  std::printf("level %d: %s, %d pushes, %d moves%s, %llu nodes expanded, %llu states stored, %.3f s\n", number,
              outcomeName(r.outcome), r.pushes, r.moves, weight == 1 && !backward && r.outcome == SolveOutcome::Solved ? " (push-optimal)" : "",
              static_cast<unsigned long long>(r.nodes), static_cast<unsigned long long>(r.stored), r.seconds);
  if (r.outcome == SolveOutcome::Solved) std::printf("Solution %s\n", r.solution.c_str());
  if (r.outcome == SolveOutcome::GaveUp) std::printf("closest lower bound reached: %d\n", r.closest);
  return r.outcome == SolveOutcome::Solved ? 0 : 1;
}

int generate(int count, uint64_t seed, int threads) {
  std::mutex out;
  std::atomic<int> made{0};
  parallelFor(count, threads, [&](int i) {
    std::mt19937_64 rng(seed * 1000003ull + static_cast<uint64_t>(i));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int attempt = 0; attempt < 50; ++attempt) {
      DesignOptions options;
      // A third of the designs are tight rooms full of crates, where the hard levels come from.
      bool tight = pick(0, 2) == 0;
      options.crates = tight ? pick(6, 12) : pick(2, 12);
      options.pulls = options.crates * pick(4, 30);
      options.roomCells = tight ? options.crates * pick(2, 3) + pick(4, 12) : options.crates * pick(3, 6) + pick(6, 20);
      options.clusterTargets = pick(0, 2) == 0;
      options.walks = pick(10, 60);
      options.outwardPercent = pick(60, 95);
      auto grid = designLevel(rng, options);
      if (!grid || !gridFaults(*grid).empty()) continue;
      Rating rating = rateLevel(*grid, 0);
      std::string solution;
      if (!rating.optimal) {
        // Beyond the budget: settle for a best-known solution from an inflated bound.
        SolveOptions fast;
        fast.weight = 3;
        fast.nodeLimit = 2'000'000;
        SolveResult r = solve(*grid, fast);
        if (r.outcome != SolveOutcome::Solved) continue;
        solution = r.solution;
        rating.pushes = r.pushes;
        rating.hardness = hardnessOf(r.pushes, rating.nodes);
      } else {
        solution = solve(*grid).solution;
      }
      LevelEntry e;
      e.number = ++made;
      e.grid = *grid;
      e.solution = solution;
      char note[160];
      std::snprintf(note, sizeof note, " hardness %.2f pushes %d nodes %llu optimal %d crates %d", rating.hardness, rating.pushes,
                    static_cast<unsigned long long>(rating.nodes), rating.optimal ? 1 : 0, crateCount(*grid));
      e.note = note;
      std::lock_guard<std::mutex> lock(out);
      std::printf("%s\n", formatLevel(e).c_str());
      std::fflush(stdout);
      return;
    }
  });
  return 0;
}

double noteValue(const std::string& note, const std::string& name) {
  auto at = note.find(" " + name + " ");
  return at == std::string::npos ? 0.0 : std::atof(note.c_str() + at + name.size() + 2);
}

// Builds a complete level source from a pool of rated designs (the output of generate) and the
// printed levels: 96 designs chosen across the pool's range of hardness, numbered so that harder
// designs get the levels of higher difficulty, with the counts of levels that start with a crate
// or the player on a target made right.
int assemble(const std::string& poolPath, const std::string& levelsPath, uint64_t seed) {
  LevelFile pool = readLevelFile(poolPath);
  LevelFile current = readLevelFile(levelsPath);
  static const int Difficulty[100] = {
      30, 2,  8,  8,  34, 70, 79, 28, 27, 30, 11, 54, 30, 90, 8,  57, 73, 51, 32, 28, 52, 81, 44, 16, 59, 4,  6,  32, 26, 73, 31, 10, 2,  6,
      1,  14, 22, 70, 22, 59, 88, 88, 93, 26, 4,  89, 41, 28, 90, 90, 70, 5,  8,  22, 7,  14, 63, 66, 75, 83, 16, 40, 100, 79, 45, 89, 14, 63,
      93, 74, 65, 65, 91, 87, 93, 83, 94, 30, 90, 91, 86, 93, 93, 73, 36, 22, 60, 22, 75, 84, 92, 68, 92, 93, 94, 92, 100, 93, 71, 70};
  std::vector<LevelEntry> designs = pool.levels;
  // Drop repeated grids and anything equal to a printed level.
  std::sort(designs.begin(), designs.end(), [](const LevelEntry& a, const LevelEntry& b) { return noteValue(a.note, "hardness") < noteValue(b.note, "hardness"); });
  std::vector<LevelEntry> unique;
  std::set<LevelGrid> seen;
  for (const auto& p : Printed) seen.insert(printedGrid(p));
  for (auto& d : designs)
    if (seen.insert(d.grid).second) unique.push_back(d);
  designs = unique;

  std::vector<int> free;
  for (int n = 1; n <= 100; ++n)
    if (n != 2 && n != 4 && n != TwinA && n != TwinB) free.push_back(n);
  std::vector<int> byDifficulty = free;
  std::stable_sort(byDifficulty.begin(), byDifficulty.end(), [&](int a, int b) { return Difficulty[a - 1] < Difficulty[b - 1]; });
  std::vector<double> hardness;
  for (const auto& d : designs) hardness.push_back(noteValue(d.note, "hardness"));
  double lowest = hardness.front(), highest = hardness.back();

  // Each level asks for a hardness in proportion to its difficulty across the pool's range; the
  // hardest levels choose first, so that the scarce hard designs go to them. The designs with a
  // crate on a target must come to 55 of the 96 (63 and 97 make the 57).
  int crateQuota[2] = {static_cast<int>(free.size()) - (WantedWithCrateOnTarget - 2), WantedWithCrateOnTarget - 2};
  std::vector<bool> used(designs.size(), false);
  std::vector<int> picks;
  for (int k = static_cast<int>(byDifficulty.size()) - 1; k >= 0; --k) {
    double wanted = lowest + (highest - lowest) * (Difficulty[byDifficulty[k] - 1] - 1) / 99.0;
    int best = -1;
    for (int i = 0; i < static_cast<int>(designs.size()); ++i) {
      if (used[i] || crateQuota[hasCrateOnTarget(designs[i].grid)] == 0) continue;
      if (best >= 0 && std::abs(hardness[i] - wanted) >= std::abs(hardness[best] - wanted)) continue;
      best = i;
    }
    if (best < 0) {
      std::fprintf(stderr, "not enough designs in the pool\n");
      return 1;
    }
    used[best] = true;
    --crateQuota[hasCrateOnTarget(designs[best].grid)];
    picks.push_back(best);
  }
  // Harder designs to harder levels.
  std::sort(picks.begin(), picks.end(), [&](int a, int b) { return hardness[a] < hardness[b]; });
  // The player starts on a target in 15 of them (level 4 makes the 16), chosen at random among
  // the designs where a free target lies in the player's reach.
  std::mt19937_64 rng(seed);
  std::vector<size_t> order(picks.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), rng);
  std::set<size_t> onTarget;
  for (bool mustStayOn : {true, false})
    for (size_t i : order) {
      LevelGrid on = designs[picks[i]].grid, off = on;
      bool canOn = placePlayerOnTarget(on, true).has_value(), canOff = placePlayerOnTarget(off, false).has_value();
      if (mustStayOn ? !canOff : (canOn && onTarget.size() < WantedWithPlayerOnTarget - 1)) onTarget.insert(i);
    }
  if (onTarget.size() != WantedWithPlayerOnTarget - 1) {
    std::fprintf(stderr, "cannot put the player on a target in exactly 15 designs\n");
    return 1;
  }
  std::map<int, LevelEntry> chosen;
  for (size_t k = 0; k < picks.size(); ++k) {
    int n = byDifficulty[k];
    LevelEntry e = designs[picks[k]];
    e.solution = *placePlayerOnTarget(e.grid, onTarget.count(k) > 0) + e.solution;
    e.number = n;
    e.difficulty = Difficulty[n - 1];
    chosen[n] = e;
  }
  for (const auto& p : Printed) {
    LevelEntry e;
    e.number = p.number;
    e.difficulty = Difficulty[p.number - 1];
    e.grid = printedGrid(p);
    if (const LevelEntry* old = findLevel(current, p.number); old && old->grid == e.grid) e.solution = old->solution;
    if (e.solution.empty() || replay(e.grid, e.solution).ok == false) {
      SolveOptions options;
      options.nodeLimit = 200'000;
      SolveResult r = solve(e.grid, options);
      if (r.outcome == SolveOutcome::Solved) e.solution = r.solution;
    }
    chosen[p.number] = e;
  }
  chosen[TwinB] = chosen[TwinA];
  chosen[TwinB].number = TwinB;
  chosen[TwinB].difficulty = Difficulty[TwinB - 1];

  std::printf("; The hundred levels of Zelmora, designed by zelmora-levels generate and numbered by difficulty.\n");
  std::printf("; Rows sit between bars; # wall, $ crate, . target, @ player, * crate on a target, + player on a target.\n");
  std::printf("; Solutions: lurd walk, LURD push. zelmora-levels check verifies and replays them all.\n\n");
  for (auto& [n, e] : chosen) {
    if (!replay(e.grid, e.solution).ok) std::fprintf(stderr, "level %d: no working solution yet\n", n);
    e.note.clear(); // the pool's ratings; the check measures the levels afresh
    std::printf("%s\n", formatLevel(e).c_str());
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: zelmora-levels check [LEVELS]\n"
               "       zelmora-levels solve N [LEVELS] [--weight W] [--nodes N] [--backward 1]\n"
               "       zelmora-levels generate [--count N] [--seed S] [--threads T]\n"
               "       zelmora-levels assemble POOL [LEVELS] [--seed S]\n");
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string command = argv[1];
  std::vector<std::string> positional;
  std::map<std::string, std::string> flags;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--", 0) == 0 && i + 1 < argc)
      flags[a.substr(2)] = argv[++i];
    else
      positional.push_back(a);
  }
  auto flag = [&](const std::string& name, long long fallback) { return flags.count(name) ? std::atoll(flags[name].c_str()) : fallback; };
  if (command == "check") return check(positional.empty() ? defaultLevelFile() : positional[0]);
  if (command == "solve" && !positional.empty())
    return solveCommand(std::atoi(positional[0].c_str()), positional.size() > 1 ? positional[1] : defaultLevelFile(),
                        static_cast<int>(flag("weight", 1)), static_cast<uint64_t>(flag("nodes", 20'000'000)),
                        flag("backward", 0) != 0);
  if (command == "generate")
    return generate(static_cast<int>(flag("count", 200)), static_cast<uint64_t>(flag("seed", 1)), static_cast<int>(flag("threads", defaultThreads())));
  if (command == "assemble" && !positional.empty())
    return assemble(positional[0], positional.size() > 1 ? positional[1] : defaultLevelFile(), static_cast<uint64_t>(flag("seed", 7)));
  return usage();
}
