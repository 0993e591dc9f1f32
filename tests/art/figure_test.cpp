/*
 * Checks the player figure frames built by art::buildPlayerFrames against colour classes, plot
 * counts and order, region maps, mirror relations between frames and individually stated colours.
 * One shared Built instance records every plot during a single build and then serves pixel reads
 * to every test. expectedClasses turns the region maps into a full class grid per frame, copying
 * rows one frame shares with another and reversing rows for mirror images. The pixel tests
 * classify each plotted colour with classifyFigureColour and compare it with that grid, treating
 * colour 0 as unplotted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/builders.h"
#include "art/figure/figure_palette.h"
#include "art/figure/frame_data.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel {
namespace {

using art::figure::classifyFigureColour;
using art::Rgb;

constexpr int Size = sprite::FigureFrameSize;
// Maps a 1-based frame number to its sprite id; it is constexpr so that it can serve as a case
// label in expectedClasses.
constexpr SpriteId frame(int n) { return sprite::figureFrameSprite(n); }
constexpr SpriteId First = sprite::FirstFigureFrame, Last = sprite::LastFigureFrame;

// Unpacks a packed Colour into channels so that it can be compared with Rgb literals and
// classified.
Rgb rgbOf(Colour c) { return {colourRed(c), colourGreen(c), colourBlue(c)}; }

// ---------------------------------------------------------------------------------------------
// Colour classes

TEST(FigurePalette, ClassBoundsAndOverlapsAreDecidedExactly) {
  // '?' is the class of a colour that belongs to no class.
  struct Case {
    Rgb colour;
    char cls;
  };
  // Cases sit on the class edges: grey 47 is outline '#' but 48 is 'd', 101 is still 'd' and 102
  // is 'g', 165 is 'g' and 166 is 'w', 229 is 'w' and 230 is 'W'; near-black such as (1, 0, 0) is
  // outline.
  const Case cases[] = {
      {{47, 47, 47}, '#'},    {{48, 48, 48}, 'd'},    {{1, 18, 48}, 'B'},     {{101, 101, 101}, 'd'},
      {{102, 102, 102}, 'g'}, {{165, 165, 165}, 'g'}, {{166, 166, 166}, 'w'}, {{229, 229, 229}, 'w'},
      {{230, 230, 230}, 'W'}, {{183, 255, 255}, 'b'}, {{71, 116, 184}, 'b'},  {{255, 227, 138}, 'Y'},
      {{166, 114, 20}, 's'},  {{1, 9, 25}, '#'},      {{154, 166, 178}, 'w'}, {{165, 139, 58}, 's'},
      {{1, 0, 0}, '#'},       {{0, 0, 1}, '#'},       {{1, 1, 1}, '#'},       {{255, 255, 255}, 'W'},
      {{255, 217, 23}, 'Y'},  {{255, 234, 202}, 'S'}, {{138, 92, 66}, 's'},   {{58, 90, 134}, 'B'},
      {{162, 204, 245}, 'b'}, {{91, 91, 117}, 'g'},   {{198, 180, 179}, 'w'}, {{0, 200, 0}, '?'},
      {{200, 0, 200}, '?'},
  };
  // The message prints the channels, so a failure names the colour that was misclassed.
  for (const Case& c : cases)
    EXPECT_EQ(classifyFigureColour(c.colour), c.cls)
        << "(" << c.colour.r << ", " << c.colour.g << ", " << c.colour.b << ")";
}

// ---------------------------------------------------------------------------------------------
// The built frames

struct Built {
  testing::HeadlessRuntime g;
  // Filled with every plot in order while the frames are built.
  std::vector<PlotRecord> plots;
  // The recorder is attached only around the build and then set to nullptr, so nothing later can
  // append to plots.
  Built() {
    g.rt.plotRecorder = &plots;
    art::buildPlayerFrames(g.rt);
    g.rt.plotRecorder = nullptr;
  }
  // Returns the packed colour, where 0 means the pixel was never plotted.
  Colour at(int sprite, int x, int y) const { return g.rt.spritePixel(sprite, x, y); }
  bool plotted(int sprite, int x, int y) const { return at(sprite, x, y) != 0; }
};

// One build for the whole file: the frames never change once drawn.
const Built& built() {
  // A function-local static is built once, on the first call; every test shares it read-only.
  static const Built b;
  return b;
}

// Counts the non-zero pixels over the whole Size by Size frame.
int plottedCount(const Built& b, int sprite) {
  int n = 0;
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) n += b.plotted(sprite, x, y);
  return n;
}

// Per frame: how many plots it gets, and the position and colour of its first and last plot.
struct FrameFacts {
  int sprite, plotted;
  int firstX, firstY;
  Rgb first;
  int lastX, lastY;
  Rgb last;
};
// Listed in sprite order, because the test walks the plot list in one pass; every first plot is on
// row 0 and every last on row 49.
const FrameFacts Facts[] = {
    {frame(1), 1794, 12, 0, {16, 16, 14}, 29, 49, {96, 39, 12}},
    {frame(2), 1809, 12, 0, {16, 16, 14}, 20, 49, {108, 47, 19}},
    {frame(3), 1847, 12, 0, {16, 16, 14}, 31, 49, {94, 41, 17}},
    {frame(4), 1794, 11, 0, {121, 113, 104}, 28, 49, {19, 6, 2}},
    {frame(5), 1809, 11, 0, {121, 113, 104}, 31, 49, {88, 39, 15}},
    {frame(6), 1847, 11, 0, {121, 113, 104}, 22, 49, {100, 42, 17}},
    {frame(7), 1928, 11, 0, {65, 61, 57}, 33, 49, {72, 31, 10}},
    {frame(8), 1831, 11, 0, {64, 61, 56}, 31, 49, {98, 38, 12}},
    {frame(9), 1831, 11, 0, {64, 61, 56}, 25, 49, {56, 24, 10}},
    {frame(10), 1925, 13, 0, {122, 114, 107}, 33, 49, {67, 29, 12}},
    {frame(11), 1833, 13, 0, {120, 113, 105}, 31, 49, {115, 51, 23}},
    {frame(12), 1830, 13, 0, {120, 113, 105}, 25, 49, {56, 24, 10}},
};

// The order of plots itself is the drawing protocol's (drawing_protocol_test.cpp).
TEST(PlayerFrames, EachFrameStartsAndEndsWithItsListedPlots) {
  const Built& b = built();
  size_t next = 0;
  for (const FrameFacts& f : Facts) {
    SCOPED_TRACE(f.sprite);
    // Finds the run of consecutive plots that belong to this frame.
    size_t end = next;
    while (end < b.plots.size() && b.plots[end].sprite == f.sprite) ++end;
    // Asserted before plots[next] and plots[end - 1] are read, so an empty run cannot be indexed.
    ASSERT_EQ(static_cast<int>(end - next), f.plotted);
    EXPECT_EQ(b.plots[next].x, f.firstX);
    EXPECT_EQ(b.plots[next].y, f.firstY);
    EXPECT_EQ(rgbOf(b.plots[next].colour), f.first);
    EXPECT_EQ(b.plots[end - 1].x, f.lastX);
    EXPECT_EQ(b.plots[end - 1].y, f.lastY);
    EXPECT_EQ(rgbOf(b.plots[end - 1].colour), f.last);
    next = end;
  }
  // Every plot belongs to one of the twelve runs, and none comes after them.
  EXPECT_EQ(next, b.plots.size());
}

TEST(PlayerFrames, FinishedSpritesAreOpaqueExactlyWherePlotted) {
  const Built& b = built();
  for (const FrameFacts& f : Facts) {
    SCOPED_TRACE(f.sprite);
    const Sprite* s = b.g.rt.sprite(f.sprite);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, Size);
    EXPECT_EQ(s->height, Size);
    EXPECT_TRUE(s->drawingFinished);
    // An equal count means each plot landed on its own non-zero pixel.
    EXPECT_EQ(plottedCount(b, f.sprite), f.plotted);
  }
  // Each is Size * Size minus the plotted count; for frame 1, 1794 + 706 = 2500, which is 50 by
  // 50.
  const int transparent[] = {706, 691, 653, 706, 691, 653, 572, 669, 669, 575, 667, 670};
  for (int sprite = First; sprite <= Last; ++sprite)
    EXPECT_EQ(Size * Size - plottedCount(b, sprite), transparent[sprite - First]) << sprite;
  // The darkest outline colours stay opaque.
  EXPECT_EQ(rgbOf(b.at(frame(1), 36, 19)), (Rgb{1, 1, 1}));
  EXPECT_EQ(rgbOf(b.at(frame(1), 44, 31)), (Rgb{6, 0, 0}));
  EXPECT_EQ(rgbOf(b.at(frame(2), 19, 36)), (Rgb{0, 0, 1}));
  EXPECT_EQ(rgbOf(b.at(frame(7), 0, 14)), (Rgb{1, 1, 0}));
  EXPECT_EQ(rgbOf(b.at(frame(7), 8, 34)), (Rgb{1, 0, 1}));
}

// ---------------------------------------------------------------------------------------------
// The region maps' text

TEST(FigureData, DrawnFramesHaveAMapAndMirroredOnesNone) {
  struct Case {
    int frame;
    // With height 0 the test expects regionMap to return null.
    int height; // 0: no map
  };
  // Frames 4, 5, 6 and 12 have no map; frames 2 and 3 have 26-row maps and frame 9 a 19-row map,
  // and these cover only the bottom rows.
  const Case cases[] = {{1, 50}, {2, 26}, {3, 26}, {4, 0},  {5, 0},  {6, 0},
                        {7, 50}, {8, 50}, {9, 19}, {10, 50}, {11, 50}, {12, 0}};
  for (const Case& c : cases) {
    const art::CharMap* map = art::figure::regionMap(c.frame);
    EXPECT_EQ(map ? map->height : 0, c.height) << "frame " << c.frame;
    // When there is no map, Size is substituted so that the width check passes.
    EXPECT_EQ(map ? map->width : Size, Size) << "frame " << c.frame;
  }
  // Frame numbers outside 1..12 give no map.
  EXPECT_EQ(art::figure::regionMap(0), nullptr);
  EXPECT_EQ(art::figure::regionMap(13), nullptr);
}

TEST(FigureData, EveryMapSharesOneLegendWhoseColoursLieInTheirClasses) {
  const auto legend = art::figure::regionLegend();
  // Eleven entries: '.' plus the ten classes counted in ClassCountsPerFrame.
  ASSERT_EQ(legend.size(), 11u);
  for (int n = 1; n <= sprite::FigureFrameCount; ++n) {
    const art::CharMap* map = art::figure::regionMap(n);
    if (!map) continue;
    ASSERT_EQ(map->legend.size(), legend.size()) << "frame " << n;
    for (size_t i = 0; i < legend.size(); ++i) {
      EXPECT_EQ(map->legend[i].symbol, legend[i].symbol) << "frame " << n;
      EXPECT_EQ(map->legend[i].kind, legend[i].kind) << "frame " << n;
      EXPECT_EQ(map->legend[i].colour, legend[i].colour) << "frame " << n;
    }
  }
  // '.' alone is not plotted; every other class's colour is one the class rule gives that class.
  for (const art::LegendEntry& e : legend) {
    SCOPED_TRACE(e.symbol);
    if (e.symbol == '.') {
      EXPECT_EQ(e.kind, art::LegendEntry::Unplotted);
      continue;
    }
    ASSERT_EQ(e.kind, art::LegendEntry::Coloured);
    // Each legend colour must classify back to its own symbol.
    EXPECT_EQ(classifyFigureColour(rgbOf(e.colour)), e.symbol);
  }
}

// ---------------------------------------------------------------------------------------------
// Region maps against the pictures

using ClassGrid = std::array<std::string, Size>;

// The rows of a frame's region map, as classes, each at its row of the frame.
ClassGrid mapRows(SpriteId id) {
  // Rows start empty, and rows above a short map stay empty.
  ClassGrid grid;
  const art::CharMap* map = art::figure::regionMap(id - sprite::FigureFrameBase);
  EXPECT_NE(map, nullptr) << id;
  // With no map the grid stays empty, and the row-size assertion in the pixel test then fails.
  if (!map) return grid;
  EXPECT_EQ(map->width, Size);
  // A short map is aligned to the bottom: a 26-row map fills rows 24..49, and frame 9's 19-row map
  // fills rows 31..49.
  const int top = Size - map->height;
  for (int y = 0; y < map->height; ++y)
    for (int x = 0; x < Size; ++x) grid[static_cast<size_t>(top + y)] += map->symbol(x, y);
  return grid;
}

// Reversing a row string gives its horizontal mirror.
std::string reversed(std::string s) { return {s.rbegin(), s.rend()}; }

// The class of every position of every frame: the maps, with the rows that a frame shares with
// another, and mirrored where a frame is a mirror image.
ClassGrid expectedClasses(int sprite) {
  switch (sprite) {
  case frame(1): case frame(7): case frame(8): case frame(10): case frame(11): return mapRows(sprite);
  // Rows 0..23 lie above these frames' 26-row maps and come from the standing frame 1.
  case frame(2): case frame(3): {
    ClassGrid grid = mapRows(sprite);
    const ClassGrid standing = mapRows(frame(1));
    for (int y = 0; y < 24; ++y) grid[static_cast<size_t>(y)] = standing[static_cast<size_t>(y)];
    return grid;
  }
  case frame(4): case frame(5): case frame(6): {
    // Frames 4..6 are frames 1..3 reversed; for 5 and 6 the recursion first passes through the
    // case for 2 and 3.
    ClassGrid grid = expectedClasses(sprite - 3);
    for (std::string& row : grid) row = reversed(row);
    return grid;
  }
  case frame(9): {
    ClassGrid grid = mapRows(frame(9));
    const ClassGrid step1 = mapRows(frame(8));
    // Rows 0..30 lie above frame 9's 19-row map and are taken from frame 8 unmirrored.
    for (int y = 0; y <= 30; ++y) grid[static_cast<size_t>(y)] = step1[static_cast<size_t>(y)];
    return grid;
  }
  default: { // frame(12): no map of its own
    ClassGrid grid = mapRows(frame(11));
    for (std::string& row : grid) row = reversed(row);
    // Indexed [row][column], so these clear (18, 21), (15, 26) and (15, 27), the three pixels that
    // frame 12 does not share with frame 11.
    grid[21][18] = grid[26][15] = grid[27][15] = '.';
    return grid;
  }
  }
}

TEST(PlayerFrames, EveryPixelIsPlottedAndClassedAsItsRegionMapShows) {
  const Built& b = built();
  for (int sprite = First; sprite <= Last; ++sprite) {
    SCOPED_TRACE(sprite);
    const ClassGrid grid = expectedClasses(sprite);
    int wrong = 0;
    for (int y = 0; y < Size; ++y) {
      // Catches rows that no map or copied row filled.
      ASSERT_EQ(grid[static_cast<size_t>(y)].size(), static_cast<size_t>(Size)) << "row " << y;
      for (int x = 0; x < Size; ++x) {
        const char want = grid[static_cast<size_t>(y)][static_cast<size_t>(x)];
        // An unplotted pixel counts as class '.', matching the unplotted legend symbol.
        const char got = b.plotted(sprite, x, y) ? classifyFigureColour(rgbOf(b.at(sprite, x, y))) : '.';
        // Every mismatch is counted, but only the first ten per frame are reported.
        if (got != want && ++wrong <= 10) ADD_FAILURE() << "(" << x << ", " << y << ") is " << got << ", map " << want;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PlayerFrames, ClassCountsPerFrame) {
  // Pixels of outline, white, light grey, mid grey, dark grey, light blue, dark blue, yellow,
  // light warm and dark warm.
  const std::string order = "#WwgdbBYSs";
  // Frames 11 and 12 differ only in outline, 171 against 168: the three pixels cleared in frame 12
  // are outline in frame 11.
  const std::map<int, std::array<int, 10>> counts = {
      {frame(1), {148, 555, 172, 261, 135, 32, 83, 11, 192, 205}},
      {frame(2), {148, 554, 173, 261, 135, 25, 72, 11, 203, 227}},
      {frame(3), {141, 555, 172, 264, 135, 37, 108, 11, 196, 228}},
      {frame(7), {140, 728, 179, 334, 142, 50, 187, 0, 52, 116}},
      {frame(8), {120, 706, 169, 324, 137, 39, 193, 0, 43, 100}},
      {frame(10), {187, 610, 116, 174, 136, 30, 106, 22, 244, 300}},
      {frame(11), {171, 594, 114, 159, 111, 32, 135, 26, 226, 265}},
      {frame(12), {168, 594, 114, 159, 111, 32, 135, 26, 226, 265}},
  };
  // Mirror images and frame 9, whose rows are copied or mirrored from frame 8, share their
  // reference frame's counts.
  const std::map<int, int> sameAs = {
      {frame(4), frame(1)}, {frame(5), frame(2)}, {frame(6), frame(3)}, {frame(9), frame(8)}};
  const Built& b = built();
  for (int sprite = First; sprite <= Last; ++sprite) {
    SCOPED_TRACE(sprite);
    std::array<int, 10> got{};
    for (int y = 0; y < Size; ++y)
      for (int x = 0; x < Size; ++x)
        if (b.plotted(sprite, x, y)) {
          const auto k = order.find(classifyFigureColour(rgbOf(b.at(sprite, x, y))));
          // A plotted pixel of class '?' fails here before it could index out of range.
          ASSERT_NE(k, std::string::npos);
          ++got[k];
        }
    const int reference = sameAs.count(sprite) ? sameAs.at(sprite) : sprite;
    EXPECT_EQ(got, counts.at(reference));
  }
}

TEST(PlayerFrames, SeeThroughPixelsInsideTheFigure) {
  const Built& b = built();
  struct Hole {
    int sprite, x, y;
  };
  const Hole holes[] = {
      {frame(1), 41, 4}, {frame(1), 19, 36}, {frame(4), 8, 4}, {frame(4), 30, 36}, {frame(2), 29, 24},
      {frame(2), 31, 26}, {frame(2), 31, 27}, {frame(3), 29, 24}, {frame(5), 20, 24}, {frame(5), 18, 26},
      {frame(5), 18, 27}, {frame(6), 20, 24}, {frame(7), 5, 19}, {frame(7), 44, 19}, {frame(7), 10, 45},
      {frame(7), 39, 45}, {frame(8), 5, 18}, {frame(9), 44, 18}, {frame(10), 34, 27}, {frame(10), 34, 28},
      {frame(11), 15, 26}, {frame(11), 15, 27}, {frame(12), 15, 26}, {frame(12), 15, 27}, {frame(12), 34, 26},
      {frame(12), 34, 27}, {frame(12), 18, 21},
  };
  for (const Hole& h : holes) EXPECT_FALSE(b.plotted(h.sprite, h.x, h.y)) << h.sprite << " " << h.x << "," << h.y;
  // The standing frame plots the eye's outline where the steps leave it open.
  for (auto [x, y] : {std::pair{29, 24}, {31, 26}, {31, 27}}) EXPECT_EQ(rgbOf(b.at(frame(1), x, y)), (Rgb{1, 1, 1}));
  EXPECT_EQ(rgbOf(b.at(frame(3), 31, 26)), (Rgb{1, 1, 1}));
}

TEST(PlayerFrames, FrameEdges) {
  const Built& b = built();
  // Frames 7..12 leave the rightmost column empty.
  for (int sprite = frame(7); sprite <= Last; ++sprite)
    for (int y = 0; y < Size; ++y) EXPECT_FALSE(b.plotted(sprite, 49, y)) << sprite << " row " << y;
  for (int sprite : {frame(8), frame(9), frame(11), frame(12)})
    for (int y = 0; y < Size; ++y) EXPECT_FALSE(b.plotted(sprite, 0, y)) << sprite << " row " << y;
  // Frames 1..6 touch both the left and the right column.
  for (int sprite = First; sprite <= frame(6); ++sprite) {
    bool left = false, right = false;
    for (int y = 0; y < Size; ++y) {
      left |= b.plotted(sprite, 0, y);
      right |= b.plotted(sprite, 49, y);
    }
    EXPECT_TRUE(left && right) << sprite;
  }
  // Every row holds a plot, so each figure spans the full frame height.
  for (int sprite = First; sprite <= Last; ++sprite)
    for (int y = 0; y < Size; ++y) {
      bool any = false;
      for (int x = 0; x < Size; ++x) any |= b.plotted(sprite, x, y);
      EXPECT_TRUE(any) << sprite << " row " << y;
    }
}

// ---------------------------------------------------------------------------------------------
// Relations between frames

// Positions (x, y) where frame a differs from frame b read with its columns from right to left in
// rows y0..y1 (mirror) or as they stand (no mirror).
std::vector<std::pair<int, int>> differences(int a, int b, bool mirror, int y0 = 0, int y1 = Size - 1) {
  std::vector<std::pair<int, int>> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = 0; x < Size; ++x)
      if (built().at(a, x, y) != built().at(b, mirror ? Size - 1 - x : x, y)) out.emplace_back(x, y);
  return out;
}

using Positions = std::vector<std::pair<int, int>>;

TEST(PlayerFrames, LeftFacingFramesAreExactMirrorImages) {
  for (int sprite = frame(4); sprite <= frame(6); ++sprite)
    EXPECT_EQ(differences(sprite, sprite - 3, true), Positions{}) << sprite;
}

TEST(PlayerFrames, SideStepsKeepTheStandingHead) {
  for (int step : {frame(2), frame(3)}) {
    SCOPED_TRACE(step);
    // Rows 0..23, the head, match frame 1 exactly.
    EXPECT_EQ(differences(step, frame(1), false, 0, 23), Positions{});
    Positions expected = {{29, 24}};
    // Listed in the row-then-x order in which differences reports them.
    if (step == frame(2)) expected.insert(expected.end(), {{31, 26}, {31, 27}});
    if (step == frame(3)) expected.push_back({18, 32});
    EXPECT_EQ(differences(step, frame(1), false, 24, 32), expected);
  }
  // Frames 3 and 1 differ here by one step in green and in blue.
  EXPECT_EQ(rgbOf(built().at(frame(3), 18, 32)), (Rgb{99, 50, 29}));
  EXPECT_EQ(rgbOf(built().at(frame(1), 18, 32)), (Rgb{99, 51, 30}));
  EXPECT_EQ(rgbOf(built().at(frame(2), 18, 32)), (Rgb{99, 51, 30}));
}

TEST(PlayerFrames, BackStepsFollowTheRowRule) {
  EXPECT_EQ(differences(frame(9), frame(8), false, 0, 30), Positions{});
  // Rows 31..49 of frame 9 are frame 8's rows mirrored.
  EXPECT_EQ(differences(frame(9), frame(8), true, 31, 49), Positions{});
  // The step's head is symmetric apart from the ears and the hair beside them.
  EXPECT_EQ(differences(frame(8), frame(8), true, 0, 17), Positions{});
  EXPECT_EQ(differences(frame(8), frame(8), true, 28, 30), Positions{});
  // Columns 0..10 and 39..49 are mirror partners (49 - 10 = 39), so asymmetry is allowed only at
  // the sides.
  for (auto [x, y] : differences(frame(8), frame(8), true, 18, 27))
    EXPECT_TRUE(x <= 10 || x >= 39) << x << "," << y;
}

TEST(PlayerFrames, FrontStepTwoMirrorsStepOneButForThreePixels) {
  const Positions expected = {{18, 21}, {15, 26}, {15, 27}};
  EXPECT_EQ(differences(frame(12), frame(11), true), expected);
  // Each position's partner in frame 11, at (49 - x, y), is outline (1, 1, 1); for example (18,
  // 21) pairs with (31, 21).
  for (auto [x, y] : expected) EXPECT_EQ(rgbOf(built().at(frame(11), Size - 1 - x, y)), (Rgb{1, 1, 1}));
}

TEST(PlayerFrames, SymmetricRowsOfTheBackAndFrontViews) {
  // The standing front view is symmetric but for three pixels without a partner.
  const Positions front = {{0, 14}, {15, 27}, {15, 28}, {34, 27}, {34, 28}, {49, 14}};
  // Both lists are sorted, so the comparison does not depend on listing order.
  Positions got = differences(frame(10), frame(10), true);
  std::sort(got.begin(), got.end());
  Positions want = front;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);

  // Frame 7 is symmetric only within these row bands.
  for (auto [y0, y1] : {std::pair{0, 13}, {15, 19}, {28, 30}, {41, 42}})
    EXPECT_EQ(differences(frame(7), frame(7), true, y0, y1), Positions{}) << "rows " << y0 << ".." << y1;

  // The front step's head: symmetric but for the outer rim of one iris.
  EXPECT_EQ(differences(frame(11), frame(11), true, 0, 31), (Positions{{15, 26}, {34, 26}, {15, 27}, {34, 27}}));
  // Rows 32..35 need only be nearly symmetric: where both partners are opaque, no channel may
  // differ by more than 9, and pairs with a transparent side are skipped.
  for (int y = 32; y <= 35; ++y)
    for (int x = 0; x < Size; ++x) {
      const Colour a = built().at(frame(11), x, y), m = built().at(frame(11), Size - 1 - x, y);
      if (a == 0 || m == 0) continue;
      const Rgb p = rgbOf(a), q = rgbOf(m);
      EXPECT_LE(std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}), 9) << x << "," << y;
    }
}

// ---------------------------------------------------------------------------------------------
// Stated colours

TEST(PlayerFrames, EveryStatedColourIsAtItsPlaceAndFitsTheMap) {
  const Built& b = built();
  std::set<std::tuple<int, int, int>> seen;
  for (int n = 1; n <= sprite::FigureFrameCount; ++n)
    for (const art::NamedPixel& p : art::figure::namedPixels(n)) {
      SCOPED_TRACE(::testing::Message() << "frame " << n << " (" << p.x << ", " << p.y << ")");
      // A position stated twice for the same frame fails here.
      EXPECT_TRUE(seen.insert({n, p.x, p.y}).second) << "stated twice";
      const Rgb want = rgbOf(p.colour);
      EXPECT_EQ(rgbOf(b.at(frame(n), p.x, p.y)), want);
      const char mapped = expectedClasses(frame(n))[static_cast<size_t>(p.y)][static_cast<size_t>(p.x)];
      // The stated colour must also fall in the class that the expected grid gives that position.
      EXPECT_EQ(classifyFigureColour(want), mapped);
    }
}

TEST(PlayerFrames, ColoursNamedInTheirOwnRightAndOnTheMirrorSide) {
  struct Case {
    int sprite, x, y;
    Rgb colour;
  };
  // Mirror-side entries sit at x mirrored to 49 - x in the mirrored frame, for example frame 9's
  // (10, 42).
  const Case cases[] = {
      // Mirrors of stated colours.
      {frame(4), 34, 25, {255, 227, 138}}, {frame(4), 15, 27, {255, 217, 23}}, {frame(4), 17, 48, {8, 0, 0}},
      {frame(5), 18, 36, {54, 20, 6}},     {frame(6), 33, 44, {20, 44, 85}},   {frame(9), 10, 42, {2, 0, 0}},
      {frame(9), 6, 34, {2, 2, 0}},        {frame(12), 6, 34, {1, 0, 0}},      {frame(12), 18, 49, {115, 51, 23}},
      // The front view's right eye repeats the left one.
      {frame(10), 32, 31, {1, 1, 1}},       {frame(10), 33, 31, {1, 1, 1}},     {frame(10), 34, 31, {45, 32, 0}},
      {frame(10), 30, 29, {156, 177, 194}}, {frame(10), 32, 30, {153, 166, 181}}, {frame(10), 35, 26, {1, 1, 1}},
      // Pure white eye whites and glints.
      {frame(1), 32, 27, {255, 255, 255}}, {frame(10), 17, 29, {255, 255, 255}}, {frame(11), 34, 21, {183, 255, 255}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rgbOf(built().at(c.sprite, c.x, c.y)), c.colour) << c.sprite << " (" << c.x << ", " << c.y << ")";
}

TEST(PlayerFrames, TheHairIsMostlyPureWhite) {
  const Built& b = built();
  for (int sprite = First; sprite <= Last; ++sprite) {
    int white = 0, pure = 0;
    for (int y = 0; y < Size; ++y)
      for (int x = 0; x < Size; ++x)
        if (b.plotted(sprite, x, y) && classifyFigureColour(rgbOf(b.at(sprite, x, y))) == 'W') {
          ++white;
          pure += b.at(sprite, x, y) == packColour(255, 255, 255);
        }
    // Requires over 80 percent pure white: frame 1 has 555 'W' pixels, so at least 445 must be
    // exactly (255, 255, 255), because 4450 > 4440.
    EXPECT_GT(pure * 10, white * 8) << sprite;
  }
}

} // namespace
} // namespace zel
