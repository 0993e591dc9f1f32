// zelmora-levels: the maintainers' level tool.
//   check [LEVELS]             verify every level property, replay every shipped solution through
//                              the game's move rules, measure every level (crates, pushes, pushes per
//                              crate, changes of crate, proven optimal) against the floors and rate it
//                              against its difficulty
//   solve N [LEVELS] [--weight W] [--nodes N] [--backward 1]
//                              search a solution of level N
//   generate [--count N] [--seed S] [--threads T] [--band B] [--on-target 0|1] [--steps N]
//                              design and rate new levels, printed in the level notation; with a band
//                              (gentle, middle, firm, hard) as puzzles from the exhaustive backward search,
//                              with the band deep from rooms improved over N changes each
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

#include "model/level_table.h"
#include "generator.h"
#include "level_file.h"
#include "properties.h"
#include "puzzle_generator.h"
#include "rating.h"
#include "replay.h"
#include "solution_figures.h"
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
// Floors that make every designed level a puzzle (the printed ones are as they are).
constexpr double WantedCorrelation = 0.9;
constexpr int LeastPushes = 15;            // every level
constexpr double LeastMedianPerCrate = 8.0; // pushes per crate, median over the designed levels
// Difficulty 1 to 10: a few crates and one idea, gentle enough for a newcomer.
constexpr int GentleDifficulty = 10, GentleCratesLow = 2, GentleCratesHigh = 4;
constexpr double GentleHardness = 30.0;
// Difficulty 80 and above: long solutions that keep the player switching between crates.
constexpr int DemandingDifficulty = 80, DemandingPushes = 80, DemandingBoxChanges = 25;
// Difficulty 90 and above must make the search work.
constexpr int HardDifficulty = 90;
constexpr double HardHardness = 45.0;
// The source notes a push count proven optimal by the generator's exhaustive backward search.
const char* const ProvenNote = "push-optimal: proven by exhaustive backward search";

LevelGrid printedGrid(const PrintedLevel& p) { return *gridFromRows(p.rows); }

