/*
 * Tests the confirmation box sprite as the runtime holds it after buildConfirmBox has run once,
 * checking it pixel by pixel against fixed coordinates and colours and against the builder's own
 * data tables. The fixture reads pixels through the runtime, and its predicates carve the sprite
 * into the plate, the badge square, the two lettering rectangles and the four head boxes. Each
 * test checks one region and skips the regions other tests own, so a change to one part of the art
 * fails only the tests about that part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/confirm_box/confirm_box_parts.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel {
namespace {

using namespace art::confirm_box;
using Pixel = std::pair<int, int>;

constexpr SpriteId Box = sprite::ConfirmBox;
constexpr int Width = sprite::ConfirmBoxWidth, Height = sprite::ConfirmBoxHeight;
constexpr Colour Glint = packColour(132, 126, 135);

// Each table row reads first y, last y, first x, last x, all inclusive. The first row whose y span
// holds y decides alone, so a later row covering the same y is never consulted; a y in no row is
// outside. With a row 0, 0, 26, 268, the pixel (26, 0) is inside and (25, 0) outside.
bool inRunTable(const art::NumberTable& t, int x, int y) {
  for (int r = 0; r < t.rows(); ++r)
    if (y >= t.at(r, 0) && y <= t.at(r, 1)) return x >= t.at(r, 2) && x <= t.at(r, 3);
  return false;
}
// Reads the builder's own silhouette table, so the plate's outline is checked against the very
// runs the builder paints from.
bool inPlate(int x, int y) { return inRunTable(art::confirm_box::data::silhouette, x, y); }

// Compared as text so that a failing expectation prints the three channels, such as "(132, 126,
// 135)", rather than one packed number.
std::string rgbText(Colour c) {
  return "(" + std::to_string(colourRed(c)) + ", " + std::to_string(colourGreen(c)) + ", " +
         std::to_string(colourBlue(c)) + ")";
}

// The box as the runtime holds it after the builder has run.
class ConfirmBox : public testing::BuiltOnce<art::buildConfirmBox> {
protected:
  // Zero means transparent, as the probes below use it.
  static Colour px(int x, int y) { return rt().spritePixel(Box, x, y); }
  // The 32 by 32 square of the question badge, columns 37..68 and rows 16..47 inclusive.
  static bool inBadgeSquare(int x, int y) { return x >= 37 && x <= 68 && y >= 16 && y <= 47; }
  // The first rectangle is the 51 by 11 prompt drawn at (80, 26); the second holds the answers
  // drawn at (165, 21).
  static bool inLettering(int x, int y) {
    return (x >= 80 && x <= 130 && y >= 26 && y <= 36) || (x >= 165 && x <= 247 && y >= 21 && y <= 42);
  }
  // The 10 by 10 head box at (8, 7), which the head test reads at 8 + a, 7 + b, moved by each
  // corner offset in turn.
  static bool inHeadBox(int x, int y) {
    for (const CornerOffset o : CornerOffsets)
      if (x >= 8 + o.dx && x <= 17 + o.dx && y >= 7 + o.dy && y <= 16 + o.dy) return true;
    return false;
  }
};

// Opaque is any non-zero pixel, so this checks the outline only; the colours inside are left to
// the tests below.
TEST_F(ConfirmBox, OpaqueExactlyOnThePlate) {
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) EXPECT_EQ(px(x, y) != 0, inPlate(x, y)) << x << "," << y;
}

// ---------------------------------------------------------------------------------------------
// Named pixels.

struct Probe {
  int x, y;
  Colour colour; // 0: transparent
  const char* what;
};

// Each probe names one pixel and its exact colour, zero for transparent; "what" only labels a
// failure.
TEST_F(ConfirmBox, NamedPixelsHaveTheirColours) {
  const std::vector<Probe> probes = {
      {0, 0, 0, "outside the plate"},
      {25, 0, 0, "outside"},
      {269, 0, 0, "outside"},
      {0, 25, 0, "outside"},
      {9, 4, 0, "outside"},
      {293, 38, 0, "outside"},
      {15, 58, 0, "outside"},
      {279, 58, 0, "outside"},
      {7, 56, 0, "the bottom-left collar's lost pixel"},
      {26, 0, BoxOutline, "top edge"},
      {268, 0, BoxOutline, "top edge"},
      {0, 26, BoxOutline, "left end"},
      {0, 37, BoxOutline, "left end"},
      {293, 26, BoxBrown, "right end"},
      {26, 62, BoxBrown, "bottom edge"},
      {268, 62, BoxOutline, "bottom-right step"},
      {193, 2, BoxHighlight, "seam"},
      {194, 2, BoxHighlight, "seam"},
      {193, 57, BoxHighlight, "seam"},
      {194, 57, BoxHighlight, "seam"},
      {193, 3, BoxOrange, "seam"},
      {194, 3, BoxOrange, "seam"},
      {193, 58, BoxOrange, "seam"},
      {194, 58, BoxOrange, "seam"},
      {16, 5, BoxOrange, "top-left join"},
      {284, 5, BoxOutline, "top-right collar"},
      {5, 9, BoxOutline, "top-left collar"},
      {273, 9, BoxOrange, "top-right join"},
      {10, 43, BoxOrange, "bottom-left join"},
      {18, 46, BoxBrown, "bottom-left collar"},
      {268, 8, BoxOutline, "inner edge end"},
      {8, 37, BoxOutline, "inner edge end"},
      {26, 8, BoxOutline, "inner step"},
      {23, 9, BoxOutline, "inner step"},
      {20, 10, BoxOutline, "inner step"},
      {272, 10, BoxNearBlack, "shadow end"},
      {272, 11, BoxInteriorEdge, "light line"},
      {11, 42, BoxNearBlack, "shadow end"},
      {12, 42, BoxInteriorEdge, "light line"},
      {20, 52, BoxNearBlack, "shadow foot"},
      {20, 53, BoxNearBlack, "shadow foot"},
      {21, 52, BoxOutline, "band corner"},
      {21, 53, BoxBrown, "band corner"},
      {10, 9, Glint, "glint"},
      {14, 11, Glint, "glint"},
      {13, 12, Glint, "glint"},
      {12, 13, Glint, "glint"},
      {85, 26, BoxInterior, "R's open corner"},
      {130, 26, BoxInterior, "?'s open corner"},
      {127, 34, BoxInterior, "?'s gap"},
      {127, 35, BoxInterior, "?'s gap"},
      {127, 36, BoxWhite, "?'s dot"},
      {178, 32, BoxInterior, "e's broken stem"},
      {179, 32, BoxInterior, "e's broken stem"},
      {178, 33, BoxInterior, "e's broken stem"},
      {37, 16, BoxInterior, "badge square corner"},
      {68, 16, BoxInterior, "badge square corner"},
      {37, 47, BoxInterior, "badge square corner"},
      {68, 47, BoxInterior, "badge square corner"},
      {37, 31, packColour(22, 22, 21), "ring grey"},
      {68, 32, packColour(22, 22, 21), "ring grey"},
      {52, 17, packColour(0, 48, 89), "disc top"},
      {52, 46, packColour(0, 125, 126), "disc bottom"},
      {52, 19, packColour(174, 209, 232), "lightest gloss"},
      {52, 35, packColour(1, 193, 225), "under the stem"},
      {52, 44, packColour(80, 247, 251), "glow"},
      {50, 37, packColour(143, 232, 244), "dot's left column"},
      {54, 37, packColour(159, 236, 245), "dot's right column"},
      {44, 19, packColour(0, 1, 2), "darkest blend"},
      {40, 40, packColour(0, 2, 2), "darkest blend"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(rgbText(px(p.x, p.y)), rgbText(p.colour)) << p.what << " at " << p.x << "," << p.y;
  // The whole of column 294 and of row 63 must stay transparent, beyond the column 293 and row 62
  // that the probes find opaque.
  for (int y = 0; y < Height; ++y) EXPECT_EQ(px(294, y), 0u) << "column 294, row " << y;
  for (int x = 0; x < Width; ++x) EXPECT_EQ(px(x, 63), 0u) << "row 63, column " << x;
}

// Each run is an inclusive rectangle in one colour; the last, columns 27..267 on rows 61..62,
// covers 241 × 2 = 482 pixels.
TEST_F(ConfirmBox, ShadowAndLightLinesRunAlongTheStraightStretches) {
  struct Run {
    int x0, x1, y0, y1;
    Colour colour;
  };
  const std::vector<Run> runs = {{28, 267, 8, 8, BoxNearBlack},      {28, 267, 9, 9, BoxInnerLine},
                                 {27, 267, 54, 54, BoxInteriorEdge}, {285, 285, 27, 36, BoxInteriorEdge},
                                 {8, 8, 28, 36, BoxNearBlack},       {9, 9, 28, 36, BoxInnerLine},
                                 {28, 267, 0, 0, BoxOutline},        {28, 267, 7, 7, BoxBrown},
                                 {27, 267, 55, 55, BoxOutline},      {27, 267, 61, 62, BoxBrown}};
  for (const Run& r : runs)
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) EXPECT_EQ(px(x, y), r.colour) << x << "," << y;
}

// The field is a cross: columns 28..267 over all rows 10..53, plus rows 28..36 across columns
// 10..284. Pixels under the badge or the lettering are skipped, as their own tests check them.
TEST_F(ConfirmBox, TheFieldIsFlatInteriorWhereNothingLiesOnIt) {
  for (int y = 10; y <= 53; ++y)
    for (int x = 10; x <= 284; ++x) {
      const bool field = (x >= 28 && x <= 267) || (y >= 28 && y <= 36);
      if (field && !inBadgeSquare(x, y) && !inLettering(x, y)) {
        EXPECT_EQ(px(x, y), BoxInterior) << x << "," << y;
      }
    }
}

TEST_F(ConfirmBox, ThePlateUsesItsEightColoursOnly) {
  const std::set<Colour> plate = {BoxOutline,   BoxBrown,     BoxOrange,       BoxHighlight,
                                  BoxNearBlack, BoxInnerLine, BoxInteriorEdge, BoxInterior};
  // Glints are counted over the whole sprite before any pixel is skipped, so the count of 16
  // includes glints in every region.
  int glints = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      glints += px(x, y) == Glint;
      if (!inPlate(x, y) || inBadgeSquare(x, y) || inLettering(x, y)) continue;
      // Inside a head box the glint colour is allowed besides the eight plate colours.
      if (inHeadBox(x, y) && px(x, y) == Glint) continue;
      EXPECT_EQ(plate.count(px(x, y)), 1u) << rgbText(px(x, y)) << " at " << x << "," << y;
    }
  EXPECT_EQ(glints, 16);
}

// ---------------------------------------------------------------------------------------------
// Highlight dots.

TEST_F(ConfirmBox, HighlightDotsAreExactlyTheListedOnes) {
  // Built from three sources, the chequer runs, the band dots and every collar's 'H' cells; the
  // set keeps a position listed twice only once.
  std::set<Pixel> expected;
  // The chequer: upper rows on odd x up to 193, lower rows on even x, reversed from 194 on.
  struct ChequerRun {
    int y, first, last;
  };
  // x steps by two, so the run on row 2 from 33 to 193 yields 33, 35, ..., 193, that is (193 − 33)
  // / 2 + 1 = 81 dots.
  for (const ChequerRun r : std::vector<ChequerRun>{{2, 33, 193},
                                                    {2, 194, 262},
                                                    {3, 32, 192},
                                                    {3, 195, 263},
                                                    {57, 37, 193},
                                                    {57, 194, 262},
                                                    {58, 36, 192},
                                                    {58, 195, 261}})
    for (int x = r.first; x <= r.last; x += 2) expected.insert({x, r.y});
  for (const art::NamedPixel& p : data::band_dots) expected.insert({p.x, p.y});
  const art::CharMap& collar = data::collar;
  for (const CornerOffset o : CornerOffsets)
    for (int y = 0; y < collar.height; ++y)
      for (int x = 0; x < collar.width; ++x)
        if (collar.symbol(x, y) == 'H') expected.insert({5 + x + o.dx, 4 + y + o.dy});
  // Guards the expected set itself, so that a change to the data tables shows up here even when
  // the sprite follows it.
  EXPECT_EQ(expected.size(), 604u);

  std::set<Pixel> found;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (px(x, y) == BoxHighlight) found.insert({x, y});
  // Set equality fails both on a listed dot missing and on any other pixel painted in the
  // highlight colour.
  EXPECT_EQ(found, expected);
}

// ---------------------------------------------------------------------------------------------
// Corners: heads and collars are moved, never mirrored.

TEST_F(ConfirmBox, TheFourHeadsAreOneMovedPictureSymmetricAboutItsDiagonal) {
  // For every plotted cell the map must be plotted at its mirror across the diagonal, and the
  // sprite at (8, 7) must match both that mirror and the map's colour.
  const art::CharMap& head = data::screw_head;
  for (int b = 0; b < 10; ++b)
    for (int a = 0; a < 10; ++a) {
      if (head.plotted(a, b)) {
        EXPECT_TRUE(head.plotted(b, a));
        EXPECT_EQ(px(8 + a, 7 + b), px(8 + b, 7 + a)) << "offset " << a << "," << b;
        EXPECT_EQ(px(8 + a, 7 + b), head.colour(a, b));
      }
      // The box's empty cells show the collar, which differs at the joins; the head itself moves alike.
      if (!head.plotted(a, b)) continue;
      for (const CornerOffset o : CornerOffsets)
        EXPECT_EQ(px(8 + a + o.dx, 7 + b + o.dy), px(8 + a, 7 + b))
            << "offset " << a << "," << b << " by " << o.dx << "," << o.dy;
    }
}

TEST_F(ConfirmBox, TheCollarsDifferOnlyAtTheirJoins) {
  const std::span<const art::NamedPixel> joins[4] = {data::collar_join_top_left, data::collar_join_top_right,
                                                     data::collar_join_bottom_left, data::collar_join_bottom_right};
  const art::CharMap& collar = data::collar;
  // A linear scan of one corner's join list, compared with unshifted positions, the form the join
  // lists are written in.
  auto joined = [&](int corner, int x, int y) {
    return std::any_of(joins[corner].begin(), joins[corner].end(),
                       [&](const art::NamedPixel& p) { return p.x == x && p.y == y; });
  };
  for (int corner = 0; corner < 4; ++corner) {
    const CornerOffset o = CornerOffsets[corner];
    int pixels = 0;
    for (int y = 0; y < collar.height; ++y)
      for (int x = 0; x < collar.width; ++x) {
        if (!collar.plotted(x, y)) continue;
        const int cx = 5 + x, cy = 4 + y;
        // Counts the collar pixels that land on the plate after the offset moves them, joins
        // included.
        pixels += inPlate(cx + o.dx, cy + o.dy);
        // A pixel listed for this corner or for the top-left join is left to the join check below,
        // as is one moved off the plate.
        if (joined(corner, cx, cy) || joined(0, cx, cy) || !inPlate(cx + o.dx, cy + o.dy)) continue;
        EXPECT_EQ(px(cx + o.dx, cy + o.dy), px(cx, cy)) << "corner " << corner << " at " << cx << "," << cy;
      }
    // Corner 2 is the bottom-left one in the joins array, and it keeps one pixel fewer; the named
    // probe at (7, 56) finds that lost pixel transparent.
    EXPECT_EQ(pixels, corner == 2 ? 104 : 105) << "corner " << corner;
    for (const art::NamedPixel& p : joins[corner])
      if (inPlate(p.x + o.dx, p.y + o.dy)) {
        // Join colours are checked only where the shifted position is on the plate.
        EXPECT_EQ(px(p.x + o.dx, p.y + o.dy), p.colour);
      }
  }
}

// Rows 0..7 must reappear 55 rows lower over columns 36..262. The single exception is y = 6, whose
// copy at row 61 is brown where the top is orange.
TEST_F(ConfirmBox, TheBottomBandIsTheTopBandMovedDown) {
  for (int y = 0; y <= 7; ++y)
    for (int x = 36; x <= 262; ++x) {
      if (y + 55 == 61)
        EXPECT_TRUE(px(x, 6) == BoxOrange && px(x, 61) == BoxBrown) << x;
      else
        EXPECT_EQ(px(x, y + 55), px(x, y)) << x << "," << y;
    }
}

// ---------------------------------------------------------------------------------------------
// The question badge.

bool inQuestionZone(int x, int y) { return y >= 22 && y <= 41 && x >= 46 && x <= 59; }

// The mirror maps x to 105 − x, so 37 meets 68 and 52 meets 53. Each channel may differ by at most
// one; the question mark's zone and four pixels at columns 39 and 66 on rows 24..25 are exempt.
TEST_F(ConfirmBox, TheBadgeMirrorsWithinOneOutsideTheQuestionMark) {
  const std::set<Pixel> ownSide = {{66, 24}, {66, 25}, {39, 24}, {39, 25}};
  for (int y = 16; y <= 47; ++y)
    for (int x = 37; x <= 68; ++x) {
      if (inQuestionZone(x, y) || ownSide.count({x, y})) continue;
      const Colour a = px(x, y), b = px(105 - x, y);
      EXPECT_LE(std::abs(colourRed(a) - colourRed(b)), 1) << x << "," << y;
      EXPECT_LE(std::abs(colourGreen(a) - colourGreen(b)), 1) << x << "," << y;
      EXPECT_LE(std::abs(colourBlue(a) - colourBlue(b)), 1) << x << "," << y;
    }
}

// Each badge row gives its y in column 0, its inclusive extent in columns 1..2, and in columns
// 7..10 an x with the red, green and blue quoted for it.
TEST_F(ConfirmBox, TheBadgeKeepsItsRowExtentsAndQuotedColours) {
  const art::NumberTable& rows = data::badge_rows;
  for (int r = 0; r < rows.rows(); ++r) {
    const int y = rows.at(r, 0);
    for (int x = 37; x <= 68; ++x) {
      const bool inside = x >= rows.at(r, 1) && x <= rows.at(r, 2);
      // Inside the extent no pixel may be flat interior, and outside it every pixel must be.
      EXPECT_EQ(px(x, y) != BoxInterior, inside) << x << "," << y;
    }
    EXPECT_EQ(rgbText(px(rows.at(r, 7), y)), rgbText(packColour(rows.at(r, 8), rows.at(r, 9), rows.at(r, 10))))
        << "row " << y;
  }
  // Rows 15 and 48, just outside the square, stay flat interior along its width.
  for (int x = 37; x <= 68; ++x) {
    EXPECT_EQ(px(x, 15), BoxInterior);
    EXPECT_EQ(px(x, 48), BoxInterior);
  }
  for (auto list :
       {std::span<const art::NamedPixel>(data::badge_ring_greys), std::span<const art::NamedPixel>(data::badge_named),
        std::span<const art::NamedPixel>(data::question_shadow)})
    for (const art::NamedPixel& p : list) EXPECT_EQ(rgbText(px(p.x, p.y)), rgbText(p.colour)) << p.x << "," << p.y;
  // Rows 16 and 47 hold greys only.
  for (int y : {16, 47})
    for (int x = 48; x <= 57; ++x) {
      const Colour c = px(x, y);
      // Blue never exceeding red is the test used here for the greys these two rows hold.
      EXPECT_TRUE(colourBlue(c) <= colourRed(c)) << x << "," << y;
    }
}

TEST_F(ConfirmBox, TheBadgeHasItsNearBlackRingAndWhiteQuestionMark) {
  std::set<Pixel> nearBlack, white;
  for (int y = 16; y <= 47; ++y)
    for (int x = 37; x <= 68; ++x) {
      // Nothing in the badge square is transparent.
      EXPECT_NE(px(x, y), 0u);
      if (px(x, y) == BoxNearBlack) nearBlack.insert({x, y});
      if (px(x, y) == BoxWhite) white.insert({x, y});
    }
  std::set<Pixel> listed;
  for (const art::NamedPixel& p : data::badge_near_black) listed.insert({p.x, p.y});
  // The list must hold 24 distinct positions, and the sprite's near-black pixels in the square
  // must be exactly those.
  EXPECT_EQ(listed.size(), 24u);
  EXPECT_EQ(nearBlack, listed);
  // All 62 white pixels must fall inside the question mark's zone.
  EXPECT_EQ(white.size(), 62u);
  for (const Pixel& p : white) EXPECT_TRUE(inQuestionZone(p.first, p.second)) << p.first << "," << p.second;
  // Inside the ring, rows 36..38 carry no red except under the dot and its shadow.
  for (int y = 36; y <= 38; ++y)
    for (int x = 39; x <= 66; ++x)
      if ((x < 50 || x > 54) && px(x, y) != BoxNearBlack) {
        // Columns 50..54 are exempt, the dot and its shadow, as are near-black ring pixels.
        EXPECT_EQ(colourRed(px(x, y)), 0) << x << "," << y;
      }
}

// ---------------------------------------------------------------------------------------------
// Lettering.

// The prompt as the caption font letters it at the box's columns: R, E, A, L, L, Y, ?.
const std::vector<std::string> PromptGolden = {
    "#####...######.######..#.......#......#....#..####.", "#....#..#......#....#..#.......#......#....#......#",
    "#....#..#......#....#..#.......#......#....#......#", "#....#..#......#....#..#.......#......#....#......#",
    "#....#..#......#....#..#.......#......#....#......#", "######..######.######..#....#..#....#.######......#",
    "#..##...#......#....#..#....#..#....#....#....#####", "#...#...#......#....#..#....#..#....#....#.....#...",
    "#...##..#......#....#..#....#..#....#....#.........", "#....#..#......#....#..#....#..#....#....#.........",
    "#.....#.######.#....#..######..######....#.....#...",
};

// The golden rows are 11 by 51 and sit at (80, 26); each cell must be white where it reads '#' and
// flat interior elsewhere.
TEST_F(ConfirmBox, ThePromptIsTheCaptionFontInWhite) {
  int white = 0;
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 51; ++x) {
      const bool ink = PromptGolden[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
      EXPECT_EQ(px(80 + x, 26 + y), ink ? BoxWhite : BoxInterior) << 80 + x << "," << 26 + y;
      white += ink;
    }
  // Guards the golden table itself: the sprite can only match it if it holds 166 ink cells.
  EXPECT_EQ(white, 166);
}

// The answers map sits at (165, 21); every plotted cell takes the map's colour and every other
// cell stays flat interior.
TEST_F(ConfirmBox, TheAnswersFollowTheirGlyphTablesInWhiteAndSixGreys) {
  const art::CharMap& answers = data::answers;
  std::map<int, int> greys;
  int white = 0;
  for (int y = 0; y < answers.height; ++y)
    for (int x = 0; x < answers.width; ++x) {
      const Colour c = px(165 + x, 21 + y);
      EXPECT_EQ(c, answers.plotted(x, y) ? answers.colour(x, y) : BoxInterior) << 165 + x << "," << 21 + y;
      if (c == BoxWhite)
        ++white;
      else if (c != BoxInterior) {
        // Any colour besides white and interior must be a grey with three equal channels, counted
        // by its level.
        EXPECT_TRUE(colourRed(c) == colourGreen(c) && colourGreen(c) == colourBlue(c)) << rgbText(c);
        ++greys[colourRed(c)];
      }
    }
  // Six levels totalling 67 grey pixels: 38 + 6 + 3 + 12 + 5 + 3.
  EXPECT_EQ(greys, (std::map<int, int>{{178, 38}, {151, 6}, {131, 3}, {115, 12}, {101, 5}, {77, 3}}));
  // The underlines: one row of twelve under the Y and under the N, nothing around them.
  auto whiteRun = [&](int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += px(x, y) == BoxWhite;
    return n;
  };
  // Each underline is one row of twelve on row 42, columns 165..176 and 227..238; the next line
  // wants no white elsewhere on that row.
  EXPECT_EQ(whiteRun(42, 165, 176), 12);
  EXPECT_EQ(whiteRun(42, 227, 238), 12);
  EXPECT_EQ(whiteRun(42, 177, 226) + whiteRun(42, 239, 247), 0);
  // Sampled columns on the rows above and below each underline stay flat interior.
  for (int y : {40, 41, 43})
    for (int x : {165, 170, 171, 176, 227, 232, 238}) EXPECT_EQ(px(x, y), BoxInterior) << x << "," << y;
  // Gaps that break the strokes.
  for (int x = 166; x <= 175; ++x) EXPECT_EQ(px(x, 32), BoxInterior) << "Y's gap " << x;
  for (int x = 228; x <= 237; ++x) {
    EXPECT_EQ(px(x, 30), BoxInterior) << "N's gap " << x;
    EXPECT_EQ(px(x, 31), BoxInterior) << "N's gap " << x;
    // Row 38 is white only at the N's two outer columns, 228 and 237.
    EXPECT_EQ(px(x, 38) == BoxWhite, x == 228 || x == 237) << "N's foot " << x;
    EXPECT_EQ(px(x, 39), BoxInterior);
  }
  for (int x = 166; x <= 175; ++x) EXPECT_EQ(px(x, 23) == BoxWhite, x == 166 || x == 175) << "Y's top " << x;
  // White is counted only to show some white was drawn; its positions are already fixed by the map
  // check above.
  EXPECT_GT(white, 0);
}

} // namespace
} // namespace zel
