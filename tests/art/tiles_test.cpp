#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "art/builders.h"
#include "art/sprites.h"
#include "art/tiles/tiles_parts.h"
#include "art/tiles/tiles_data.h"
#include "headless_runtime.h"

namespace zel {
namespace {

namespace data = art::tiles::data;
using art::tiles::greenRamp;
using art::tiles::lumaGrey;

struct Point {
  int x, y;
};
struct Rgb {
  int r, g, b;
};

// The tiles as the runtime holds them after the builder has run.
class BuiltTiles : public testing::BuiltOnce<art::buildTiles> {
protected:
  static bool opaque(SpriteId id, int x, int y) { return rt().spritePixel(id, x, y) != 0; }
  static Rgb rgb(SpriteId id, int x, int y) {
    const Colour c = rt().spritePixel(id, x, y);
    return {colourRed(c), colourGreen(c), colourBlue(c)};
  }
  static int grey(SpriteId id, int x, int y) { return colourRed(rt().spritePixel(id, x, y)); }
  static int countOpaque(SpriteId id) {
    int n = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) n += opaque(id, x, y);
    return n;
  }
};

// Transparent pixels given row by row as column runs.
struct CutRun {
  int y, first, last;
};
std::set<std::pair<int, int>> cutSet(const std::vector<CutRun>& runs) {
  std::set<std::pair<int, int>> cut;
  for (const CutRun& r : runs)
    for (int x = r.first; x <= r.last; ++x) cut.insert({x, r.y});
  return cut;
}

void expectTransparentExactly(const Runtime& rt, SpriteId id, const std::set<std::pair<int, int>>& cut) {
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      EXPECT_EQ(rt.spritePixel(id, x, y) == 0, cut.count({x, y}) == 1) << "sprite " << id << " at " << x << "," << y;
}

// ---------------------------------------------------------------------------------------------
// Wall tile.

constexpr SpriteId Wall = sprite::WallTile;

bool wallFace(int x, int y) { return x >= 6 && x <= 44 && y >= 6 && y <= 44; }
// The wall's lists, read from its text tables.
std::vector<int> tableColumn(const art::NumberTable& table, int column = 0) {
  std::vector<int> values;
  for (int r = 0; r < table.rows(); ++r) values.push_back(table.at(r, column));
  return values;
}
std::vector<Point> tablePoints(const art::NumberTable& table) {
  std::vector<Point> points;
  for (int r = 0; r < table.rows(); ++r) points.push_back({table.at(r, 0), table.at(r, 1)});
  return points;
}
const std::vector<Point> WallDarkCorner = tablePoints(data::wall_dark_corner);
const std::vector<Point> WallCornerEdges = tablePoints(data::wall_corner_edges);
const std::vector<int> TopRibs = tableColumn(data::wall_top_ribs);
const std::vector<int> LeftRibs = tableColumn(data::wall_left_ribs);
const std::vector<int> TopDots = tableColumn(data::wall_top_dots);
const std::vector<int> LeftDots = tableColumn(data::wall_left_dots);
const std::vector<int> FrameFarDots = tableColumn(data::wall_frame_far_dots);

// The dotted frame's pixels that stand out from the face: its far dots and its named pixels.
bool wallFramePixel(int x, int y) {
  for (const art::NamedPixel& p : data::wall_named_pixels)
    if (p.x == x && p.y == y) return true;
  for (int d : FrameFarDots)
    if ((x == 43 && y == d) || (x == d && y == 43)) return true;
  return false;
}

bool listed(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
bool listed(const std::vector<Point>& list, int x, int y) {
  return std::any_of(list.begin(), list.end(), [&](Point p) { return p.x == x && p.y == y; });
}

TEST_F(BuiltTiles, WallSilhouetteCutsThirtyCornerPixels) {
  std::vector<CutRun> runs;
  for (int r = 0; r < data::wall_cuts.rows(); ++r) runs.push_back({data::wall_cuts.at(r, 0), data::wall_cuts.at(r, 1), data::wall_cuts.at(r, 2)});
  const auto cut = cutSet(runs);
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

  // Every band holds exactly its pixels; together they cover the whole wall.
  const art::NumberTable& bands = data::wall_tone_bands;
  int banded = 0;
  for (int b = 0; b < bands.rows(); ++b) {
    int n = 0;
    for (int v = bands.at(b, 0); v <= bands.at(b, 1); ++v) n += tones.count(v) ? tones[v] : 0;
    EXPECT_EQ(n, bands.at(b, 2)) << "tones " << bands.at(b, 0) << " to " << bands.at(b, 1);
    banded += bands.at(b, 2);
  }
  EXPECT_EQ(banded, 2470);

  // The palette's tones exactly as often as it says, every other tone under one percent.
  std::map<int, int> palette;
  for (int r = 0; r < data::wall_palette.rows(); ++r) palette[data::wall_palette.at(r, 0)] = data::wall_palette.at(r, 1);
  EXPECT_EQ(palette.size(), 29u);
  for (const auto& [v, n] : tones) {
    if (palette.count(v)) EXPECT_EQ(n, palette.at(v)) << "tone " << v;
    else EXPECT_LT(n, 25) << "tone " << v << " covers one percent though it is off the palette";
  }
  for (const auto& [v, n] : palette) EXPECT_TRUE(tones.count(v)) << "palette tone " << v << " missing";
}

TEST_F(BuiltTiles, WallNamedPixelsAndDarkPlaces) {
  for (const art::NamedPixel& n : data::wall_named_pixels) EXPECT_EQ(rt().spritePixel(Wall, n.x, n.y), n.colour) << n.x << "," << n.y;
  EXPECT_EQ(std::size(data::wall_named_pixels), 5u);

  struct Range {
    const char* what;
    std::vector<Point> pixels;
    int low, high;
  };
  std::vector<Point> spot, farDots, lineFiveDots;
  for (int y = data::wall_dark_spot.at(0, 1); y <= data::wall_dark_spot.at(0, 2); ++y)
    for (int x = data::wall_dark_spot.at(0, 0); x <= 49; ++x) spot.push_back({x, y});
  EXPECT_EQ(spot.size(), 12u);
  for (int d : FrameFarDots) farDots.push_back({43, d}), farDots.push_back({d, 43});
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
  // Light bevel: the smooth edge line 0, ribbed lines 1 to 4, dotted line 5, each near its
  // tones on and between the ribs, within these tolerances.
  const std::array<double, 6> tolerance = {6, 13, 7, 7, 8, 7};
  const art::NumberTable& lineTones = data::wall_light_line_tones;
  ASSERT_EQ(lineTones.rows(), 6);
  for (int line = 0; line < 6; ++line) {
    const LineTones t = lightLine(rt(), line);
    if (line > 0) {
      EXPECT_NEAR(mean(t.on), lineTones.at(line, 0), tolerance[line]) << "light line " << line << " ribs";
      EXPECT_GT(mean(t.on), mean(t.between) + 20) << "light line " << line;
    }
    EXPECT_NEAR(mean(t.between), lineTones.at(line, 1), tolerance[line]) << "light line " << line;
  }
  const LineTones edge = lightLine(rt(), 0);
  EXPECT_GE(*std::min_element(edge.between.begin(), edge.between.end()), 110);
  EXPECT_LE(*std::max_element(edge.between.begin(), edge.between.end()), 160);

  // Dark bevel: flat lines near their means, nine tenths of it between 74 and 103.
  const std::vector<int> darkMeans = tableColumn(data::wall_dark_line_tones);
  ASSERT_EQ(darkMeans.size(), 5u);
  std::array<double, 5> sum{};
  std::array<int, 5> count{};
  int inRange = 0, all = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      if (!opaque(Wall, x, y) || wallFace(x, y) || x + y < 51) continue;
      const size_t d = static_cast<size_t>(std::min(49 - x, 49 - y));
      sum[d] += grey(Wall, x, y);
      ++count[d];
      ++all;
      inRange += grey(Wall, x, y) >= 74 && grey(Wall, x, y) <= 103;
    }
  EXPECT_EQ(all, 421);
  for (size_t d = 0; d < 5; ++d) EXPECT_NEAR(sum[d] / count[d], darkMeans[d], 3.0) << "dark line " << d;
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
      if (x < 44) neighbourDiff += std::abs(grey(Wall, x, y) - grey(Wall, x + 1, y)), ++neighbours;
      if (y < 44) neighbourDiff += std::abs(grey(Wall, x, y) - grey(Wall, x, y + 1)), ++neighbours;
    }
  EXPECT_NEAR(mean(face), 133, 2);
  const auto within = std::count_if(face.begin(), face.end(), [](int v) { return v >= 116 && v <= 150; });
  EXPECT_GE(within, 0.87 * face.size());
  EXPECT_NEAR(neighbourDiff / neighbours, 6, 1.5);