// The floor the player can reach through anything but wall, moved to the top-left corner: two
// levels with the same outline are the same room whatever the crates.
std::vector<int> roomOutline(const LevelGrid& grid) {
  std::vector<int> cells;
  int start = -1;
  for (int i = 0; i < GridSize; ++i)
    if (isPlayer(grid[i])) start = i;
  if (start < 0) return cells;
  std::vector<bool> seen(GridSize, false);
  cells.push_back(start);
  seen[start] = true;
  for (size_t i = 0; i < cells.size(); ++i) {
    int x = cells[i] % Columns, y = cells[i] / Columns;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
    for (int d = 0; d < 4; ++d) {
      int nx = x + dx[d], ny = y + dy[d];
      if (nx < 0 || nx >= Columns || ny < 0 || ny >= Rows) continue;
      int n = ny * Columns + nx;
      if (seen[n] || grid[n] == zel::CellWall) continue;
      seen[n] = true;
      cells.push_back(n);
    }
  }
  int left = Columns, top = Rows;
  for (int c : cells) left = std::min(left, c % Columns), top = std::min(top, c / Columns);
  for (int& c : cells) c = (c / Columns - top) * Columns + (c % Columns - left);
  std::sort(cells.begin(), cells.end());
  return cells;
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
  if (file.levels.size() != zel::LevelCount) fail(std::to_string(file.levels.size()) + " levels, expected " + std::to_string(zel::LevelCount));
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

  // No two designs share a room outline: the floor the player can reach, wherever it lies.
  std::map<std::vector<int>, int> outlines;
  for (const auto& [n, e] : byNumber) {
    if (n == TwinB) continue;
    std::vector<int> shape = roomOutline(e->grid);
    if (auto [it, fresh] = outlines.emplace(shape, n); !fresh)
      fail("levels " + std::to_string(it->second) + " and " + std::to_string(n) + " share a room outline");
  }

  // Replays and ratings, the ratings spread over a few threads.
  std::vector<Replay> replays(zel::LevelCount + 1);
  std::vector<SolutionFigures> figures(zel::LevelCount + 1);
  std::vector<Rating> ratings(zel::LevelCount + 1);
  for (const auto& [n, e] : byNumber) {
    replays[n] = replay(e->grid, e->solution);
    figures[n] = measureSolution(e->grid, e->solution);
  }
  parallelFor(zel::LevelCount, defaultThreads(), [&](int i) {
    const LevelEntry* e = byNumber[i + 1];
    ratings[i + 1] = rateLevel(e->grid, replays[i + 1].ok ? replays[i + 1].pushes : 0);
  });

  std::printf("pushes: of the push-optimal solution where proven, else of the shipped one; per crate: pushes / crates;\n"
              "changes: how often the shipped solution turns to another crate; optimal: yes when this check's search proves\n"
              "the push count within %llu expanded states, noted when the source records a proof by the generator's\n"
              "exhaustive backward search, - when unproven; hardness: 10 log10(states expanded) + pushes / 4\n",
              static_cast<unsigned long long>(RatingNodeBudget));
  std::printf("level difficulty crates pushes per-crate changes  moves optimal   nodes hardness\n");
  std::vector<double> difficulty, hardness, perCrate;
  int provenHere = 0, provenNoted = 0, least = 1 << 30;
  for (const auto& [n, e] : byNumber) {
    const Replay& r = replays[n];
    const Rating& h = ratings[n];
    std::string name = "level " + std::to_string(n);
    int crates = crateCount(e->grid);
    bool proved = h.optimal && r.ok && h.pushes == r.pushes;
    bool noted = !proved && e->note.find(ProvenNote) != std::string::npos;
    int pushes = h.optimal ? h.pushes : r.pushes;
    double per = crates ? static_cast<double>(pushes) / crates : 0.0;
    provenHere += proved;
    provenNoted += noted;
    least = std::min(least, pushes);
    std::printf("%5d %10d %6d %6d %9.1f %7d %6d %7s %7llu %8.1f\n", n, e->difficulty, crates, pushes, per, figures[n].boxChanges, r.moves,
                proved ? "yes" : noted ? "noted" : "-", static_cast<unsigned long long>(h.nodes), h.hardness);
    if (!r.ok) fail(name + ": the shipped solution fails: " + r.fault);
    if (h.pushes < 0) fail(name + ": the solver proves it unsolvable");
    if (h.optimal && r.ok && r.pushes < h.pushes) fail(name + ": the shipped solution beats the optimal push count");
    difficulty.push_back(e->difficulty);
    hardness.push_back(h.hardness);
    if (pushes < LeastPushes) fail(name + " needs " + std::to_string(pushes) + " pushes, fewer than 15");
    bool printed = false;
    for (const auto& p : Printed) printed = printed || p.number == n || (p.number == TwinA && n == TwinB);
    if (printed) continue;
    perCrate.push_back(per);
    if (e->difficulty <= GentleDifficulty && (crates < GentleCratesLow || crates > GentleCratesHigh))
      fail(name + " of difficulty " + std::to_string(e->difficulty) + " holds " + std::to_string(crates) + " crates, not 2 to 4");
    if (e->difficulty <= GentleDifficulty && h.hardness > GentleHardness)
      fail(name + " of difficulty " + std::to_string(e->difficulty) + " is not gentle");
    if (e->difficulty >= DemandingDifficulty && (pushes < DemandingPushes || figures[n].boxChanges < DemandingBoxChanges)) {
      fail(name + " of difficulty " + std::to_string(e->difficulty) + " needs " + std::to_string(pushes) + " pushes with " +
           std::to_string(figures[n].boxChanges) + " changes of crate, below 80 and 25");
    }
    if (e->difficulty >= HardDifficulty && h.hardness < HardHardness)
      fail(name + " of difficulty " + std::to_string(e->difficulty) + " is too easy");
  }
  std::sort(perCrate.begin(), perCrate.end());
  double median = perCrate.empty() ? 0.0
                                   : (perCrate[(perCrate.size() - 1) / 2] + perCrate[perCrate.size() / 2]) / 2.0;
  double rho = spearman(difficulty, hardness);
  std::printf("median pushes per crate of the designed levels: %.2f\n", median);
  std::printf("fewest pushes of a level: %d\n", least);
  std::printf("push counts proven optimal: %d by this check, %d more noted in the source\n", provenHere, provenNoted);
  std::printf("Spearman rank correlation of difficulty and hardness: %.3f\n", rho);
  if (median < LeastMedianPerCrate) fail("the median pushes per crate is below 8");
  if (rho < WantedCorrelation) fail("the rank correlation is below 0.9");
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

// One finished design as a numbered level of the pool, printed whole while other threads wait.
void printDesign(std::mutex& out, std::atomic<int>& made, const LevelGrid& grid, const std::string& solution,
                 const char* note) {
  LevelEntry e;
  e.number = ++made;
  e.grid = grid;
  e.solution = solution;
  e.note = note;
  std::lock_guard<std::mutex> lock(out);
  std::printf("%s\n", formatLevel(e).c_str());
  std::fflush(stdout);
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
      char note[160];
      std::snprintf(note, sizeof note, " hardness %.2f pushes %d nodes %llu optimal %d crates %d", rating.hardness, rating.pushes,
                    static_cast<unsigned long long>(rating.nodes), rating.optimal ? 1 : 0, crateCount(*grid));
      printDesign(out, made, *grid, solution, note);
      return;
    }
  });
  return 0;
}

