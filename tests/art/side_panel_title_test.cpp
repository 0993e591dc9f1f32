// The panel title in the large caption font, and the font's layout of its texts.

#include <algorithm>
#include <string>
#include <vector>

#include "art/side_panel/large_caption_font.h"
#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

constexpr int CapTop = 520, CapBottom = 537;

// The level of a glyph symbol as the text tables' legends give it, or -1 for a blank.
int levelOf(const art::CharMap& map, int x, int y) { return map.plotted(x, y) ? colourRed(map.colour(x, y)) : -1; }

TEST_F(SidePanel, TitleIsZelmoraCentredWithTheSpareColumnOnTheLeft) {
  const auto line = art::layoutLargeText(U"ZELMORA");
  ASSERT_TRUE(line.has_value());
  const int width = art::largeTextWidth(*line);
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
  EXPECT_EQ(first - 6, 219 - last + 1) << "the odd spare column stands on the left";
  std::vector<int> columns;
  for (const auto& g : *line) columns.push_back(left + g.column);
  EXPECT_EQ(columns, (std::vector<int>{69, 81, 92, 104, 124, 136, 148}));
}

TEST_F(SidePanel, TitleGlyphsAreTheFontsBitmapsInPureGreyLevels) {
  const auto line = art::layoutLargeText(U"ZELMORA");
  const int left = 6 + (214 - art::largeTextWidth(*line) + 1) / 2;
  PixelSet ink;
  for (const auto& g : *line) {
    const art::CharMap& map = *g.glyph->map;
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) {
        const int level = levelOf(map, x, y);
        if (level < 0) continue;
        const int px = left + g.column + x, py = CapTop + g.glyph->topRow + y;
        ink.insert({px, py});
        EXPECT_EQ(at(px, py), (Rgb{level, level, level})) << "glyph " << static_cast<char>(g.glyph->character) << " at " << x << "," << y;
      }
  }
  for (int y = 494; y <= 558; ++y)
    for (int x = 6; x <= 219; ++x)
      if (!ink.count({x, y})) {
        EXPECT_EQ(at(x, y), PanelGrey) << x << "," << y;
      }
  EXPECT_EQ(at(81 + 8, CapTop + 8), (Rgb{88, 88, 88})) << "the E's middle bar ends in level f";
}

TEST(SidePanelLargeFont, CapitalsFollowTheirStrokeRules) {
  struct Case {
    char32_t letter;
    int width;
  };
  for (const Case& c : {Case{U'Z', 10}, {U'E', 9}, {U'L', 10}, {U'M', 18}, {U'O', 10}, {U'R', 11}, {U'A', 10}, {U'Y', 10}, {U'N', 10}}) {
    const art::LargeGlyph* g = art::findLargeGlyph(c.letter);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width(), c.width);
    EXPECT_EQ(g->topRow + g->map->height - 1, 17) << "every glyph ends on cap row 17";
  }
  const art::CharMap& r = *art::findLargeGlyph(U'R')->map;
  for (int x = 0; x < r.width; ++x) EXPECT_FALSE(r.plotted(x, 17)) << "the R's row 17 is blank";
  EXPECT_EQ(r.symbol(9, 16), 'g');
  EXPECT_EQ(r.symbol(10, 16), 'b');
  const art::CharMap& o = *art::findLargeGlyph(U'O')->map;
  for (int x = 0; x < o.width; ++x)
    for (int y : {8, 9}) EXPECT_NE(o.symbol(x, y), 'X');
  // Z and L keep the free ends and partings of the letters given: straight runs two pixels thick.
  for (char32_t c : {U'Z', U'L'}) {
    const art::CharMap& m = *art::findLargeGlyph(c)->map;
    for (int x = 0; x < m.width; ++x)
      EXPECT_NE(m.symbol(x, 8), 'X') << "parted at mid-height";
  }
  EXPECT_EQ(art::findLargeGlyph(U'Q'), nullptr);
}

TEST(SidePanelLargeFont, LaysOutTheYesNoAnswerWithItsFixedGaps) {
  const auto line = art::layoutLargeText(U"Yes / No");
  ASSERT_TRUE(line.has_value());
  std::vector<int> columns;
  for (const auto& g : *line) columns.push_back(166 + g.column);
  EXPECT_EQ(columns, (std::vector<int>{166, 178, 187, 205, 228, 240}));
  EXPECT_FALSE(art::layoutLargeText(U"ZELMORA!").has_value());
  EXPECT_FALSE(art::layoutLargeText(U"ZEL MORA").has_value()) << "a space the font has no gap for";
  EXPECT_TRUE(art::isDarkLargeLevel('h'));
  EXPECT_FALSE(art::isDarkLargeLevel('g'));
}

} // namespace
} // namespace zel::side_panel_test