  // Nine 13 by 13 blocks: all near the mean, the left third the lightest.
  for (int by = 0; by < 3; ++by)
    for (int bx = 0; bx < 3; ++bx) {
      double s = 0;
      for (int y = 6 + 13 * by; y < 19 + 13 * by; ++y)
        for (int x = 6 + 13 * bx; x < 19 + 13 * bx; ++x) s += grey(Wall, x, y);
      const double m = s / 169;
      EXPECT_GE(m, bx == 0 ? 133.5 : 127.0) << "block " << bx << "," << by;
      EXPECT_LE(m, bx == 0 ? 138.5 : 136.0) << "block " << bx << "," << by;
    }

  // Light-dark boundaries run level or falling to the right: across the face, brightness changes
  // point down-left or up-right far more than down-right, so the gradients' x-y products sum negative.
  double xy = 0, xx = 0, yy = 0;
  for (int y = 7; y <= 43; ++y)
    for (int x = 7; x <= 43; ++x) {
      auto v = [&](int px, int py) { return static_cast<double>(grey(Wall, px, py)); };
      const double gx = v(x + 1, y - 1) + 2 * v(x + 1, y) + v(x + 1, y + 1) - v(x - 1, y - 1) - 2 * v(x - 1, y) - v(x - 1, y + 1);
      const double gy = v(x - 1, y + 1) + 2 * v(x, y + 1) + v(x + 1, y + 1) - v(x - 1, y - 1) - 2 * v(x, y - 1) - v(x + 1, y - 1);
      xy += gx * gy, xx += gx * gx, yy += gy * gy;
    }
  EXPECT_LT(xy / std::sqrt(xx * yy), -0.1);

