// The digits, gauge segments, key marker and cross icon as the runtime holds them after their
// builders have run, the order in which they are drawn, and how they show on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "art/icons/icons_data.h"
#include "art/lettering/caption_font.h"
#include "art/lettering/digit_box.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel {
namespace {

using namespace art::lettering;

namespace data = art::icons::data;
using PixelSet = std::set<std::pair<int, int>>;

constexpr Colour White = packColour(255, 255, 255);
constexpr Colour NearWhite = packColour(250, 250, 250);

int sumOf(Colour c) { return colourRed(c) + colourGreen(c) + colourBlue(c); }
int lowestChannel(Colour c) { return std::min({colourRed(c), colourGreen(c), colourBlue(c)}); }

void buildIcons(Runtime& rt) {
  art::buildDigits(rt);
  art::buildGaugeSegments(rt);
  art::buildKeyMarker(rt);
  art::buildCrossIcon(rt);
}

// The four builders run once for the whole suite.
class Icons : public testing::BuiltOnce<buildIcons> {
protected:
  static Colour at(SpriteId id, int x, int y) { return rt().spritePixel(id, x, y); }
  static bool opaque(SpriteId id, int x, int y) { return at(id, x, y) != 0; }
  static PixelSet opaqueSet(SpriteId id) {
    PixelSet set;
    const Sprite* s = rt().sprite(id);
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (opaque(id, x, y)) set.insert({x, y});
    return set;
  }
  static void expectNamedPixels(SpriteId id, std::span<const art::NamedPixel> pixels) {
    for (const art::NamedPixel& p : pixels) EXPECT_EQ(at(id, p.x, p.y), p.colour) << "sprite " << id << " at " << p.x << "," << p.y;
  }
};

TEST_F(Icons, EverySpriteHasItsSize) {
  struct Size {
    SpriteId first, last;
    int width, height;
  };
  for (const Size& s : {Size{sprite::FirstDigit, sprite::LastDigit, sprite::DigitWidth, sprite::DigitHeight},
                        Size{sprite::LevelsSegment, sprite::BonusSegment, sprite::SegmentWidth, sprite::SegmentHeight},
                        Size{sprite::KeyMarker, sprite::KeyMarker, sprite::KeyMarkerSize, sprite::KeyMarkerSize},
                        Size{sprite::CrossIcon, sprite::CrossIcon, sprite::CrossIconSize, sprite::CrossIconSize}})
    for (SpriteId id = s.first; id <= s.last; ++id) {
      const Sprite* sp = rt().sprite(id);
      ASSERT_NE(sp, nullptr) << id;
      EXPECT_EQ(sp->width, s.width) << id;
      EXPECT_EQ(sp->height, s.height) << id;
      EXPECT_TRUE(sp->drawingFinished) << id;
    }
}

// ---------------------------------------------------------------------------------------------
// Digits

// The glyphs' pixel counts, 231 in all.
constexpr int DigitInk[10] = {24, 11, 24, 27, 21, 24, 27, 16, 30, 27};

TEST_F(Icons, DigitsAreTheLetteringsDigitBoxesInWhite) {
  for (int d = 0; d <= 9; ++d) {
    const SpriteId id = sprite::FirstDigit + d;
    int ink = 0;
    for (int y = 0; y < sprite::DigitHeight; ++y)
      for (int x = 0; x < sprite::DigitWidth; ++x) {
        const bool glyph = digitBoxInked(d, x, y);
        EXPECT_EQ(at(id, x, y), glyph ? White : 0u) << "digit " << d << " at " << x << "," << y;
        ink += glyph;
      }
    EXPECT_EQ(ink, DigitInk[d]) << "digit " << d;
  }
}

TEST_F(Icons, DigitsAreTheCaptionFontsDigitsInTheirCells) {
  for (int d = 0; d <= 9; ++d) {
    const CaptionGlyph* glyph = findCaptionGlyph(static_cast<char32_t>(U'0' + d));
    ASSERT_NE(glyph, nullptr);
    ASSERT_TRUE(glyph->digitCellStart.has_value());
    const int shift = 1 - *glyph->digitCellStart;
    for (int y = 0; y < sprite::DigitHeight; ++y)
      for (int x = 0; x < sprite::DigitWidth; ++x)
        EXPECT_EQ(opaque(sprite::FirstDigit + d, x, y), glyph->inked(y, x - shift)) << "digit " << d << " at " << x << "," << y;
    EXPECT_EQ(glyph->inkCount(), static_cast<int>(opaqueSet(sprite::FirstDigit + d).size())) << d;
  }
}

TEST_F(Icons, DigitsFollowTheSevenSegmentRules) {
  auto digit = [](int d) { return sprite::FirstDigit + d; };
  // The 1 is column 3 alone.
  PixelSet one;
  for (int y = 0; y < 11; ++y) one.insert({3, y});
  EXPECT_EQ(opaqueSet(digit(1)), one);
  // The 0 and the 8 differ in row 5 alone, where the 8 has its full middle bar.
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(opaque(digit(0), x, y) != opaque(digit(8), x, y), y == 5 && x >= 1) << x << "," << y;
  // Column 0 is used by the 3 alone, on rows 0, 6 and 10.
  for (int d = 0; d <= 9; ++d)
    for (int y = 0; y < 11; ++y)
      EXPECT_EQ(opaque(digit(d), 0, y), d == 3 && (y == 0 || y == 6 || y == 10)) << d << " row " << y;
  // Only the 7 fills the top-right corner; the closed tops end at x 5.
  EXPECT_TRUE(opaque(digit(7), 6, 0));
  for (int d : {0, 2, 3, 8, 9}) {
    EXPECT_TRUE(opaque(digit(d), 5, 0)) << d;
    EXPECT_FALSE(opaque(digit(d), 6, 0)) << d;
  }
  // Every middle bar spans columns 1 to 6.
  for (int d : {2, 3, 4, 5, 6, 8, 9})
    for (int x = 1; x <= 6; ++x) EXPECT_TRUE(opaque(digit(d), x, 5)) << d << " at " << x;
}

// ---------------------------------------------------------------------------------------------
// Gauge segments

struct SegmentCase {
  SpriteId id;
  const art::CharMap* grid;
};
const SegmentCase Segments[] = {{sprite::LevelsSegment, &data::levels_segment},
                                {sprite::DifficultySegment, &data::difficulty_segment},
                                {sprite::BonusSegment, &data::bonus_segment}};

TEST_F(Icons, GaugeSegmentsAreTheirGridsThroughTheirPalettes) {
  for (const SegmentCase& c : Segments) {
    PixelSet seeThrough;
    for (int y = 0; y < sprite::SegmentHeight; ++y)
      for (int x = 0; x < sprite::SegmentWidth; ++x) {
        ASSERT_TRUE(c.grid->plotted(x, y)) << "every pixel of a segment is plotted";
        EXPECT_EQ(at(c.id, x, y), c.grid->colour(x, y)) << "sprite " << c.id << " at " << x << "," << y;
        if (!opaque(c.id, x, y)) seeThrough.insert({x, y});
      }
    const PixelSet expected = c.id == sprite::LevelsSegment ? PixelSet{} : PixelSet{{7, 7}, {7, 8}, {7, 9}, {7, 10}};
    EXPECT_EQ(seeThrough, expected) << c.id;
  }
}

// Band colour in columns 1 to 6, one step lighter in column 0 and one darker in column 7, on the
// ladder H L M D K; the red and blue segments go darker still at the right end.
TEST_F(Icons, GaugeSegmentGridsFollowTheLadder) {
  const std::string ladder = "HLMDKT";
  auto band = [](int y) { return y >= 1 && y <= 3 ? 1 : (y >= 7 && y <= 10 ? 3 : 2); };
  for (const SegmentCase& c : Segments)
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 8; ++x) {
        int step = band(y) + (x == 0 ? -1 : x == 7 ? 1 : 0);
        if (x == 7 && c.id == sprite::DifficultySegment && band(y) != 1) step += 1;
        if (x == 7 && c.id == sprite::BonusSegment && band(y) == 3) step = 5;
        EXPECT_EQ(c.grid->symbol(x, y), ladder[static_cast<size_t>(step)]) << "sprite " << c.id << " at " << x << "," << y;
      }
  // Each palette runs from light to dark.
  for (const SegmentCase& c : Segments) {
    int previous = 3 * 255 + 1;
    for (char step : ladder)
      for (const art::LegendEntry& e : c.grid->legend)
        if (e.symbol == step) {
          EXPECT_LT(sumOf(e.colour), previous) << "sprite " << c.id << " step " << step;
          previous = sumOf(e.colour);
        }
  }
}