// Puzzle designs for one band of difficulty: the room and crate counts that suit it, and the
// floors a design of that band must reach (pushes, changes of the pushed crate).
struct Band {
  int cratesLow, cratesHigh, widthLow, widthHigh, heightLow, heightHigh, floorLow, floorHigh, chamberLow, chamberHigh;
  uint64_t budget;
  int minPushes, minBoxChanges, maxWalk;
  double minPerCrate;
  int alternatives; // starts rated per search
  int steps = 0;    // changes tried on a room before its starts are taken (0: the carved room as it is)
};
const std::map<std::string, Band> Bands = {
    {"gentle", {2, 3, 4, 7, 4, 6, 45, 70, 20, 50, 300'000, 15, 2, 10, 6.0, 1}},
    {"middle", {3, 4, 5, 10, 4, 8, 40, 65, 20, 50, 1'000'000, 20, 6, 14, 8.0, 1}},
    {"firm", {4, 5, 6, 11, 5, 8, 40, 60, 20, 45, 1'500'000, 32, 10, 14, 7.0, 6}},
    {"hard", {5, 6, 6, 12, 5, 9, 35, 60, 20, 40, 2'000'000, 40, 12, 16, 7.0, 6}},
    // Rooms improved step by step until their farthest start lies past the demanding floor.
    {"deep", {4, 6, 6, 10, 5, 8, 45, 60, 20, 40, 600'000, DemandingPushes, DemandingBoxChanges, 20, 7.0, 6, 400}},
};

int generatePuzzles(int count, uint64_t seed, int threads, Band band, int crateOnTarget, int steps) {
  if (steps > 0) band.steps = steps;
  std::mutex out;
  std::atomic<int> made{0};
  parallelFor(count, threads, [&](int i) {
    std::mt19937_64 rng(seed * 1000003ull + static_cast<uint64_t>(i));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int attempt = 0; attempt < 2000; ++attempt) {
      PuzzleOptions options;
      options.crates = pick(band.cratesLow, band.cratesHigh);
      options.blockWidth = pick(band.widthLow, band.widthHigh);
      options.blockHeight = pick(band.heightLow, band.heightHigh);
      options.floorPercent = pick(band.floorLow, band.floorHigh);
      options.chamberPercent = pick(band.chamberLow, band.chamberHigh);
      options.stateBudget = band.budget;
      options.maxWalk = band.maxWalk;
      // An evolved room is too dear to lose to a coin toss: its starts may hold a crate on a
      // target or not, unless asked.
      options.crateOnTarget = crateOnTarget >= 0 ? crateOnTarget : band.steps > 0 ? -1 : pick(0, 1);
      // Of a few starts from the same search, the one the solver finds hardest.
      std::optional<PuzzleDesign> design;
      Rating rating;
      std::vector<PuzzleDesign> designs =
          band.steps > 0 ? evolvePuzzles(rng, options, band.steps, band.alternatives) : designPuzzles(rng, options, band.alternatives);
      if (band.steps > 0) {
        int farthest = 0, changes = 0;
        for (const PuzzleDesign& d : designs)
          if (d.pushes > farthest) farthest = d.pushes, changes = d.boxChanges;
        std::fprintf(stderr, "design %d attempt %d: %d crates, farthest start %d pushes, %d changes\n", i, attempt, options.crates, farthest,
                     changes);
      }
      for (const PuzzleDesign& d : designs) {
        if (d.pushes < band.minPushes || d.boxChanges < band.minBoxChanges || d.pushes < band.minPerCrate * options.crates) continue;
        Rating r = rateLevel(d.grid, d.pushes);
        if (!design || r.hardness > rating.hardness) design = d, rating = r;
      }
      if (!design) continue;
      char note[200];
      std::snprintf(note, sizeof note, " hardness %.2f pushes %d nodes %llu changes %d crates %d proven %d states %llu exhaustive %d",
                    rating.hardness, design->pushes, static_cast<unsigned long long>(rating.nodes), design->boxChanges,
                    crateCount(design->grid), design->proven ? 1 : 0, static_cast<unsigned long long>(design->states), design->exhaustive ? 1 : 0);
      printDesign(out, made, design->grid, design->solution, note);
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
  static const int Difficulty[zel::LevelCount] = {
      30, 2,  8,  8,  34, 70, 79, 28, 27, 30, 11, 54, 30, 90, 8,  57, 73, 51, 32, 28, 52, 81, 44, 16, 59, 4,  6,  32, 26, 73, 31, 10, 2,  6,
      1,  14, 22, 70, 22, 59, 88, 88, 93, 26, 4,  89, 41, 28, 90, 90, 70, 5,  8,  22, 7,  14, 63, 66, 75, 83, 16, 40, 100, 79, 45, 89, 14, 63,
      93, 74, 65, 65, 91, 87, 93, 83, 94, 30, 90, 91, 86, 93, 93, 73, 36, 22, 60, 22, 75, 84, 92, 68, 92, 93, 94, 92, 100, 93, 71, 70};
  // One design per room outline and none that repeats a printed room.
  std::vector<LevelEntry> designs;
  std::set<std::vector<int>> seen;
  for (const auto& p : Printed) seen.insert(roomOutline(printedGrid(p)));
  for (const auto& d : pool.levels)
    if (measureSolution(d.grid, d.solution).solves && seen.insert(roomOutline(d.grid)).second) designs.push_back(d);
  std::sort(designs.begin(), designs.end(), [](const LevelEntry& a, const LevelEntry& b) { return noteValue(a.note, "hardness") < noteValue(b.note, "hardness"); });

  std::vector<int> free;
  for (int n = 1; n <= zel::LevelCount; ++n)
    if (n != 2 && n != 4 && n != TwinA && n != TwinB) free.push_back(n);
  std::vector<int> byDifficulty = free;
  std::stable_sort(byDifficulty.begin(), byDifficulty.end(), [&](int a, int b) { return Difficulty[a - 1] < Difficulty[b - 1]; });
  std::vector<double> hardness;
  for (const auto& d : designs) hardness.push_back(noteValue(d.note, "hardness"));
  if (designs.size() < byDifficulty.size()) {
    std::fprintf(stderr, "not enough designs in the pool\n");
    return 1;
  }
  auto gentle = [&](int i) {
    int crates = crateCount(designs[i].grid);
    return crates >= GentleCratesLow && crates <= GentleCratesHigh && hardness[i] <= GentleHardness;
  };
  auto demanding = [&](int i) {
    return noteValue(designs[i].note, "pushes") >= DemandingPushes && noteValue(designs[i].note, "changes") >= DemandingBoxChanges;
  };
  auto perCrate = [&](int i) { return noteValue(designs[i].note, "pushes") / crateCount(designs[i].grid); };

  // Each level asks for the hardness at its rank among the pool's designs; after the gentle ones
  // the hardest levels choose first, so that the scarce hard designs go to them. Gentle levels take only gentle
  // designs; the demanding ones take designs that reach their floor where the pool has them. The
  // designs with a crate on a target must come to 55 of the 96 (63 and 97 make the 57).
  int crateQuota[2] = {static_cast<int>(free.size()) - (WantedWithCrateOnTarget - 2), WantedWithCrateOnTarget - 2};
  std::vector<bool> used(designs.size(), false);
  std::vector<int> picks(byDifficulty.size(), -1);
  // The gentle levels choose before all others, so that the few gentle designs are theirs.
  std::vector<int> choosingOrder;
  for (int k = 0; k < static_cast<int>(byDifficulty.size()); ++k)
    if (Difficulty[byDifficulty[k] - 1] <= GentleDifficulty) choosingOrder.push_back(k);
  for (int k = static_cast<int>(byDifficulty.size()) - 1; k >= 0; --k)
    if (Difficulty[byDifficulty[k] - 1] > GentleDifficulty) choosingOrder.push_back(k);
  for (int k : choosingOrder) {
    int difficulty = Difficulty[byDifficulty[k] - 1];
    // The demanding levels take the hardest designs; the others spread over the rest of the pool.
    size_t demandingCount = 0;
    for (int n : byDifficulty) demandingCount += Difficulty[n - 1] >= DemandingDifficulty;
    size_t rank = static_cast<size_t>(std::llround(static_cast<double>(k) * (designs.size() - 1 - demandingCount) / (byDifficulty.size() - 1)));
    double wanted = difficulty >= DemandingDifficulty ? 1e9 : hardness[rank];
    int best = -1;
    auto better = [&](int i) {
      if (best < 0) return true;
      if (difficulty >= DemandingDifficulty && demanding(i) != demanding(best)) return demanding(i);
      bool richI = perCrate(i) >= LeastMedianPerCrate, richBest = perCrate(best) >= LeastMedianPerCrate;
      double gapI = std::abs(hardness[i] - wanted), gapBest = std::abs(hardness[best] - wanted);
      if (difficulty > GentleDifficulty && richI != richBest && std::abs(gapI - gapBest) < 4.0) return richI;
      return gapI < gapBest;
    };
    for (int i = 0; i < static_cast<int>(designs.size()); ++i) {
      if (used[i] || crateQuota[hasCrateOnTarget(designs[i].grid)] == 0) continue;
      if (difficulty <= GentleDifficulty ? !gentle(i) : false) continue;
      if (better(i)) best = i;
    }
    if (best < 0) {
      std::fprintf(stderr, "no design left for level %d\n", byDifficulty[k]);
      return 1;
    }
    used[best] = true;
    --crateQuota[hasCrateOnTarget(designs[best].grid)];
    picks[k] = best;
  }
  // Harder designs to harder levels, each level keeping a design of its group: the gentle levels
  // (first in difficulty order) gentle designs, the demanding ones (last) designs that reach their
  // floor, as far as the picks hold them.
  std::vector<int> group(picks.size(), 1);
  for (size_t k = 0; k < byDifficulty.size(); ++k) {
    int difficulty = Difficulty[byDifficulty[k] - 1];
    group[k] = difficulty <= GentleDifficulty ? 0 : difficulty >= DemandingDifficulty ? 2 : 1;
  }
  auto suits = [&](int g, int i) { return g == 0 ? gentle(i) : g == 2 ? demanding(i) : true; };
  auto byHardness = [&](int a, int b) { return hardness[a] < hardness[b]; };
  std::vector<int> sorted = picks;
  std::sort(sorted.begin(), sorted.end(), byHardness);
  bool kept = true;
  for (size_t k = 0; k < picks.size(); ++k) {
    int suitable = static_cast<int>(std::count_if(picks.begin(), picks.end(), [&](int i) { return suits(group[k], i); }));
    int slots = static_cast<int>(std::count(group.begin(), group.end(), group[k]));
    kept = kept && (suits(group[k], sorted[k]) || suitable < slots);
  }
  if (kept) {
    picks = sorted;
  } else {
    // The plain order would hand a group's designs to other levels: sort within the groups.
    std::vector<std::vector<int>> members(3);
    std::vector<bool> taken(picks.size(), false);
    for (int g : {0, 2}) {
      int slots = static_cast<int>(std::count(group.begin(), group.end(), g));
      for (size_t j = 0; j < sorted.size() && static_cast<int>(members[g].size()) < slots; ++j)
        if (!taken[j] && suits(g, sorted[j])) taken[j] = true, members[g].push_back(sorted[j]);
    }
    for (size_t j = 0; j < sorted.size(); ++j)
      if (!taken[j]) members[1].push_back(sorted[j]);
    // A group short of suitable designs fills up from the middle's hardest (for the demanding
    // ones) or easiest (for the gentle ones).
    for (int g : {0, 2}) {
      int slots = static_cast<int>(std::count(group.begin(), group.end(), g));
      while (static_cast<int>(members[g].size()) < slots) {
        auto from = g == 0 ? members[1].begin() : members[1].end() - 1;
        members[g].push_back(*from);
        members[1].erase(from);
      }
      std::sort(members[g].begin(), members[g].end(), byHardness);
    }
    picks.clear();
    for (auto& m : members) picks.insert(picks.end(), m.begin(), m.end());
  }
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
    // The pool's ratings go; the check measures the levels afresh. A proof stays noted.
    bool proven = noteValue(e.note, "proven") > 0;
    e.note = proven ? std::string(" ") + ProvenNote : std::string();
    std::printf("%s\n", formatLevel(e).c_str());
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: zelmora-levels check [LEVELS]\n"
               "       zelmora-levels solve N [LEVELS] [--weight W] [--nodes N] [--backward 1]\n"
               "       zelmora-levels generate [--count N] [--seed S] [--threads T] [--band gentle|middle|firm|hard|deep] [--on-target 0|1] [--steps N]\n"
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
  if (command == "generate" && flags.count("band")) {
    if (!Bands.count(flags["band"])) return usage();
    return generatePuzzles(static_cast<int>(flag("count", 20)), static_cast<uint64_t>(flag("seed", 1)),
                           static_cast<int>(flag("threads", 1)), Bands.at(flags["band"]), static_cast<int>(flag("on-target", -1)),
                           static_cast<int>(flag("steps", 0)));
  }
  if (command == "generate")
    return generate(static_cast<int>(flag("count", 200)), static_cast<uint64_t>(flag("seed", 1)), static_cast<int>(flag("threads", defaultThreads())));
  if (command == "assemble" && !positional.empty())
    return assemble(positional[0], positional.size() > 1 ? positional[1] : defaultLevelFile(), static_cast<uint64_t>(flag("seed", 7)));
  return usage();
}