  // The five creases are dark, the named patches light.
  struct Box {
    int x0, y0, x1, y1;
  };
  auto boxes = [](const art::NumberTable& table) {
    std::vector<Box> list;
    for (int r = 0; r < table.rows(); ++r) list.push_back({table.at(r, 0), table.at(r, 1), table.at(r, 2), table.at(r, 3)});
    return list;
  };
  for (const Box& crease : boxes(data::wall_creases)) {
    int darkest = 255;
    for (int y = crease.y0; y <= crease.y1; ++y)
      for (int x = crease.x0; x <= crease.x1; ++x)
        if (!wallFramePixel(x, y)) darkest = std::min(darkest, grey(Wall, x, y));
    EXPECT_LE(darkest, 118) << "crease at " << crease.x0 << "," << crease.y0;
  }
  for (const Box& patch : boxes(data::wall_light_patches)) {
    int lightest = 0;
    for (int y = patch.y0; y <= patch.y1; ++y)
      for (int x = patch.x0; x <= patch.x1; ++x)
        if (!wallFramePixel(x, y)) lightest = std::max(lightest, grey(Wall, x, y));
    EXPECT_GE(lightest, 145) << "patch at " << patch.x0 << "," << patch.y0;
  }
}

// ---------------------------------------------------------------------------------------------
// Crate tile.

constexpr SpriteId Crate = sprite::CrateTile;

bool braceByRule(int x, int y) { return std::abs(x - y) <= 5 || std::abs(x + y - 49) <= 5; }

bool listedIn(std::span<const art::NamedPixel> pixels, int x, int y) {
  return std::any_of(pixels.begin(), pixels.end(), [&](const art::NamedPixel& p) { return p.x == x && p.y == y; });
}

// The crate is cut away where its corner blocks list no pixel, in the upper corners and mirrored.
const std::set<std::pair<int, int>>& crateCut() {
  static const auto cut = [] {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y <= 5; ++y)
      for (int x : {0, 1, 2, 3, 4, 45, 46, 47, 48, 49})
        if (!listedIn(data::crate_corner_blocks, x, y)) pixels.insert({x, y}), pixels.insert({x, 49 - y});
    return pixels;
  }();
  return cut;
}

TEST_F(BuiltTiles, CrateSilhouetteAndMirror) {
  ASSERT_EQ(crateCut().size(), 34u);
  expectTransparentExactly(rt(), Crate, crateCut());
  EXPECT_EQ(countOpaque(Crate), 2466);
  // The lower half mirrors the upper half, but for a few pixels of the outer right column.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 49; ++x) EXPECT_EQ(rt().spritePixel(Crate, x, y), rt().spritePixel(Crate, x, 49 - y)) << x << "," << y;
  int differing = 0;
  for (int y = 0; y < 25; ++y) {
    const Rgb a = rgb(Crate, 49, y), b = rgb(Crate, 49, 49 - y);
    if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
    ++differing;
    const int channels = (a.r != b.r) + (a.g != b.g) + (a.b != b.b);
    EXPECT_EQ(channels, 1) << "row " << y;
    EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 16) << "row " << y;
  }
  EXPECT_EQ(differing, 10);
}

TEST_F(BuiltTiles, CrateBraceRuleMarksExactlyThePalePixels) {
  for (int y = 7; y <= 42; ++y)
    for (int x = 6; x <= 43; ++x) EXPECT_EQ(rgb(Crate, x, y).b >= 110, braceByRule(x, y)) << x << "," << y;
  // Row 25 and column 25 cross the brace at its centre: fields either side, edges at 19 and 30.
  for (int i = 7; i <= 42; ++i) {
    EXPECT_EQ(rgb(Crate, i, 25).b >= 110, i >= 19 && i <= 30) << "row 25 at " << i;
    EXPECT_EQ(rgb(Crate, 25, i).b >= 110, i >= 19 && i <= 30) << "column 25 at " << i;
  }
}