// ---------------------------------------------------------------------------------------------
// Key marker

double markerDistance(int x, int y) { return std::hypot(x + 0.5 - 9, y + 0.5 - 9); }

TEST_F(Icons, KeyMarkerIsOpaqueOnANearWhiteGround) {
  const SpriteId id = sprite::KeyMarker;
  EXPECT_EQ(opaqueSet(id).size(), 324u);
  PixelSet ground, tints, nearWhite;
  for (const art::NamedPixel& p : data::ground_tints) tints.insert({p.x, p.y});
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      if (markerDistance(x, y) > 9.7) ground.insert({x, y});
      if (at(id, x, y) == NearWhite) nearWhite.insert({x, y});
    }
  ASSERT_EQ(ground.size(), 40u);
  // The corners: 4, 3, 2, 1 pixels at each end of rows 0 to 3, mirrored at the bottom.
  for (int y = 0; y < 18; ++y) {
    const int depth = std::max({0, 4 - y, y - 13});
    for (int x = 0; x < 18; ++x) EXPECT_EQ(ground.count({x, y}) == 1, x < depth || x >= 18 - depth) << x << "," << y;
  }
  PixelSet untinted;
  for (const auto& p : ground)
    if (!tints.count(p)) untinted.insert(p);
  EXPECT_EQ(untinted.size(), 36u);
  EXPECT_EQ(nearWhite, untinted);
  for (const auto& p : tints) EXPECT_EQ(ground.count(p), 1u) << "tints lie on the ground";
}

