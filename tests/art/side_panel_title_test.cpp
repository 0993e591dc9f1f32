// The panel title in the large caption font.

#include <algorithm>
#include <string>
#include <vector>

#include "art/lettering/large_caption_font.h"
#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

// The rows of the title band, the same band the frame test leaves out.
constexpr int CapTop = 520, CapBottom = 537;

// The level of a glyph symbol as the text tables' legends give it, or -1 for a blank.
int levelOf(const art::CharMap& map, int x, int y) { return map.plotted(x, y) ? colourRed(map.colour(x, y)) : -1; }

TEST_F(SidePanel, TitleIsZelmoraCentredWithTheSpareColumnOnTheLeft) {
  const auto line = art::lettering::layoutLargeText(U"ZELMORA");
  ASSERT_TRUE(line.has_value());
  const int width = art::lettering::largeTextWidth(*line);
  // The field spans 214 columns, 6..219. Adding 1 before halving gives the odd spare column to the
  // left: a width of 151 leaves 63, split as 32 on the left and 31 on the right.
  const int left = 6 + (214 - width + 1) / 2;
  int first = 999, last = -1;
  for (int y = CapTop; y <= CapBottom; ++y)
    for (int x = 6; x <= 219; ++x)
      if (at(x, y) != PanelGrey) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  EXPECT_EQ(first, left);
  EXPECT_EQ(last, left + width - 1);
  // With an odd spare, the left margin is one more than the right.
  EXPECT_EQ(first - 6, 219 - last + 1) << "the odd spare column stands on the left";
  std::vector<int> columns;
  for (const auto& g : *line) columns.push_back(left + g.column);
  EXPECT_EQ(columns, (std::vector<int>{69, 81, 92, 104, 124, 136, 148}));
}

TEST_F(SidePanel, TitleGlyphsAreTheFontsBitmapsInPureGreyLevels) {
  const auto line = art::lettering::layoutLargeText(U"ZELMORA");
  const int left = 6 + (214 - art::lettering::largeTextWidth(*line) + 1) / 2;
  PixelSet ink;
  for (const auto& g : *line) {
    const art::CharMap& map = *g.glyph->map;
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) {
        // The glyph's red channel is taken as its grey level. Blank map cells give -1 and are
        // skipped.
        const int level = levelOf(map, x, y);
        if (level < 0) continue;
        // Each glyph sits at its layout column from left, and at its own topRow below CapTop.
        const int px = left + g.column + x, py = CapTop + g.glyph->topRow + y;
        ink.insert({px, py});
        EXPECT_EQ(at(px, py), (Rgb{level, level, level})) << "glyph " << static_cast<char>(g.glyph->character) << " at " << x << "," << y;
      }
  }
  // From row 494 to the field's bottom, every pixel that is not title ink must be flat grey.
  for (int y = 494; y <= 558; ++y)
    for (int x = 6; x <= 219; ++x)
      if (!ink.count({x, y})) {
        EXPECT_EQ(at(x, y), PanelGrey) << x << "," << y;
      }
  EXPECT_EQ(at(81 + 8, CapTop + 8), (Rgb{88, 88, 88})) << "the E's middle bar ends in level f";
}

} // namespace
} // namespace zel::side_panel_test