TEST_F(BuiltTiles, CrateNamedColours) {
  // Listed pixels keep their colours in the upper half and, mirrored, in the lower half (but for
  // the outer right column, which drifts there).
  const std::vector<std::span<const art::NamedPixel>> lists = {data::crate_corner_blocks, data::crate_end_board_pixels,
                                                               data::crate_side_board_pixels, data::crate_lip_pixels,
                                                               data::crate_field_pixels, data::crate_brace_by_lip};
  size_t listedPixels = 0;
  for (const auto& list : lists)
    for (const art::NamedPixel& p : list) {
      ++listedPixels;
      EXPECT_EQ(rt().spritePixel(Crate, p.x, p.y), p.colour) << p.x << "," << p.y;
      if (p.x != 49) {
        EXPECT_EQ(rt().spritePixel(Crate, p.x, 49 - p.y), p.colour) << p.x << "," << 49 - p.y;
      }
    }
  EXPECT_GT(listedPixels, 100u);

  // Colours placed by rule: the darkest side-field shadow and the side fields' darkest points.
  struct Named {
    int x, y;
    Rgb c;
  };
  for (const Named& n : std::vector<Named>{{11, 17, {186, 115, 41}}, {6, 24, {178, 119, 61}}, {43, 24, {179, 118, 60}},
                                           {3, 46, {168, 210, 232}}, {44, 47, {93, 10, 0}}, {0, 42, {123, 42, 7}}}) {
    const Rgb c = rgb(Crate, n.x, n.y);
    EXPECT_TRUE(c.r == n.c.r && c.g == n.c.g && c.b == n.c.b)
        << n.x << "," << n.y << " is " << c.r << "," << c.g << "," << c.b << " not " << n.c.r << "," << n.c.g << "," << n.c.b;
  }
  // The darkest pixel of the tile is the top-right cut's end, by the sum of its channels.
  int darkest = 1000;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if (opaque(Crate, x, y)) darkest = std::min(darkest, rgb(Crate, x, y).r + rgb(Crate, x, y).g + rgb(Crate, x, y).b);
  EXPECT_EQ(darkest, 63 + 29 + 2);
}

TEST_F(BuiltTiles, CrateBoardsAreFlatStripes) {
  // End boards: rows 0 to 4 within two levels per channel over x 8 to 41, at the stated stripes.
  auto tableRgbs = [](const art::NumberTable& table) {
    std::vector<Rgb> colours;
    for (int r = 0; r < table.rows(); ++r) colours.push_back({table.at(r, 0), table.at(r, 1), table.at(r, 2)});
    return colours;
  };
  const std::vector<Rgb> stripes = tableRgbs(data::crate_end_board_stripes);
  ASSERT_EQ(stripes.size(), 5u);
  for (int row = 0; row < 5; ++row)
    for (int x = 8; x <= 41; ++x) {
      const Rgb c = rgb(Crate, x, row);
      EXPECT_LE(std::abs(c.r - stripes[row].r), 2) << x << "," << row;
      EXPECT_LE(std::abs(c.g - stripes[row].g), 2) << x << "," << row;
      EXPECT_LE(std::abs(c.b - stripes[row].b), 2) << x << "," << row;
    }
  // Side boards: each column within four levels over rows 11 to 38, darker outwards, and the
  // right board lighter than the left.
  const std::vector<Rgb> left = tableRgbs(data::crate_left_side_columns), right = tableRgbs(data::crate_right_side_columns);
  ASSERT_EQ(left.size(), 5u);
  ASSERT_EQ(right.size(), 5u);
  for (int i = 0; i < 5; ++i)
    for (int y = 11; y <= 38; ++y) {
      const Rgb l = rgb(Crate, i, y), r = rgb(Crate, 49 - i, y);
      EXPECT_LE(std::abs(l.r - left[i].r) + std::abs(l.g - left[i].g), 8) << "left column " << i << " row " << y;
      EXPECT_LE(std::abs(r.r - right[i].r) + std::abs(r.g - right[i].g), 8) << "right column " << 49 - i << " row " << y;
      if (i < 4) {
        EXPECT_LT(rgb(Crate, i, y).r, rgb(Crate, i + 1, y).r);
      }
      EXPECT_GT(r.r + r.g + r.b, l.r + l.g + l.b);
    }
}