TEST_F(Icons, KeyMarkerNamedPixelsHold) {
  const std::span<const art::NamedPixel> lists[] = {data::ground_tints,       data::outline_pixels, data::rim_light_pixels,
                                                    data::rim_darkest_pixels, data::body_pixels,    data::highlight_arc,
                                                    data::highlight_pixels};
  size_t named = 0;
  for (auto list : lists) expectNamedPixels(sprite::KeyMarker, list), named += list.size();
  EXPECT_EQ(named, 4u + 5 + 4 + 5 + 5 + 8 + 8);
  for (int corner : {0, 17}) {
    EXPECT_EQ(at(sprite::KeyMarker, corner, 0), NearWhite);
    EXPECT_EQ(at(sprite::KeyMarker, corner, 17), NearWhite);
  }
}

TEST_F(Icons, KeyMarkerIsLitFromTheUpperLeft) {
  const SpriteId id = sprite::KeyMarker;
  // The five named rim pixels are the darkest of the sprite, by the sum of their channels.
  std::vector<std::pair<int, std::pair<int, int>>> bySum;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) bySum.push_back({sumOf(at(id, x, y)), {x, y}});
  std::sort(bySum.begin(), bySum.end());
  PixelSet darkest, named;
  for (size_t i = 0; i < 5; ++i) darkest.insert(bySum[i].second);
  for (const art::NamedPixel& p : data::rim_darkest_pixels) named.insert({p.x, p.y});
  EXPECT_EQ(darkest, named);
  EXPECT_LT(bySum[4].first, bySum[5].first);
  // The light grey arc is the only grey and lies in the upper-left quarter, 5.7 to 7 from the centre.
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      const Colour c = at(id, x, y);
      if (c != packColour(224, 224, 224)) continue;
      EXPECT_TRUE(x < 12 && y < 9) << x << "," << y;
      EXPECT_GE(markerDistance(x, y), 5.7);
      EXPECT_LE(markerDistance(x, y), 7.0);
    }
  // The rim band is bright on the upper left and dark on the lower right: not mirror-symmetric.
  double upperLeft = 0, lowerRight = 0;
  int n = 0;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      const double d = markerDistance(x, y);
      if (d < 7 || d > 8.5) continue;
      if (x < 9 && y < 9) upperLeft += sumOf(at(id, x, y)), ++n;
      if (x >= 9 && y >= 9) lowerRight += sumOf(at(id, x, y));
    }
  ASSERT_GT(n, 0);
  EXPECT_GT(upperLeft / n, lowerRight / n + 120);
  // Green leads in every pixel of the ball.
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      if (markerDistance(x, y) > 9.7) continue;
      const Colour c = at(id, x, y);
      if (c == packColour(224, 224, 224)) continue;
      EXPECT_GE(colourGreen(c), std::max(colourRed(c), colourBlue(c))) << x << "," << y;
    }
}

// ---------------------------------------------------------------------------------------------
// Cross icon

