/*
 * Checks the status bar sprite, built once by art::buildStatusBar, pixel by pixel. The checks
 * cover drawn-pixel and colour counts in element boxes, shared palette colours by region, enclosed
 * see-through holes, empty gaps and named probe pixels. They also cover mirror and repeat
 * relations between tube halves, screws and ticker edges, the font captions, the coin and its
 * dollar sign, and the plain grey kept for overlays. The StatusBar fixture reads the sprite
 * through spritePixel, with 0 as unplotted, and scans inclusive boxes. coinOutlineByRule builds
 * the coin outline from a geometric rule, and several tests use it to tell coin pixels from the
 * rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/lettering/caption_setting.h"
#include "art/sprites.h"
#include "art/status_bar/status_bar_data.h"
#include "headless_runtime.h"

namespace zel {
namespace {

using namespace art::lettering;

namespace data = art::status_bar::data;
using art::CharMap;
using art::NamedPixel;

constexpr SpriteId Bar = sprite::StatusBar;
constexpr int Width = sprite::StatusBarWidth, Height = sprite::StatusBarHeight;

constexpr Colour OutlineInk = packColour(34, 32, 52);
constexpr Colour FrameOrange = packColour(210, 125, 44);
constexpr Colour FrameBrown = packColour(143, 86, 59);
constexpr Colour FrameGlint = packColour(218, 212, 94);
constexpr Colour FillGrey = packColour(89, 86, 82);
constexpr Colour FillShadow = packColour(50, 60, 57);
constexpr Colour FillLight = packColour(105, 106, 106);
constexpr Colour GlassGrey = packColour(132, 126, 135);
constexpr Colour CaptionWhite = packColour(255, 255, 255);
// Three below CaptionWhite on each channel, so the LEVEL caption's pixels can be counted apart
// from the other captions.
constexpr Colour LevelCaptionWhite = packColour(252, 252, 252);
constexpr Colour Transparent = 0; // how the runtime reports an unplotted pixel

// Both ends are inclusive. The field order is x0, x1, y0, y1, not two corners.
struct Box {
  int x0, x1, y0, y1;
  bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// 28 × 28 pixels, 784 in all, centred on (621.5, 37.5).
constexpr Box CoinBox = {608, 635, 24, 51};
constexpr Box LevelCaptionBox = {327, 362, 22, 32};

// The bar as the runtime holds it after the builder has run.
class StatusBar : public testing::BuiltOnce<art::buildStatusBar> {
protected:
  static Colour at(int x, int y) { return rt().spritePixel(Bar, x, y); }
  static bool drawn(int x, int y) { return at(x, y) != Transparent; }
  static int countDrawn(const Box& b) {
    int n = 0;
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x) n += drawn(x, y);
    return n;
  }
  // Only drawn pixels become keys. Tests that index the returned map with operator[] get 0 for an
  // absent colour.
  static std::map<Colour, int> census(const Box& b) {
    std::map<Colour, int> counts;
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x)
        if (drawn(x, y)) ++counts[at(x, y)];
    return counts;
  }
  // Transparent pixels of the box that no path of transparent pixels joins to the outside.
  static int enclosedSeeThrough(const Box& b) {
    // The grid is one pixel wider than the box on every side. The ring outside the box is always
    // open, so a flood from (0, 0) reaches every see-through pixel joined to the outside, from any
    // side.
    const int w = b.x1 - b.x0 + 3, h = b.y1 - b.y0 + 3;
    std::vector<bool> reached(static_cast<size_t>(w * h), false);
    std::vector<std::pair<int, int>> stack = {{0, 0}};
    auto open = [&](int i, int j) {
      const int x = b.x0 - 1 + i, y = b.y0 - 1 + j;
      // A cell is open when it lies outside the box or is transparent.
      return !b.holds(x, y) || !drawn(x, y);
    };
    while (!stack.empty()) {
      const auto [i, j] = stack.back();
      stack.pop_back();
      // Cells off the grid, already reached, or drawn stop the flood.
      if (i < 0 || j < 0 || i >= w || j >= h || reached[static_cast<size_t>(j * w + i)] || !open(i, j)) continue;
      reached[static_cast<size_t>(j * w + i)] = true;
      // An explicit stack, not recursion, so the depth stays bounded on large boxes.
      stack.insert(stack.end(), {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}});
    }
    int enclosed = 0;
    // Only the box's own cells are counted: open, yet never reached.
    for (int j = 1; j < h - 1; ++j)
      for (int i = 1; i < w - 1; ++i) enclosed += !reached[static_cast<size_t>(j * w + i)] && open(i, j);
    return enclosed;
  }
};

// The coin's outline by its rule: the disc d <= 14.4 around (621.5, 37.5), less three pixels at
// each end of the upper-left to lower-right diagonal, plus four at each end of the other.
std::set<std::pair<int, int>> coinOutlineByRule() {
  // The centre lies between pixels, since columns 608..635 are 28 wide. The radius of 14.4 decides
  // which edge pixels fall in.
  std::set<std::pair<int, int>> disc;
  for (int y = CoinBox.y0; y <= CoinBox.y1; ++y)
    for (int x = CoinBox.x0; x <= CoinBox.x1; ++x)
      if (std::hypot(x - 621.5, y - 37.5) <= 14.4) disc.insert({x, y});
  // erase must return 1, which proves each removed pixel was inside the disc.
  for (auto p : std::vector<std::pair<int, int>>{{613, 26}, {612, 27}, {610, 29}, {633, 46}, {631, 48}, {630, 49}})
    EXPECT_EQ(disc.erase(p), 1u) << p.first << "," << p.second;
  // insert must be new, which proves each added pixel was outside the disc.
  for (auto p : std::vector<std::pair<int, int>>{
           {627, 24}, {629, 25}, {634, 30}, {635, 32}, {608, 43}, {609, 45}, {614, 50}, {616, 51}})
    EXPECT_TRUE(disc.insert(p).second) << p.first << "," << p.second;
  return disc;
}

// ---------------------------------------------------------------------------------------------
// Census of the elements.

TEST_F(StatusBar, EachElementBoxHoldsItsDrawnPixelsAndColours) {
  struct Case {
    const char* element;
    Box box;
    int drawnPixels;
    int colours; // 0: not checked (the level box holds the coin, whose colour count is free)
  };
  const Case cases[] = {
      {"LEVELS", {0, 43, 6, 16}, 139, 1},
      {"DIFFICULTY", {0, 62, 35, 45}, 191, 1},
      {"BONUS", {0, 37, 64, 74}, 130, 1},
      {"upper tube", {79, 219, 0, 18}, 2056, 10},
      {"middle tube", {79, 219, 29, 47}, 2046, 10},
      {"lower tube", {79, 219, 58, 76}, 2056, 10},
      {"level box with caption and coin", {283, 761, 7, 69}, 28871, 0},
      {"LEVEL", LevelCaptionBox, 396, 2},
      {"coin box", CoinBox, 784, 0},
      {"ticker box", {813, 1038, 1, 74}, 16478, 70},
      {"whole bar", {0, 1039, 0, 76}, 51967, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(countDrawn(c.box), c.drawnPixels) << c.element;
    if (c.colours != 0) {
      EXPECT_EQ(static_cast<int>(census(c.box).size()), c.colours) << c.element;
    }
  }
  // The LEVELS box's single colour must be CaptionWhite.
  EXPECT_EQ(census({0, 43, 6, 16}).count(CaptionWhite), 1u);
  // 115 ink plus 281 grey makes 396, all of LevelCaptionBox (36 columns by 11 rows).
  EXPECT_EQ(census(LevelCaptionBox)[LevelCaptionWhite], 115);
  EXPECT_EQ(census(LevelCaptionBox)[FillGrey], 281);
}

TEST_F(StatusBar, SharedColoursCountAsThePaletteTableSays) {
  const std::set<std::pair<int, int>> coin = coinOutlineByRule();
  auto inCoin = [&](Colour colour) {
    int n = 0;
    for (auto [x, y] : coin) n += at(x, y) == colour;
    return n;
  };
  struct Case {
    const char* name;
    Colour colour;
    int captions, tubes, levelBox, coinPixels, ticker;
  };
  const Case cases[] = {
      {"OutlineInk", OutlineInk, 0, 1064, 1127, 0, 434}, {"FrameOrange", FrameOrange, 0, 556, 4430, 0, 949},
      {"FrameBrown", FrameBrown, 0, 392, 1535, 0, 436},  {"FrameGlint", FrameGlint, 0, 60, 974, 0, 0},
      {"FillGrey", FillGrey, 0, 1218, 18937, 0, 13545},  {"FillShadow", FillShadow, 0, 1302, 600, 0, 215},
      {"FillLight", FillLight, 0, 0, 487, 0, 215},       {"GlassGrey", GlassGrey, 0, 990, 16, 0, 0},
      {"CaptionWhite", CaptionWhite, 460, 0, 0, 3, 0},
  };
  int paletteTotal = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(census({0, 78, 0, 76})[c.colour], c.captions) << c.name;
    EXPECT_EQ(census({79, 219, 0, 76})[c.colour], c.tubes) << c.name;
    // The level box count leaves out coin pixels, which go to coinPixels instead.
    EXPECT_EQ(census({283, 761, 0, 76})[c.colour] - inCoin(c.colour), c.levelBox) << c.name;
    EXPECT_EQ(inCoin(c.colour), c.coinPixels) << c.name;
    EXPECT_EQ(census({813, 1039, 0, 76})[c.colour], c.ticker) << c.name;
    paletteTotal += census({0, 1039, 0, 76})[c.colour];
  }
  // 49945 of the 51967 drawn pixels are these nine colours. The remaining 2022 use other colours.
  EXPECT_EQ(paletteTotal, 49945);
}

TEST_F(StatusBar, EnclosedSeeThroughPixelsAndRowCounts) {
  EXPECT_EQ(enclosedSeeThrough({0, 62, 0, 76}), 32);
  EXPECT_EQ(enclosedSeeThrough({283, 761, 7, 69}), 572);
  EXPECT_EQ(enclosedSeeThrough({813, 1038, 1, 74}), 215);

  auto rowCount = [](int y) { return countDrawn({0, 1039, y, y}); };
  EXPECT_EQ(rowCount(0), 6);
  EXPECT_EQ(rowCount(76), 12);
  // Row 35 is the fullest row; the loop below checks that it is the only one.
  EXPECT_EQ(rowCount(35), 875);
  for (int y = 0; y < Height; ++y)
    if (y != 35) {
      EXPECT_LT(rowCount(y), 875) << "row " << y;
    }
}

TEST_F(StatusBar, GapsBetweenElementsAreEmpty) {
  const Box gaps[] = {{63, 78, 0, 76},  {220, 282, 0, 76}, {762, 812, 0, 76}, {1039, 1039, 0, 76},
                      {79, 219, 19, 28}, {79, 219, 48, 57}, {87, 87, 0, 76},   {108, 108, 0, 76},
                      {196, 196, 0, 76}, {211, 211, 0, 76}, {6, 7, 0, 76},     {56, 56, 0, 76},
                      {0, 78, 0, 5},     {0, 78, 17, 34},   {0, 78, 46, 63},   {0, 78, 75, 76}};
  for (const Box& b : gaps) EXPECT_EQ(countDrawn(b), 0) << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1;
  // Column 283 is drawn only in rows 33..44, and all 12 of those are drawn.
  EXPECT_EQ(countDrawn({283, 283, 0, 76}), countDrawn({283, 283, 33, 44}));
  EXPECT_EQ(countDrawn({283, 283, 33, 44}), 12);
  EXPECT_EQ(countDrawn({761, 761, 0, 76}), countDrawn({761, 761, 33, 44}));
  EXPECT_EQ(countDrawn({761, 761, 33, 44}), 12);
}

// ---------------------------------------------------------------------------------------------
// Named pixels.

TEST_F(StatusBar, NamedPixelsHoldTheirColours) {
  struct Probe {
    int x, y;
    Colour colour;
  };
  const Probe probes[] = {
      // captions
      {0, 6, CaptionWhite}, {6, 6, Transparent}, {7, 6, Transparent}, {0, 40, Transparent}, {5, 40, Transparent},
      {28, 40, Transparent}, {8, 69, Transparent}, {13, 69, Transparent}, {49, 35, CaptionWhite},
      {55, 35, CaptionWhite}, {52, 45, CaptionWhite}, {48, 45, CaptionWhite},
      // tubes
      {109, 2, Transparent}, {110, 2, OutlineInk}, {188, 2, OutlineInk}, {189, 2, OutlineInk},
      {197, 3, Transparent}, {197, 9, Transparent}, {101, 3, OutlineInk}, {101, 9, OutlineInk},
      {197, 4, OutlineInk}, {197, 15, OutlineInk}, {82, 6, packColour(153, 229, 80)}, {83, 36, packColour(217, 87, 99)},
      {79, 67, packColour(63, 63, 116)}, {85, 60, OutlineInk}, {213, 60, OutlineInk}, {85, 31, Transparent},
      // level box
      {283, 7, Transparent}, {761, 7, Transparent}, {283, 69, Transparent}, {761, 69, Transparent},
      {283, 38, OutlineInk}, {761, 38, FrameBrown}, {308, 7, Transparent}, {309, 7, OutlineInk},
      {320, 9, FrameGlint}, {321, 9, FrameOrange}, {320, 10, FrameOrange}, {321, 10, FrameGlint},
      {427, 9, FrameOrange}, {428, 9, FrameOrange}, {427, 10, FrameGlint}, {481, 9, FrameGlint},
      {482, 9, FrameGlint}, {294, 14, Transparent}, {297, 14, Transparent}, {291, 38, Transparent},
      {297, 18, GlassGrey}, {297, 57, GlassGrey}, {750, 18, GlassGrey}, {750, 57, GlassGrey},
      {310, 15, Transparent}, {735, 15, Transparent}, {311, 17, FillGrey}, {735, 17, FillGrey},
      {310, 60, FillGrey}, {293, 35, FillGrey}, {752, 43, FillGrey},
      // coin
      {613, 26, FillGrey}, {612, 27, FillGrey}, {610, 29, FillGrey}, {633, 46, FillGrey}, {631, 48, FillGrey},
      {630, 49, FillGrey}, {621, 26, CaptionWhite}, {622, 26, CaptionWhite}, {623, 26, CaptionWhite},
      {610, 36, packColour(255, 244, 156)}, {624, 42, packColour(109, 78, 19)}, {632, 47, packColour(89, 86, 81)},
      {627, 24, packColour(95, 89, 78)}, {626, 48, packColour(113, 81, 20)},
      // ticker box
      {813, 1, Transparent}, {1038, 1, Transparent}, {813, 74, Transparent}, {1038, 74, Transparent},
      {819, 5, Transparent}, {1033, 5, Transparent}, {817, 5, FrameBrown}, {818, 5, packColour(114, 68, 47)},
      {1034, 5, packColour(174, 104, 36)}, {817, 7, packColour(9, 10, 10)}, {817, 69, packColour(9, 10, 10)},
      {1038, 71, packColour(5, 3, 2)}, {1038, 72, packColour(5, 3, 2)}, {926, 38, FillGrey},
      {814, 9, packColour(217, 206, 91)}, {814, 8, FrameOrange}, {1036, 42, packColour(199, 193, 90)},
      {1037, 68, packColour(211, 131, 47)}, {1036, 43, packColour(192, 115, 45)},
      // corners of the sprite
      {0, 0, Transparent}, {1039, 76, Transparent},
  };
  for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(StatusBar, SeeThroughRowsLieBetweenDrawnRows) {
  // Row 5 of the ticker and row 15 of the level box are see-through lines between two drawn rows.
  for (int x = 819; x <= 1033; ++x) {
    EXPECT_FALSE(drawn(x, 5)) << x;
    EXPECT_TRUE(drawn(x, 4) && drawn(x, 6)) << x;
  }
  for (int x = 310; x <= 735; ++x) {
    EXPECT_FALSE(drawn(x, 15)) << x;
    EXPECT_TRUE(drawn(x, 14) && drawn(x, 16)) << x;
  }
}

TEST_F(StatusBar, TickerCutCornersLeaveThirtyOnePixelsOut) {
  struct Run {
    int y, first, last;
  };
  // 5 + 3 + 2 + 1 + 1 on the upper left, 4 + 2 + 1 upper right, 1 + 1 + 2 + 4 lower left, 1 + 3
  // lower right: 31 pixels.
  const Run cut[] = {{1, 813, 817},   {2, 813, 815},    {3, 813, 814},    {4, 813, 813},   {5, 813, 813},
                     {1, 1035, 1038}, {2, 1037, 1038},  {3, 1038, 1038},  {71, 813, 813},  {72, 813, 813},
                     {73, 813, 814},  {74, 813, 816},   {73, 1038, 1038}, {74, 1036, 1038}};
  int cutPixels = 0;
  for (const Run& r : cut)
    for (int x = r.first; x <= r.last; ++x, ++cutPixels) EXPECT_FALSE(drawn(x, r.y)) << x << "," << r.y;
  EXPECT_EQ(cutPixels, 31);
  // 226 × 74 = 16724 pixels in the box, less 16478 drawn, leaves 246: the 31 cut pixels plus the
  // 215 enclosed holes found above.
  EXPECT_EQ(226 * 74 - countDrawn({813, 1038, 1, 74}), 31 + 215);
}

// ---------------------------------------------------------------------------------------------
// Relations between parts of the picture.

TEST_F(StatusBar, TubeHalvesMirrorOrRepeat) {
  // The three tubes start at rows 0, 29 and 58 and are 19 rows tall.
  for (int top : {0, 29, 58})
    for (int y = top; y <= top + 18; ++y) {
      // Columns mirror around 149: 79 pairs with 219, and 93 with 205.
      for (int x = 79; x <= 93; ++x) EXPECT_EQ(at(x, y), at(298 - x, y)) << "cap or outer collar " << x << "," << y;
      // Inner collar and neck are shifted copies, not mirrors: 101..107 repeats at 189..195, and
      // 94..100 at 198..204.
      for (int x = 101; x <= 107; ++x) EXPECT_EQ(at(x, y), at(x + 88, y)) << "inner collar " << x << "," << y;
      for (int x = 94; x <= 100; ++x) EXPECT_EQ(at(x, y), at(x + 104, y)) << "neck " << x << "," << y;
    }
}

TEST_F(StatusBar, TubesShareEverythingButCapsAndOuterCollars) {
  // Columns 79..93 and 205..219 are excluded; the rest must be identical in all three tubes.
  auto capOrCollar = [](int x) { return x <= 93 || x >= 205; };
  for (int v = 0; v <= 18; ++v)
    for (int x = 79; x <= 219; ++x) {
      if (capOrCollar(x)) continue;
      EXPECT_EQ(at(x, v), at(x, v + 29)) << x << "," << v;
      EXPECT_EQ(at(x, v), at(x, v + 58)) << x << "," << v;
    }
  // Every glass cell the same, so each gauge segment covers the same ground.
  for (int y = 0; y <= 76; ++y)
    for (int k = 1; k < 10; ++k)
      for (int c = 0; c < 8; ++c)
        if (!(y % 29 == 2 && c == 0)) {
          EXPECT_EQ(at(109 + 8 * k + c, y), at(109 + c, y)) << k << "," << c << "," << y;
        }
}

TEST_F(StatusBar, TheFourScrewsAreOnePicture) {
  const CharMap& screw = data::screw;
  int compared = 0;
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 15; ++c) {
      // '=' cells of the screw map are not compared.
      if (screw.symbol(c, r) == '=') continue;
      // The other three screws sit at (288, 50), (741, 11) and (741, 50).
      const Colour upperLeft = at(288 + c, 11 + r);
      EXPECT_EQ(at(288 + c, 50 + r), upperLeft) << c << "," << r;
      EXPECT_EQ(at(741 + c, 11 + r), upperLeft) << c << "," << r;
      EXPECT_EQ(at(741 + c, 50 + r), upperLeft) << c << "," << r;
      ++compared;
    }
  // Ensures the screw map holds enough compared cells for the check to mean something.
  EXPECT_GT(compared, 150);
}

TEST_F(StatusBar, EndMapsMarkExactlyTheScrewPixels) {
  struct End {
    const CharMap& map;
    int left, screwLeft;
  };
  for (const End& e : {End{data::left_end, 283, 288}, End{data::right_end, 730, 741}})
    for (int screwTop : {11, 50})
      for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c) {
          // The end maps start at sprite row 7. The left end's screw pixel (288, 11) is map cell
          // (5, 4).
          const int mapColumn = e.screwLeft + c - e.left, mapRow = screwTop + r - 7;
          // A '+' must appear exactly where the screw map is not '='.
          EXPECT_EQ(e.map.symbol(mapColumn, mapRow) == '+', data::screw.symbol(c, r) != '=')
              << e.screwLeft + c << "," << screwTop + r;
        }
}

TEST_F(StatusBar, ChequerPhaseFlipsWhereAColumnRepeatsItsNeighbour) {
  for (int x = 321; x <= 729; ++x) {
    // The only columns that copy their left neighbour whole.
    const bool repeats = x == 428 || x == 482 || x == 517 || x == 597;
    for (int y = 0; y < Height; ++y) {
      if (repeats) {
        EXPECT_EQ(at(x, y), at(x - 1, y)) << x << "," << y;
      }
    }
    for (int y : {9, 10}) {
      // On rows 9 and 10, glint status alternates from column to column, except at a repeat
      // column, where it stays. For example, (320, 9) is glint and (321, 9) is orange, while 427
      // and 428 are both orange.
      EXPECT_NE(at(x, y) == FrameGlint, (at(x - 1, y) == FrameGlint) != repeats) << x << "," << y;
      // Rows 64 and 65 carry the same chequer as rows 9 and 10.
      EXPECT_EQ(at(x, y), at(x, y + 55)) << x << "," << y;
    }
    EXPECT_NE(at(x, 9), at(x, 10)) << x;
  }
}

TEST_F(StatusBar, TickerGlintRunsMirrorEachOther) {
  // A half-turn about the box centre (925.5, 37): (818, 2) pairs with (1033, 72).
  for (int x = 818; x <= 837; ++x) EXPECT_EQ(at(x, 2), at(1851 - x, 72)) << x;
}

// The side columns of the ticker box mix each column's own colour with a share (d + 1) / 29 of the
// next one inward.
TEST_F(StatusBar, TickerSideColumnsFollowTheMixingRule) {
  const Colour black = packColour(0, 0, 0);
  auto mix = [](Colour a, Colour b, int d) {
    // Each channel is rounded separately. At d = 0, the column takes 1/29 of the next colour
    // inward.
    auto channel = [&](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * (d + 1) / 29.0)); };
    return packColour(channel(colourRed(a), colourRed(b)), channel(colourGreen(a), colourGreen(b)),
                      channel(colourBlue(a), colourBlue(b)));
  };
  // Listed from the outer column inward. Column 813 + d mixes left[d] with left[d + 1], and column
  // 1038 − d does the same with right.
  const std::vector<Colour> left = {OutlineInk, FrameOrange, FrameOrange, FrameBrown, black, FillShadow, FillGrey};
  const std::vector<Colour> right = {FrameBrown, FrameOrange, FrameOrange, OutlineInk, FillLight, FillGrey, FillGrey};
  for (int d = 0; d < 6; ++d) {
    EXPECT_EQ(at(813 + d, 20), mix(left[d], left[d + 1], d)) << "left " << d;
    EXPECT_EQ(at(1038 - d, 20), mix(right[d], right[d + 1], d)) << "right " << d;
  }
  // The same rule holds on the glint rows, 9 on the left and 45 on the right.
  EXPECT_EQ(at(813, 9), mix(OutlineInk, FrameGlint, 0));
  EXPECT_EQ(at(814, 9), mix(FrameGlint, FrameOrange, 1));
  EXPECT_EQ(at(1036, 45), mix(FrameGlint, OutlineInk, 2));
  EXPECT_EQ(at(1037, 45), mix(FrameOrange, FrameGlint, 1));
}

// ---------------------------------------------------------------------------------------------
// Lettering.

TEST_F(StatusBar, CaptionsAreTheFontsGlyphsAtTheirColumns) {
  struct Caption {
    std::string text;
    Colour colour;
    int top;
    std::vector<int> columns;
    Box box;
    Colour ground;
    int inkPixels;
  };
  const Caption captions[] = {
      {"LEVELS", CaptionWhite, 6, {0, 8, 15, 23, 30, 38}, {0, 43, 6, 16}, Transparent, 139},
      {"DIFFICULTY", CaptionWhite, 35, {0, 8, 11, 18, 25, 28, 35, 43, 49, 57}, {0, 62, 35, 45}, Transparent, 191},
      {"BONUS", CaptionWhite, 64, {0, 8, 16, 24, 32}, {0, 37, 64, 74}, Transparent, 130},
      {"LEVEL", LevelCaptionWhite, 22, {327, 335, 342, 350, 357}, LevelCaptionBox, FillGrey, 115},
  };
  for (const Caption& c : captions) {
    std::vector<GlyphPlacement> glyphs;
    for (size_t i = 0; i < c.text.size(); ++i) {
      const CaptionGlyph* glyph = findCaptionGlyph(static_cast<char32_t>(c.text[i]));
      ASSERT_NE(glyph, nullptr) << c.text[i];
      EXPECT_EQ(glyph->rows(), 11) << c.text[i];
      // Each placement is the character, its left column and the caption's top row.
      glyphs.push_back({static_cast<char32_t>(c.text[i]), c.columns[i], c.top});
    }
    std::set<std::pair<int, int>> ink;
    // Gathered into a set, so pixels that overlap between glyphs count once.
    for (const InkPixel& p : captionInk(glyphs)) ink.insert({p.x, p.y});
    EXPECT_EQ(static_cast<int>(ink.size()), c.inkPixels) << c.text;
    // The scan reaches one pixel past the box but skips anything outside it. x is clamped to 0.
    for (int y = c.box.y0 - 1; y <= c.box.y1 + 1; ++y)
      for (int x = std::max(0, c.box.x0 - 1); x <= c.box.x1 + 1; ++x) {
        if (!c.box.holds(x, y)) continue;
        // Off the ink, the left captions are transparent and LEVEL sits on FillGrey.
        EXPECT_EQ(at(x, y), ink.count({x, y}) ? c.colour : c.ground) << c.text << " at " << x << "," << y;
      }
  }
}

TEST_F(StatusBar, OnlyTheLevelCaptionUsesItsNearWhite) {
  int nearWhite = 0, white = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      nearWhite += at(x, y) == LevelCaptionWhite;
      white += at(x, y) == CaptionWhite;
    }
  // All 115 near-white pixels are the LEVEL caption's ink.
  EXPECT_EQ(nearWhite, 115);
  // 460 from the captions plus 3 on the coin.
  EXPECT_EQ(white, 463);
}

// ---------------------------------------------------------------------------------------------
// The coin.

TEST_F(StatusBar, CoinHasItsOutlineOnPlainGround) {
  const std::set<std::pair<int, int>> coin = coinOutlineByRule();
  // 784 box pixels less 650 coin pixels leaves the 134 ground pixels checked below.
  ASSERT_EQ(coin.size(), 650u);
  int ground = 0;
  for (int y = CoinBox.y0; y <= CoinBox.y1; ++y)
    for (int x = CoinBox.x0; x <= CoinBox.x1; ++x) {
      if (coin.count({x, y})) {
        EXPECT_NE(at(x, y), FillGrey) << x << "," << y;
        EXPECT_TRUE(drawn(x, y)) << x << "," << y;
      } else {
        EXPECT_EQ(at(x, y), FillGrey) << x << "," << y;
        ++ground;
      }
    }
  EXPECT_EQ(ground, 134);
  // Every row of the box holds one unbroken run of the coin.
  for (int y = CoinBox.y0; y <= CoinBox.y1; ++y) {
    int runs = 0;
    // Counts run starts: coin pixels whose left neighbour is not coin.
    for (int x = CoinBox.x0; x <= CoinBox.x1; ++x) runs += coin.count({x, y}) && !coin.count({x - 1, y});
    EXPECT_EQ(runs, 1) << "row " << y;
  }
}

TEST_F(StatusBar, CoinStaysWarmAndKeepsItsColoursToItself) {
  const std::set<std::pair<int, int>> coin = coinOutlineByRule();
  std::set<Colour> coinColours, otherColours;
  int whites = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      if (!drawn(x, y)) continue;
      const Colour c = at(x, y);
      if (!coin.count({x, y})) {
        otherColours.insert(c);
        continue;
      }
      coinColours.insert(c);
      // Warm means red ≥ green ≥ blue on every coin pixel.
      EXPECT_TRUE(colourRed(c) >= colourGreen(c) && colourGreen(c) >= colourBlue(c)) << x << "," << y;
      whites += c == CaptionWhite;
    }
  EXPECT_EQ(whites, 3);
  EXPECT_EQ(otherColours.size(), 83u);
  for (Colour c : coinColours)
    if (c != CaptionWhite) {
      // Apart from white, no coin colour appears anywhere else in the bar.
      EXPECT_EQ(otherColours.count(c), 0u) << std::hex << c;
    }
  for (const NamedPixel& p : data::telling_pixels) EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// The strokes of the dollar sign on the coin, X for a stroke, from (616, 30) to (626, 45).
constexpr const char* DollarSign[] = {
    "......X....", ".....XX....", "...XXXXXX..", "..XXXXXXXX.", ".XXX.X.XXX.", ".XXX.X..X..",
    ".XXXXXX....", "..XXXXXXX..", "...XXXXXXX.", "..X..X.XXXX", ".XXXXX.XXXX", "XXXXXX.XXXX",
    ".XXXXXXXXX.", "..XXXXXXX..", "...XXX.....", "....X......",
};

TEST_F(StatusBar, DollarSignIsDarkerThanTheFaceAroundIt) {
  std::set<std::pair<int, int>> sign;
  for (int row = 0; row < static_cast<int>(std::size(DollarSign)); ++row)
    for (int column = 0; DollarSign[row][column] != 0; ++column)
      if (DollarSign[row][column] == 'X') sign.insert({616 + column, 30 + row});
  // Guards the stroke table: 94 'X' cells.
  ASSERT_EQ(sign.size(), 94u);
  auto brightness = [](Colour c) { return colourRed(c) + colourGreen(c) + colourBlue(c); };
  for (auto [x, y] : sign)
    for (auto [dx, dy] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (!sign.count({x + dx, y + dy})) {
        EXPECT_LT(brightness(at(x, y)), brightness(at(x + dx, y + dy))) << x << "," << y;
      }
  int darkest = 1000;
  for (auto [x, y] : coinOutlineByRule()) darkest = std::min(darkest, brightness(at(x, y)));
  // (624, 42) is in the sign (row 12, column 8), so the coin's darkest pixel lies on the dollar
  // sign.
  EXPECT_EQ(darkest, brightness(at(624, 42)));
}

// ---------------------------------------------------------------------------------------------
// The ground kept for what the game draws over the bar.

TEST_F(StatusBar, EveryOverlayPlaceIsPlainGrey) {
  const std::set<std::pair<int, int>> coin = coinOutlineByRule();
  const Box places[] = {
      {327, 555, 44, 55},   // level title
      {380, 410, 22, 32},   // play position
      {658, 712, 33, 43},   // score
      {363, 608, 22, 32},   // right of "LEVEL"
      {294, 607, 33, 34},   {293, 607, 35, 43}, // left of the coin
      {636, 751, 33, 33},   {636, 752, 34, 43}, // right of the coin
      {327, 608, 44, 55},   // under "LEVEL"
      {819, 1033, 7, 69},   // the ticker's plain area
  };
  for (const Box& b : places)
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x) EXPECT_EQ(at(x, y), FillGrey) << x << "," << y;
  // Everything in columns 400..735, rows 17..60, except the coin, must be FillGrey.
  for (int y = 17; y <= 60; ++y)
    for (int x = 400; x <= 735; ++x)
      if (!coin.count({x, y})) {
        EXPECT_EQ(at(x, y), FillGrey) << x << "," << y;
      }
}

} // namespace
} // namespace zel