TEST_F(BuiltTiles, CrateColoursStayOffTheGreenRampSeam) {
  std::set<Colour> colours;
  int lowest = 255, highest = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      if (!opaque(Crate, x, y)) continue;
      const int g = lumaGrey(rt().spritePixel(Crate, x, y));
      EXPECT_FALSE(g >= 116 && g <= 118) << x << "," << y << " grey " << g;
      lowest = std::min(lowest, g);
      highest = std::max(highest, g);
      colours.insert(rt().spritePixel(Crate, x, y));
    }
  EXPECT_EQ(lowest, 33);
  EXPECT_EQ(highest, 199);
}

TEST_F(BuiltTiles, CrateStatistics) {
  std::map<Colour, int> counts;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if (opaque(Crate, x, y)) ++counts[rt().spritePixel(Crate, x, y)];
  // The commonest colours: the brace body and the end-board stripes, roughly as often as stated.
  struct Common {
    Rgb c;
    int pixels, tolerance;
  };
  for (const Common& c : std::vector<Common>{{{189, 163, 146}, 114, 30}, {{121, 38, 2}, 76, 4}, {{106, 22, 0}, 68, 0},
                                             {{135, 57, 19}, 66, 0}, {{120, 33, 0}, 40, 0}, {{155, 77, 32}, 26, 0},
                                             {{121, 32, 0}, 26, 0}}) {
    const Colour packed = packColour(c.c.r, c.c.g, c.c.b);
    EXPECT_NEAR(counts.count(packed) ? counts[packed] : 0, c.pixels, c.tolerance) << c.c.r << "," << c.c.g << "," << c.c.b;
  }
  // Many distinct colours, most of them in gradients.
  EXPECT_GE(counts.size(), 300u);

  // The top and bottom fields are about 20 levels lighter than the left and right fields.
  double endFields = 0, sideFields = 0;
  int ends = 0, sides = 0;
  for (int y = 7; y <= 42; ++y)
    for (int x = 6; x <= 43; ++x) {
      if (braceByRule(x, y)) continue;
      const Rgb c = rgb(Crate, x, y);
      const bool endField = (y < x && y < 49 - x) || (y > x && y > 49 - x);
      (endField ? endFields : sideFields) += c.r;
      ++(endField ? ends : sides);
    }
  EXPECT_EQ(ends + sides, 676);
  EXPECT_NEAR(endFields / ends - sideFields / sides, 20, 6);
}

// ---------------------------------------------------------------------------------------------
// Crate-on-target tile.

constexpr SpriteId CrateOnTarget = sprite::CrateOnTargetTile;

TEST(GreenRamp, MapsCrateColoursByTheirGrey) {
  struct Case {
    Rgb in;
    Rgb out;
  };
  const std::vector<Case> cases = {
      {{189, 163, 146}, {0, 177, 28}}, {{189, 162, 145}, {0, 177, 28}}, {{93, 10, 0}, {0, 36, 0}},
      {{106, 22, 0}, {0, 48, 0}},      {{168, 210, 232}, {0, 208, 45}}, {{163, 204, 220}, {0, 202, 42}},
      {{121, 38, 2}, {0, 63, 0}},      {{135, 57, 19}, {0, 82, 0}},     {{155, 77, 32}, {0, 103, 0}},
      {{186, 124, 65}, {0, 144, 9}},   {{206, 143, 81}, {0, 163, 20}},  {{190, 109, 55}, {0, 136, 5}},
      // grey 115, 119 and 125, either side of the seam
      {{115, 115, 115}, {0, 125, 0}},  {{119, 119, 119}, {0, 128, 0}},  {{125, 125, 125}, {0, 134, 3}},
  };
  for (const Case& c : cases) {
    const Colour g = greenRamp(packColour(c.in.r, c.in.g, c.in.b));
    EXPECT_EQ(g, packColour(c.out.r, c.out.g, c.out.b))
        << c.in.r << "," << c.in.g << "," << c.in.b << " gives " << colourRed(g) << "," << colourGreen(g) << "," << colourBlue(g);
  }
  EXPECT_EQ(lumaGrey(packColour(189, 163, 146)), 168);
  // Neither green nor blue falls as the grey rises over the crate's levels.
  for (int grey = 34; grey <= 199; ++grey) {
    if (grey >= 116 && grey <= 119) continue;
    const Colour lower = greenRamp(packColour(grey - 1, grey - 1, grey - 1)), upper = greenRamp(packColour(grey, grey, grey));
    EXPECT_GE(colourGreen(upper), colourGreen(lower)) << grey;
    EXPECT_GE(colourBlue(upper), colourBlue(lower)) << grey;
  }
}

