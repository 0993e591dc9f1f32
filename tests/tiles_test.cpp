/*
 * Checks the wall tile and the plot order of the four tiles the tile builder draws, by reading
 * back the pixels the runtime holds. Most tests use the BuiltTiles fixture, which runs buildTiles
 * once on a game seeded 1 and shares that runtime read-only across the suite. Two tests build
 * their own games instead, either to record each plot or to compare builds made with two seeds.
 * The wall checks go from outline to tone statistics, then to named pixels, bevel lines and the
 * texture of the face. All of them use the helpers and pixel lists defined above them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "art/builders.h"
#include "art/tiles/target_tile_data.h"
#include "art/tiles/tile_pictures.h"
#include "test_support.h"

namespace zel {
namespace {

using tiles::greenRamp;
using tiles::lumaGrey;

struct Point {
  int x, y;
};
struct Rgb {
  int r, g, b;
};

// The tiles as the runtime holds them after the builder has run.
class BuiltTiles : public ::testing::Test {
protected:
  // Runs once before the suite's first test, so the build cost is paid once. The game lives on the
  // heap because the fixture's members are static.
  static void SetUpTestSuite() {
    game_ = new testing::HeadlessGame(1);
    buildTiles(game_->rt);
  }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }
  static const Runtime& rt() { return game_->rt; }
  // Zero is the transparent colour. The protocol test checks that the builder never plots black,
  // so any drawn pixel reads as non-zero.
  static bool opaque(SpriteId id, int x, int y) { return rt().spritePixel(id, x, y) != 0; }
  static Rgb rgb(SpriteId id, int x, int y) {
    const Colour c = rt().spritePixel(id, x, y);
    return {colourRed(c), colourGreen(c), colourBlue(c)};
  }
  // The red channel stands for the whole tone. WallIsMustardWithExactToneCounts checks that every
  // opaque wall pixel has red equal to green and no blue.
  static int grey(SpriteId id, int x, int y) { return colourRed(rt().spritePixel(id, x, y)); }
  // Scans the whole 50 by 50 tile, so the result is at most 2500.
  static int countOpaque(SpriteId id) {
    int n = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) n += opaque(id, x, y);
    return n;
  }

private:
  static testing::HeadlessGame* game_;
};
testing::HeadlessGame* BuiltTiles::game_ = nullptr;

// Transparent pixels given row by row as column runs.
struct CutRun {
  int y, first, last;
};
// Expands each run into one (x, y) pair per pixel. Note that a run gives its row first, then its
// first and last columns, both inclusive. For example, {0, 47, 49} yields (47,0), (48,0) and
// (49,0).
std::set<std::pair<int, int>> cutSet(const std::vector<CutRun>& runs) {
  std::set<std::pair<int, int>> cut;
  for (const CutRun& r : runs)
    for (int x = r.first; x <= r.last; ++x) cut.insert({x, r.y});
  return cut;
}

// Requires a two-way match: every listed pixel must be transparent, and every unlisted pixel must
// be opaque.
void expectTransparentExactly(const Runtime& rt, SpriteId id, const std::set<std::pair<int, int>>& cut) {
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      EXPECT_EQ(rt.spritePixel(id, x, y) == 0, cut.count({x, y}) == 1) << "sprite " << id << " at " << x << "," << y;
}

// ---------------------------------------------------------------------------------------------
// The builder's drawing protocol.

TEST(TileBuilder, DrawsTheFourTilesRowByRowOncePerPixelWithoutBlack) {
  testing::HeadlessGame g(3);
  std::vector<PlotRecord> plots;
  // Each plot the builder makes is appended to this vector while the pointer is set. It is cleared
  // right after the build, so later plots are not recorded.
  g.rt.plotRecorder = &plots;
  buildTiles(g.rt);
  g.rt.plotRecorder = nullptr;

  // 2470 + 2466 + 2500 + 2466 = 9902, the per-sprite counts below. They are plotted in the order
  // 1, 3, 4, 25, with no plot of another sprite in between.
  ASSERT_EQ(plots.size(), 9902u);
  const std::vector<std::pair<SpriteId, size_t>> expected = {{1, 2470}, {3, 2466}, {4, 2500}, {25, 2466}};
  size_t at = 0;
  for (const auto& [id, count] : expected) {
    int previous = -1;
    for (size_t i = 0; i < count; ++i, ++at) {
      const PlotRecord& p = plots[at];
      ASSERT_EQ(p.sprite, id) << "plot " << at;
      ASSERT_TRUE(p.x >= 0 && p.x < 50 && p.y >= 0 && p.y < 50);
      // Row-major index. It must strictly rise, which forbids both going back and plotting the
      // same pixel twice. For example, (49,0) is 49 and the next row's (0,1) is 50.
      const int place = p.y * 50 + p.x;
      EXPECT_GT(place, previous) << "sprite " << id << " plots out of row order at " << p.x << "," << p.y;
      previous = place;
      EXPECT_NE(p.colour, 0u) << "black plotted in sprite " << id;
      EXPECT_EQ(g.rt.spritePixel(id, p.x, p.y), p.colour);
    }
    const Sprite* s = g.rt.sprite(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 50);
    EXPECT_EQ(s->height, 50);
    EXPECT_TRUE(s->drawingFinished);
  }
  // Sprite ids are not contiguous, and 24 must stay unbuilt.
  EXPECT_FALSE(g.rt.spriteExists(24));
}

TEST(TileBuilder, BuildsTheSameTilesEveryTime) {
  // The seeds differ, but the pixels must match, so the builder takes no randomness from the
  // runtime's seed.
  testing::HeadlessGame a(1), b(99);
  buildTiles(a.rt);
  buildTiles(b.rt);
  for (SpriteId id : {1, 3, 4, 25}) EXPECT_EQ(a.rt.sprite(id)->pixels, b.rt.sprite(id)->pixels) << id;
}

// ---------------------------------------------------------------------------------------------
// Wall tile.

constexpr SpriteId Wall = 1;

// The inner 39 by 39 face, columns and rows 6 to 44, inside the bevels.
bool wallFace(int x, int y) { return x >= 6 && x <= 44 && y >= 6 && y <= 44; }
// The face pixels the face-range checks skip. These are the far-side frame dots at column and row
// 43, three bright frame corners, and two dark ones next to the lower-right corner.
bool wallFramePixel(int x, int y) {
  const std::set<std::pair<int, int>> frame = {{43, 7},  {43, 10}, {43, 12}, {43, 15}, {43, 16}, {7, 43},
                                               {10, 43}, {12, 43}, {15, 43}, {16, 43}, {6, 6},   {42, 6},
                                               {6, 42},  {44, 43}, {43, 44}};
  return frame.count({x, y}) == 1;
}
// Pixels of the lower-right corner, held to the dark range in WallNamedPixelsAndDarkPlaces.
const std::vector<Point> WallDarkCorner = {{36, 49}, {38, 49}, {39, 49}, {40, 49}, {41, 49}, {43, 49}, {49, 36},
                                           {49, 38}, {49, 40}, {49, 41}, {49, 43}, {43, 46}, {43, 47}, {44, 45},
                                           {44, 48}, {45, 44}, {45, 46}, {45, 47}, {46, 43}, {47, 43}, {48, 44}};
// The first opaque pixels along the diagonal next to the upper-left, upper-right and lower-left
// cuts. For example, the upper-left cut removes (0..2,0), (0..1,1) and (0,2), which leaves (3,0),
// (2,1), (1,2) and (0,3).
const std::vector<Point> WallCornerEdges = {{3, 0}, {2, 1},  {1, 2},  {0, 3},  {46, 0},
                                            {47, 1}, {48, 2}, {0, 46}, {1, 47}, {2, 48}};
const std::vector<int> TopRibs = {4, 6, 8, 9, 10, 11, 13, 15, 16, 18, 20, 23, 25, 30, 32, 37, 42};
const std::vector<int> LeftRibs = {4, 6, 8, 9, 11, 13, 15, 16, 18, 20, 21, 23, 25, 30, 32, 34, 35, 37, 39, 42};
const std::vector<int> TopDots = {7, 10, 12, 14, 17, 19, 24, 26, 29, 31, 33, 36, 38, 43};
const std::vector<int> LeftDots = {7, 9, 10, 12, 14, 17, 19, 24, 26, 29, 31, 33, 34, 36, 38, 43};

// Linear searches. The lists are short, and the lookup runs only once per bevel pixel.
bool listed(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
bool listed(const std::vector<Point>& list, int x, int y) {
  return std::any_of(list.begin(), list.end(), [&](Point p) { return p.x == x && p.y == y; });
}

TEST_F(BuiltTiles, WallSilhouetteCutsThirtyCornerPixels) {
  // Each run is {row, first column, last column}. The runs add up to 3+3+2+2+1+1+1+1+1+2+2+3+4+4 =
  // 30, so 2470 pixels are left, matching sprite 1's plot count.
  const auto cut = cutSet({{0, 0, 2}, {0, 47, 49}, {1, 0, 1}, {1, 48, 49}, {2, 0, 0}, {2, 49, 49}, {3, 49, 49},
                           {46, 49, 49}, {47, 0, 0}, {47, 48, 49}, {48, 0, 1}, {48, 47, 49}, {49, 0, 3}, {49, 46, 49}});
  ASSERT_EQ(cut.size(), 30u);
  expectTransparentExactly(rt(), Wall, cut);
}

TEST_F(BuiltTiles, WallIsMustardWithExactToneCounts) {
  std::map<int, int> tones;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      if (!opaque(Wall, x, y)) continue;
      const Rgb c = rgb(Wall, x, y);
      EXPECT_EQ(c.r, c.g) << x << "," << y;
      EXPECT_EQ(c.b, 0) << x << "," << y;
      ++tones[c.r];
    }
  EXPECT_EQ(tones.size(), 155u);
  EXPECT_EQ(tones.begin()->first, 46);
  EXPECT_EQ(tones.rbegin()->first, 223);

  struct Band {
    int first, last, pixels;
  };
  // The five bands cover 46 to 223, the full tone span, so their counts add to every opaque pixel:
  // 55 + 405 + 1605 + 215 + 190 = 2470.
  for (const Band& b : std::vector<Band>{{46, 79, 55}, {80, 109, 405}, {110, 149, 1605}, {150, 179, 215}, {180, 223, 190}}) {
    int n = 0;
    for (int v = b.first; v <= b.last; ++v) n += tones.count(v) ? tones[v] : 0;
    EXPECT_EQ(n, b.pixels) << "tones " << b.first << " to " << b.last;
  }

  const std::map<int, int> palette = {
      {91, 26},  {92, 40},  {93, 31},  {117, 27}, {121, 26}, {122, 33}, {123, 36}, {124, 53}, {125, 41}, {126, 51},
      {128, 64}, {129, 83}, {130, 68}, {131, 75}, {132, 90}, {133, 98}, {134, 71}, {135, 72}, {136, 94}, {137, 66},
      {138, 64}, {139, 39}, {140, 66}, {142, 39}, {143, 54}, {144, 30}, {145, 31}, {146, 38}, {148, 25}};
  for (const auto& [v, n] : tones) {
    if (palette.count(v)) EXPECT_EQ(n, palette.at(v)) << "tone " << v;
    else EXPECT_LT(n, 25) << "tone " << v << " covers one percent though it is off the palette";
  }
  for (const auto& [v, n] : palette) EXPECT_TRUE(tones.count(v)) << "palette tone " << v << " missing";
}

TEST_F(BuiltTiles, WallNamedPixelsAndDarkPlaces) {
  struct Named {
    int x, y, v;
  };
  for (const Named& n : std::vector<Named>{{6, 6, 202}, {42, 6, 180}, {6, 42, 192}, {44, 43, 53}, {43, 44, 54}})
    EXPECT_EQ(grey(Wall, n.x, n.y), n.v) << n.x << "," << n.y;

  struct Range {
    const char* what;
    std::vector<Point> pixels;
    int low, high;
  };
  std::vector<Point> spot, farDots, lineFiveDots;
  for (int y = 31; y <= 34; ++y)
    for (int x = 47; x <= 49; ++x) spot.push_back({x, y});
  // The comma operator pushes both the column-43 dot and its row-43 mirror for each of the five
  // positions.
  for (int d : {7, 10, 12, 15, 16}) farDots.push_back({43, d}), farDots.push_back({d, 43});
  for (int x : TopDots) lineFiveDots.push_back({x, 5});
  for (int y : LeftDots) lineFiveDots.push_back({5, y});
  const std::vector<Range> ranges = {
      {"dark corner", WallDarkCorner, 46, 76},     {"dark spot", spot, 57, 76},
      {"corner edges", WallCornerEdges, 60, 80},   {"far frame dots", farDots, 172, 218},
      {"line 5 dots", lineFiveDots, 176, 223},
  };
  for (const Range& r : ranges)
    for (Point p : r.pixels) {
      EXPECT_GE(grey(Wall, p.x, p.y), r.low) << r.what << " " << p.x << "," << p.y;
      EXPECT_LE(grey(Wall, p.x, p.y), r.high) << r.what << " " << p.x << "," << p.y;
    }

  // Everything on the face but the dotted frame stays between 100 and 163.
  for (int y = 6; y <= 44; ++y)
    for (int x = 6; x <= 44; ++x)
      if (!wallFramePixel(x, y)) {
        EXPECT_GE(grey(Wall, x, y), 100) << x << "," << y;
        EXPECT_LE(grey(Wall, x, y), 163) << x << "," << y;
      }
  // The frame's far sides fade into the face: no bright dots beyond row and column 16.
  for (int d = 17; d <= 42; ++d) {
    EXPECT_LE(grey(Wall, 43, d), 163) << d;
    EXPECT_LE(grey(Wall, d, 43), 163) << d;
  }
}

// The light bevel's pixels of one line, split into the pixels on ribs (or dots) and between.
struct LineTones {
  std::vector<int> on, between;
};
LineTones lightLine(const Runtime& rt, int d) {
  LineTones t;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      if (rt.spritePixel(Wall, x, y) == 0 || wallFace(x, y) || x + y > 50 || std::min(x, y) != d) continue;
      if (listed(WallCornerEdges, x, y)) continue;
      const bool top = y <= x;
      const int along = top ? x : y;
      bool on = false;
      if (d >= 1 && d <= 4) on = listed(top ? TopRibs : LeftRibs, along);
      if (d == 5) on = listed(top ? TopDots : LeftDots, along);
      (on ? t.on : t.between).push_back(colourRed(rt.spritePixel(Wall, x, y)));
    }
  return t;
}
double mean(const std::vector<int>& v) {
  double s = 0;
  for (int x : v) s += x;
  return v.empty() ? 0 : s / static_cast<double>(v.size());
}

TEST_F(BuiltTiles, WallBevelsKeepTheirLinesTones) {
  struct LineCase {
    int line;
    double on, between, tolerance;
  };
  // Light bevel: ribbed lines 1 to 4, dotted line 5, the smooth edge line 0.
  for (const LineCase& c : std::vector<LineCase>{{0, 0, 132, 6}, {1, 182, 133, 13}, {2, 204, 173, 7},
                                                  {3, 201, 167, 7}, {4, 175, 145, 14}, {5, 201, 139, 7}}) {
    const LineTones t = lightLine(rt(), c.line);
    if (c.line > 0) {
      EXPECT_NEAR(mean(t.on), c.on, c.tolerance) << "light line " << c.line << " ribs";
      EXPECT_GT(mean(t.on), mean(t.between) + 20) << "light line " << c.line;
    }
    EXPECT_NEAR(mean(t.between), c.between, c.tolerance) << "light line " << c.line;
  }
  const LineTones edge = lightLine(rt(), 0);
  EXPECT_GE(*std::min_element(edge.between.begin(), edge.between.end()), 110);
  EXPECT_LE(*std::max_element(edge.between.begin(), edge.between.end()), 160);

  // Dark bevel: flat lines near their means, nine tenths of it between 74 and 103.
  const std::array<double, 5> darkMeans = {88, 91, 91, 86, 93};
  std::array<double, 5> sum{};
  std::array<int, 5> count{};
  int inRange = 0, all = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      // The lower-right half, x + y ≥ 51, outside the face. Every pixel there lies within 4 of the
      // right or bottom edge, so d stays in 0..4 and indexes the arrays.
      if (!opaque(Wall, x, y) || wallFace(x, y) || x + y < 51) continue;
      const size_t d = static_cast<size_t>(std::min(49 - x, 49 - y));
      sum[d] += grey(Wall, x, y);
      ++count[d];
      ++all;
      inRange += grey(Wall, x, y) >= 74 && grey(Wall, x, y) <= 103;
    }
  EXPECT_EQ(all, 421);
  for (size_t d = 0; d < 5; ++d) EXPECT_NEAR(sum[d] / count[d], darkMeans[d], 3.0) << "dark line " << d;
  // 0.87 × 421 = 366.27, so at least 367 of the 421 pixels must fall in 74..103.
  EXPECT_GE(inRange, 0.87 * all);

  // The three corner cuts' edges average about 68.
  double edges = 0;
  for (Point p : WallCornerEdges) edges += grey(Wall, p.x, p.y);
  EXPECT_NEAR(edges / WallCornerEdges.size(), 68, 4);

  // The left band nearly mirrors the top band across the diagonal.
  double diff = 0;
  int pairs = 0;
  for (int d = 1; d <= 5; ++d)
    for (int a = d + 1; a <= 44; ++a) diff += std::abs(grey(Wall, a, d) - grey(Wall, d, a)), ++pairs;
  EXPECT_LT(diff / pairs, 20);
}

TEST_F(BuiltTiles, WallFaceReadsAsRoughStoneLitFromTheUpperLeft) {
  std::vector<int> face;
  double neighbourDiff = 0;
  int neighbours = 0;
  for (int y = 6; y <= 44; ++y)
    for (int x = 6; x <= 44; ++x) {
      face.push_back(grey(Wall, x, y));
      // Each interior pair is counted once. This gives 38 × 39 horizontal pairs and as many
      // vertical ones, 2964 in all.
      if (x < 44) neighbourDiff += std::abs(grey(Wall, x, y) - grey(Wall, x + 1, y)), ++neighbours;
      if (y < 44) neighbourDiff += std::abs(grey(Wall, x, y) - grey(Wall, x, y + 1)), ++neighbours;
    }
  EXPECT_NEAR(mean(face), 133, 2);
  const auto within = std::count_if(face.begin(), face.end(), [](int v) { return v >= 116 && v <= 150; });
  // 0.87 × 1521 face pixels = 1323.27, so at least 1324 must lie in 116..150.
  EXPECT_GE(within, 0.87 * face.size());
  EXPECT_NEAR(neighbourDiff / neighbours, 6, 1.5);

  // Nine 13 by 13 blocks: all near the mean, the left third the lightest.
  for (int by = 0; by < 3; ++by)
    for (int bx = 0; bx < 3; ++bx) {
      double s = 0;
      // Three blocks of 13 span 39 pixels, exactly the face's columns and rows 6 to 44. Each block
      // holds 169 pixels.
      for (int y = 6 + 13 * by; y < 19 + 13 * by; ++y)
        for (int x = 6 + 13 * bx; x < 19 + 13 * bx; ++x) s += grey(Wall, x, y);
      const double m = s / 169;
      EXPECT_GE(m, bx == 0 ? 133.5 : 127.0) << "block " << bx << "," << by;
      EXPECT_LE(m, bx == 0 ? 138.5 : 136.0) << "block " << bx << "," << by;
    }

  // Light-dark boundaries run level or falling to the right: across the face, brightness changes
  // point down-left or up-right far more than down-right, so the gradients' x-y products sum negative.
  double xy = 0, xx = 0, yy = 0;
  // Stops one short of the face's edges, so the 3 by 3 Sobel window stays on the face. gx rises
  // when the tone brightens to the right, and gy when it brightens downwards.
  for (int y = 7; y <= 43; ++y)
    for (int x = 7; x <= 43; ++x) {
      auto v = [&](int px, int py) { return static_cast<double>(grey(Wall, px, py)); };
      const double gx = v(x + 1, y - 1) + 2 * v(x + 1, y) + v(x + 1, y + 1) - v(x - 1, y - 1) - 2 * v(x - 1, y) - v(x - 1, y + 1);
      const double gy = v(x - 1, y + 1) + 2 * v(x, y + 1) + v(x + 1, y + 1) - v(x - 1, y - 1) - 2 * v(x, y - 1) - v(x + 1, y - 1);
      xy += gx * gy, xx += gx * gx, yy += gy * gy;
    }
  // The normalised correlation of the two gradient components lies between −1 and 1, which makes
  // the bound independent of contrast.
  EXPECT_LT(xy / std::sqrt(xx * yy), -0.1);

  // The five creases are dark, the named patches light.
  struct Box {
    int x0, y0, x1, y1;
  };
  for (const Box& crease : std::vector<Box>{{17, 31, 27, 38}, {39, 33, 44, 38}, {15, 13, 26, 14}, {41, 12, 44, 21}, {29, 14, 34, 19}}) {
    int darkest = 255;
    for (int y = crease.y0; y <= crease.y1; ++y)
      for (int x = crease.x0; x <= crease.x1; ++x)
        if (!wallFramePixel(x, y)) darkest = std::min(darkest, grey(Wall, x, y));
    // Frame pixels are skipped, so a dark frame dot cannot stand in for the crease.
    EXPECT_LE(darkest, 118) << "crease at " << crease.x0 << "," << crease.y0;
  }
  for (const Box& patch : std::vector<Box>{{7, 34, 16, 42}, {6, 15, 10, 22}, {9, 25, 14, 31}}) {
    int lightest = 0;
    for (int y = patch.y0; y <= patch.y1; ++y)
      for (int x = patch.x0; x <= patch.x1; ++x)
        if (!wallFramePixel(x, y)) lightest = std::max(lightest, grey(Wall, x, y));
    // Passes if any one non-frame pixel in the box reaches 145.
    EXPECT_GE(lightest, 145) << "patch at " << patch.x0 << "," << patch.y0;
  }
}

} // namespace
} // namespace zel