PixelSet crossOutlineFromTable() {
  PixelSet set;
  const art::NumberTable& t = data::cross_outline;
  for (int r = 0; r < t.rows(); ++r)
    for (int y = t.at(r, 0); y <= t.at(r, 1); ++y)
      for (int x = t.at(r, 2); x <= t.at(r, 3); ++x) set.insert({x, y});
  return set;
}

TEST_F(Icons, CrossOutlineIsTheRoundTable) {
  const PixelSet outline = crossOutlineFromTable();
  EXPECT_EQ(opaqueSet(sprite::CrossIcon), outline);
  EXPECT_EQ(outline.size(), 210u);
  // The table is the round rule: centres within 8 of (8, 8), and the bottom row's two ends.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool round = std::hypot(x + 0.5 - 8, y + 0.5 - 8) <= 8 || (y == 15 && (x == 4 || x == 11));
      EXPECT_EQ(outline.count({x, y}) == 1, round) << x << "," << y;
    }
}

PixelSet crossStrokesFromTable() {
  PixelSet set;
  for (int y = 0; y < data::cross_x.height; ++y)
    for (int x = 0; x < data::cross_x.width; ++x)
      if (data::cross_x.code(x, y) == 1) set.insert({x + 4, y + 4});
  return set;
}

TEST_F(Icons, CrossLightPixelsAreExactlyTheX) {
  const PixelSet strokes = crossStrokesFromTable();
  EXPECT_EQ(strokes.size(), 23u);
  PixelSet light;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (opaque(sprite::CrossIcon, x, y) && lowestChannel(at(sprite::CrossIcon, x, y)) >= 190) light.insert({x, y});
  EXPECT_EQ(light, strokes);
  // Mirror-symmetric about the line between columns 7 and 8 and about row 7, but for (11, 10).
  for (const auto& [x, y] : strokes) {
    if (x == 11 && y == 10) continue;
    EXPECT_EQ(strokes.count({15 - x, y}), 1u) << x << "," << y;
    EXPECT_EQ(strokes.count({x, 14 - y}), 1u) << x << "," << y;
  }
  EXPECT_EQ(strokes.count({4, 10}), 0u);
  // The crossing and the lower strokes are within 8 of white.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 7}, {8, 7}, {7, 8}, {8, 8}, {9, 9}, {10, 10}})
    EXPECT_GE(lowestChannel(at(sprite::CrossIcon, x, y)), 247) << x << "," << y;
}

TEST_F(Icons, CrossNamedPixelsHold) {
  for (auto list : {std::span<const art::NamedPixel>(data::rim_pixels), std::span<const art::NamedPixel>(data::disc_pixels),
                    std::span<const art::NamedPixel>(data::x_white_pixels), std::span<const art::NamedPixel>(data::x_stroke_pixels),
                    std::span<const art::NamedPixel>(data::x_fringe_pixels)})
    expectNamedPixels(sprite::CrossIcon, list);
  for (const art::NamedPixel& p : data::x_white_pixels) EXPECT_EQ(p.colour, White);
}

TEST_F(Icons, CrossIsARedDiscInADarkGreyRim) {
  const SpriteId id = sprite::CrossIcon;
  const PixelSet outline = crossOutlineFromTable();
  int rim = 0;
  for (const auto& [x, y] : outline) {
    const bool left = !outline.count({x - 1, y}), right = !outline.count({x + 1, y});
    const bool shadow = y == 15 || (y == 14 && (!outline.count({x - 2, y}) || !outline.count({x + 2, y})));
    const Colour c = at(id, x, y);
    if (left || right || shadow) {
      ++rim;
      // Dark and close to the panel's grey; down the right a red tinge.
      EXPECT_GE(colourRed(c), 65) << x << "," << y;
      EXPECT_LE(colourRed(c), 110) << x << "," << y;
      EXPECT_LE(colourGreen(c), 90) << x << "," << y;
      EXPECT_LE(colourBlue(c), 86) << x << "," << y;
      if (x < 8) {
        EXPECT_LE(colourRed(c) - colourBlue(c), 10) << "grey on the left at " << x << "," << y;
      }
    } else {
      EXPECT_GE(colourRed(c), std::max(colourGreen(c), colourBlue(c))) << "red leads at " << x << "," << y;
      EXPECT_GE(colourRed(c), 110) << x << "," << y;
    }
  }
  EXPECT_EQ(rim, 40);
}

} // namespace
} // namespace zel