TEST_F(BuiltTiles, CrateOnTargetIsTheCrateInGreens) {
  expectTransparentExactly(rt(), CrateOnTarget, crateCut());
  int lowest = 255, highest = 0, blueMost = 0;
  std::set<Colour> colours;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      if (!opaque(Crate, x, y)) continue;
      const Colour c = rt().spritePixel(CrateOnTarget, x, y);
      EXPECT_EQ(c, greenRamp(rt().spritePixel(Crate, x, y))) << x << "," << y;
      EXPECT_EQ(colourRed(c), 0);
      EXPECT_EQ(colourBlue(c) == 0, colourGreen(c) <= 128) << x << "," << y;
      lowest = std::min(lowest, colourGreen(c));
      highest = std::max(highest, colourGreen(c));
      blueMost = std::max(blueMost, colourBlue(c));
      colours.insert(c);
    }
  EXPECT_EQ(lowest, 36);
  EXPECT_EQ(highest, 208);
  EXPECT_EQ(blueMost, 45);
  // Telling pixels.
  struct Named {
    int x, y;
    Rgb c;
  };
  for (const Named& n : std::vector<Named>{{44, 2, {0, 36, 0}},  {44, 47, {0, 36, 0}},  {3, 3, {0, 208, 45}},
                                           {3, 46, {0, 208, 45}}, {47, 3, {0, 202, 42}}, {47, 46, {0, 202, 42}},
                                           {4, 3, {0, 143, 9}},  {46, 3, {0, 167, 22}},  {46, 2, {0, 147, 11}},
                                           {46, 47, {0, 147, 11}}, {5, 1, {0, 136, 5}},  {44, 48, {0, 136, 5}}}) {
    const Rgb c = rgb(CrateOnTarget, n.x, n.y);
    EXPECT_TRUE(c.r == n.c.r && c.g == n.c.g && c.b == n.c.b) << n.x << "," << n.y << " is " << c.g << "," << c.b;
  }
}

TEST_F(BuiltTiles, CrateOnTargetRegionsReadAsStated) {
  // Region by region, the greens and blues that each region of the crate turns into.
  struct Region {
    const char* name;
    bool (*in)(int, int);
    int greenLow, greenHigh, blueLow, blueHigh;
  };
  auto lipRing = [](int x, int y) { return (y == 6 || y == 43) ? x >= 5 && x <= 44 : (x == 5 || x == 44) && y >= 7 && y <= 42; };
  static bool (*lip)(int, int) = +lipRing;
  const std::vector<Region> regions = {
      {"side boards", [](int x, int y) { return (x <= 4 || x >= 45) && y >= 6 && y <= 43; }, 52, 128, 0, 0},
      // End boards and corner blocks are dark green without blue, but for their few highlights.
      {"end boards",
       [](int x, int y) {
         const bool glint = (x == 5 || x == 44) && (y == 1 || y == 48);
         return x >= 5 && x <= 44 && (y <= 5 || y >= 44) && !glint;
       },
       36, 119, 0, 0},
      {"corner blocks",
       [](int x, int y) {
         const bool rivetLight = (y == 3 || y == 46) && (x == 3 || x == 4 || x == 46 || x == 47);
         const bool halo = x == 46 && (y == 2 || y == 47);
         return (x <= 4 || x >= 45) && (y <= 5 || y >= 44) && !rivetLight && !halo;
       },
       39, 125, 0, 0},
      {"lip", lip, 134, 206, 3, 44},
      {"brace", [](int x, int y) { return x >= 6 && x <= 43 && y >= 7 && y <= 42 && braceByRule(x, y); }, 165, 187, 21, 34},
      {"top and bottom fields",
       [](int x, int y) {
         return x >= 6 && x <= 43 && y >= 7 && y <= 42 && !braceByRule(x, y) && ((y < x && y < 49 - x) || (y > x && y > 49 - x));
       },
       149, 168, 12, 23},
      {"left and right fields",
       [](int x, int y) {
         return x >= 6 && x <= 43 && y >= 7 && y <= 42 && !braceByRule(x, y) && !((y < x && y < 49 - x) || (y > x && y > 49 - x));
       },
       136, 148, 5, 11},
  };
  for (const Region& r : regions) {
    int n = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) {
        if (!r.in(x, y) || !opaque(CrateOnTarget, x, y)) continue;
        ++n;
        const Rgb c = rgb(CrateOnTarget, x, y);
        EXPECT_TRUE(c.g >= r.greenLow && c.g <= r.greenHigh && c.b >= r.blueLow && c.b <= r.blueHigh)
            << r.name << " at " << x << "," << y << ": " << c.g << "," << c.b;
      }
    EXPECT_GT(n, 50) << r.name;
  }
}

// ---------------------------------------------------------------------------------------------
// Target tile.

constexpr SpriteId Target = sprite::TargetTile;

// The clover map's codes: plate, leaf, the leaf's dark rim and its darkest pixel.
int cloverCode(int x, int y) {
  if (x < 0 || y < 0 || x >= data::target_clover.width || y >= data::target_clover.height) return 0;
  return data::target_clover.code(x, y);
}
// The leaves' silhouette (the stem aside).
bool inCloverTable(int x, int y) { return cloverCode(x, y) != 0; }
bool cloverRim(int x, int y) { return cloverCode(x, y) >= 2; }
bool stemPixel(int x, int y) { return (x == 20 || x == 21) && y >= 31 && y <= 39; }

TEST_F(BuiltTiles, TargetIsAnOpaqueGreyPlate) {
  EXPECT_EQ(countOpaque(Target), 2500);
  int darkest = 255, lightest = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      const Rgb c = rgb(Target, x, y);
      EXPECT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y;
      darkest = std::min(darkest, c.r);
      lightest = std::max(lightest, c.r);
    }
  EXPECT_EQ(darkest, 5);
  EXPECT_EQ(lightest, 255);
}

TEST_F(BuiltTiles, TargetNamedGreys) {
  struct Named {
    int x, y, v;
  };
  // Listed pixels keep their greys.
  const std::vector<std::span<const art::NamedPixel>> lists = {data::target_edge_pixels, data::target_screw_pixels,
                                                               data::target_front_pixels, data::target_clover_stem,
                                                               data::target_clover_halo, data::target_stem_end};
  for (const auto& list : lists)
    for (const art::NamedPixel& p : list) EXPECT_EQ(rt().spritePixel(Target, p.x, p.y), p.colour) << p.x << "," << p.y;

  std::vector<Named> named = {
      // the bottom corners and the top edge's highlights
      {0, 49, 5}, {0, 48, 15}, {1, 49, 18}, {49, 49, 5}, {48, 49, 18}, {49, 48, 37}, {3, 0, 229}, {46, 0, 228},
      // the darkest point of the dark rim
      {9, 22, 33},
  };
  // The front rows' left ends and their middles.
  const art::NumberTable& front = data::target_front_rows;
  for (int row = 0; row < front.rows(); ++row) {
    for (int x = 0; x < 6; ++x) named.push_back({x, 43 + row, front.at(row, x)});
    named.push_back({24, 43 + row, front.at(row, 15)});
  }
  // The left screws.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      named.push_back({2 + c, 2 + r, data::target_top_screw.at(r, c)}), named.push_back({2 + c, 39 + r, data::target_bottom_screw.at(r, c)});
  for (const Named& n : named) EXPECT_EQ(grey(Target, n.x, n.y), n.v) << n.x << "," << n.y;
  EXPECT_TRUE(grey(Target, 24, 47) == 143 || grey(Target, 24, 47) == 144);
  // Right screws mirror the left ones within 3 levels; the row under the top screws is light.
  for (int y : {2, 3, 4, 5, 39, 40, 41, 42})
    for (int x = 2; x <= 5; ++x) EXPECT_LE(std::abs(grey(Target, x, y) - grey(Target, 49 - x, y)), 3) << x << "," << y;
  for (int x : {2, 3, 4, 5, 44, 45, 46, 47}) {
    EXPECT_GE(grey(Target, x, 6), 214);
    EXPECT_LE(grey(Target, x, 6), 218);
  }
}

TEST_F(BuiltTiles, TargetCloverShape) {
  // Dark pixels (below 150) around the clover are exactly its leaves, the stem aside.
  std::set<std::pair<int, int>> leaves;
  for (int y = 3; y <= 42; ++y)
    for (int x = 6; x <= 43; ++x) {
      if (stemPixel(x, y)) continue;
      const bool dark = grey(Target, x, y) < 150;
      EXPECT_EQ(dark, inCloverTable(x, y)) << x << "," << y;
      if (dark) leaves.insert({x, y});
    }
  // The dark pixels keep within the clover's box; below the stem's end the plate is plain.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if (grey(Target, x, y) < 150 && !(x >= 8 && x <= 41 && y >= 6 && y <= 39)) {
        EXPECT_TRUE(x <= 5 || x >= 44 || y >= 43) << "dark pixel off the clover at " << x << "," << y;
      }
  for (int x = 18; x <= 23; ++x) EXPECT_NEAR(grey(Target, x, 40), 205, 3) << x;
  // A quarter turn maps the leaves onto themselves, outline pixels to within one pixel.
  for (auto [x, y] : leaves) {
    const int tx = 46 - y, ty = x - 3;
    bool near = false;
    for (int dy = -1; dy <= 1 && !near; ++dy)
      for (int dx = -1; dx <= 1 && !near; ++dx) near = leaves.count({tx + dx, ty + dy}) == 1;
    EXPECT_TRUE(near) << x << "," << y;
  }
}

TEST_F(BuiltTiles, TargetCloverShading) {
  auto leaf = [](int x, int y) { return inCloverTable(x, y); };
  // Fill: from the third pixel in from the outline, 72 to 96, darker downwards.
  double upper = 0, lower = 0;
  int upperN = 0, lowerN = 0;
  for (int y = 6; y <= 37; ++y)
    for (int x = 8; x <= 41; ++x) {
      bool deep = leaf(x, y);
      for (int dy = -2; dy <= 2 && deep; ++dy)
        for (int dx = -2; dx <= 2 && deep; ++dx) deep = leaf(x + dx, y + dy) && !stemPixel(x + dx, y + dy);
      if (!deep) continue;
      EXPECT_GE(grey(Target, x, y), 72) << x << "," << y;
      EXPECT_LE(grey(Target, x, y), 96) << x << "," << y;
      if (y <= 16) upper += grey(Target, x, y), ++upperN;
      if (y >= 26) lower += grey(Target, x, y), ++lowerN;
    }
  EXPECT_GT(upper / upperN, lower / lowerN + 5);

  // The dark rim, a broken line along the inside of the outline: its pixels from 33 to 65, every
  // other outline pixel lighter.
  for (int y = 6; y <= 37; ++y)
    for (int x = 8; x <= 41; ++x) {
      if (!leaf(x, y)) continue;
      const bool outline = !leaf(x - 1, y) || !leaf(x + 1, y) || !leaf(x, y - 1) || !leaf(x, y + 1);
      if (cloverRim(x, y)) {
        EXPECT_GE(grey(Target, x, y), 33) << x << "," << y;
        EXPECT_LE(grey(Target, x, y), 65) << x << "," << y;
      } else if (outline) {
        EXPECT_GT(grey(Target, x, y), 65) << x << "," << y;
      }
    }
  // The rim's darkest pixel is the map's one marked darkest, and the darkest of all the leaves.
  int darkest = 255, darkestCode = -1;
  for (int y = 6; y <= 37; ++y)
    for (int x = 8; x <= 41; ++x)
      if (leaf(x, y) && grey(Target, x, y) < darkest) darkest = grey(Target, x, y), darkestCode = cloverCode(x, y);
  EXPECT_EQ(darkest, 33);
  EXPECT_EQ(darkestCode, 3);
  // Halo: outside pixels touching the clover, but for the staircase half-tones, are lighter than
  // the plate; the half-tones lie between plate and clover.
  for (int y = 4; y <= 39; ++y)
    for (int x = 6; x <= 43; ++x) {
      if (leaf(x, y) || stemPixel(x, y) || (x == 20 && (y == 31 || y == 32))) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) touches = touches || leaf(x + dx, y + dy);
      if (!touches) continue;
      const int sides = leaf(x - 1, y) + leaf(x + 1, y) + leaf(x, y - 1) + leaf(x, y + 1);
      if (sides >= 2) {
        EXPECT_GE(grey(Target, x, y), 150) << x << "," << y;
        EXPECT_LE(grey(Target, x, y), 254) << x << "," << y;
      } else {
        EXPECT_GE(grey(Target, x, y), 215) << x << "," << y;
        EXPECT_LE(grey(Target, x, y), 254) << x << "," << y;
      }
    }
}

TEST_F(BuiltTiles, TargetPlateStatistics) {
  // The plate face: one grey per row within 3 levels, falling by about 0.195 a row.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  int n = 0;
  for (int y = 9; y <= 42; ++y)
    for (int x = 1; x <= 48; ++x) {
      if (x >= 6 && x <= 43 && y <= 40) continue; // the clover and its rings
      if ((x <= 5 || x >= 44) && y >= 38) continue; // the bottom screws
      const double v = grey(Target, x, y);
      EXPECT_NEAR(v, 212.3 - 0.195 * y, 3.5) << x << "," << y;
      sx += y, sy += v, sxx += y * y, sxy += y * v, ++n;
    }
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  EXPECT_NEAR(slope, -0.195, 0.06);

  // Away from the clover the plate mirrors itself left to right within 2 levels, nearly everywhere.
  int pairs = 0, close = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 25; ++x) {
      if (x >= 6 && y >= 3 && y <= 40) continue;
      ++pairs;
      close += std::abs(grey(Target, x, y) - grey(Target, 49 - x, y)) <= 2;
    }
  EXPECT_GE(close, 0.93 * pairs);

  // The commonest greys are the plate face's.
  std::map<int, int> greys;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) ++greys[grey(Target, x, y)];
  int plateCommon = 0;
  for (const auto& [v, count] : greys) plateCommon += count >= 25 && v >= 202 && v <= 213;
  EXPECT_GE(plateCommon, 8);
  EXPECT_GE(greys.size(), 150u);
}

} // namespace
} // namespace zel
