// The nine key buttons: ring, key caps, legends and captions.

#include <algorithm>
#include <cstdlib>

#include "art/lettering/caption_font.h"
#include "art/side_panel/side_panel_data.h"
#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

using namespace art::lettering;

namespace d = art::side_panel::data;

bool inContentArea(int x, int k) {
  return (x >= 24 && x <= 41 && k >= 12 && k <= 24) || (x >= 61 && x <= 153 && k >= 15 && k <= 27) ||
         (x >= 175 && x <= 207 && k >= 6 && k <= 31);
}

TEST_F(SidePanel, EverySlotCarriesTheRingOfTheRowTable) {
  for (int slot = 1; slot <= 9; ++slot) {
    const int t = slotTop(slot);
    for (int k = 0; k < 40; ++k)
      for (int x = 13; x <= 212; ++x) {
        const art::LegendEntry& e = d::button_rows.entry(x - 13, k);
        if (e.kind == art::LegendEntry::Code) continue; // key cap and caption field: other tests
        bool glint = false;
        for (const art::NamedPixel& g : d::button_glints) glint = glint || (g.x == x && g.y == k);
        const bool seeThrough = !glint && e.kind == art::LegendEntry::Unplotted;
        EXPECT_EQ(plotted(x, t + k), !seeThrough) << "slot " << slot << " at " << x << ",T+" << k;
        if (!seeThrough) {
          EXPECT_EQ(at(x, t + k), glint ? FrameGlint : rgbOf(e.colour)) << "slot " << slot << " at " << x << ",T+" << k;
        }
      }
  }
}

TEST_F(SidePanel, RingCornersAndGlintsHoldTheirColours) {
  int glints = 0;
  for (int k = 0; k < 40; ++k)
    for (int x = 13; x <= 212; ++x) glints += at(x, slotTop(4) + k) == FrameGlint;
  EXPECT_EQ(glints, 35);
  for (int slot = 1; slot <= 9; ++slot) {
    const int t = slotTop(slot);
    EXPECT_EQ(at(48, t + 4), PanelGrey);
    EXPECT_EQ(at(208, t + 4), PanelGrey);
    EXPECT_EQ(at(17, t + 35), PanelGrey);
    EXPECT_EQ(at(53, t + 35), PanelGrey);
  }
  for (int x = 6; x <= 219; ++x) EXPECT_EQ(at(x, 453), PanelGrey) << x;
  for (int x = 15; x <= 210; ++x) EXPECT_FALSE(plotted(x, 493)) << x;
}

TEST_F(SidePanel, SlotsDifferOnlyInTheirContentAreasAndSlotsOneAndFiveNotInTheBadge) {
  for (int slot = 2; slot <= 9; ++slot) {
    const int t1 = slotTop(1), t = slotTop(slot);
    for (int k = 0; k < 40; ++k)
      for (int x = 13; x <= 212; ++x) {
        if (slot == 5 ? (x >= 24 && x <= 153 && k >= 12 && k <= 27 && (x <= 41 || x >= 61)) : inContentArea(x, k)) continue;
        EXPECT_EQ(rt().spritePixel(sprite::SidePanel, x, t1 + k), rt().spritePixel(sprite::SidePanel, x, t + k))
            << "slots 1 and " << slot << " at " << x << ",T+" << k;
      }
  }
}

TEST_F(SidePanel, KeyCapsAreLitFromTheUpperLeftAndMirrorWithinTenLevels) {
  for (int slot = 1; slot <= 9; ++slot) {
    const int t = slotTop(slot);
    for (int k = 5; k <= 34; ++k)
      for (int x = 19; x <= 32; ++x) {
        if (x >= 24 && k >= 12 && k <= 24) continue; // the legend area
        const Rgb l = at(x, t + k), r = at(65 - x, t + k);
        EXPECT_LE(std::abs(l.r - r.r), 10) << "slot " << slot << " at " << x << ",T+" << k;
        EXPECT_LE(std::abs(l.g - r.g), 10) << "slot " << slot << " at " << x << ",T+" << k;
        EXPECT_LE(std::abs(l.b - r.b), 10) << "slot " << slot << " at " << x << ",T+" << k;
      }
    // Under the key the two surround columns fade alike into the body; above that the left is lighter.
    for (int k = 5; k <= 32; ++k) {
      EXPECT_GT(at(18, t + k).sum(), at(47, t + k).sum()) << "slot " << slot << " T+" << k;
    }
    for (int k = 5; k <= 34; ++k) EXPECT_GE(at(47, t + k).sum(), (Rgb{38, 35, 28}.sum()));
    EXPECT_EQ(at(47, t + 29), (Rgb{38, 35, 28}));
    EXPECT_EQ(at(21, t + 6), White);
    EXPECT_EQ(at(20, t + 6), (Rgb{236, 237, 237}));
    EXPECT_EQ(at(19, t + 5), (Rgb{75, 72, 68}));
    EXPECT_EQ(at(30, t + 10), (Rgb{226, 227, 228}));
    EXPECT_EQ(at(30, t + 26), (Rgb{254, 254, 254}));
  }
}

TEST_F(SidePanel, LegendsAreCutFromWhitePlates) {
  struct Plate {
    int slot, left, right, top, bottom;
  };
  const Plate plates[] = {{1, 28, 37, 13, 23}, {2, 27, 39, 13, 23}, {3, 27, 39, 13, 23}, {4, 27, 39, 13, 23}, {5, 27, 39, 13, 23},
                          {6, 27, 39, 13, 23}, {7, 27, 38, 13, 23}, {8, 27, 39, 13, 23}, {9, 24, 41, 14, 22}};
  for (const Plate& p : plates) {
    const int t = slotTop(p.slot);
    for (int y = t + p.top; y <= t + p.bottom; ++y)
      for (int x = p.left; x <= p.right; ++x)
        if (plotted(x, y)) {
          EXPECT_EQ(at(x, y), White) << "slot " << p.slot << " at " << x << "," << y;
        }
  }
  // F7 reads as one 12-column figure: its top bar is see-through from x 27 to 38.
  for (int x = 27; x <= 38; ++x) EXPECT_FALSE(plotted(x, slotTop(7) + 13)) << x;
  EXPECT_FALSE(plotted(33, slotTop(3) + 19));
  // Slot 9 lightens the face around its lower plate.
  for (const art::NamedPixel& px : d::esc_lightened) EXPECT_EQ(at(px.x, slotTop(9) + px.y), rgbOf(px.colour));
  EXPECT_EQ(at(39, slotTop(9) + 13), White);
  EXPECT_EQ(at(30, slotTop(9) + 24), (Rgb{252, 252, 252}));
}

TEST_F(SidePanel, CaptionsAreWhiteGlyphsAtTheirListedColumnsWithTheirPixelCounts) {
  int total = 0;
  for (int r = 0; r < d::caption_white.rows(); ++r) {
    const int slot = d::caption_white.at(r, 0), t = slotTop(slot);
    int white = 0, first = 999, last = -1, top = 999, bottom = -1;
    for (int y = t + 5; y <= t + 34; ++y)
      for (int x = 55; x <= 174; ++x) {
        const Rgb c = at(x, y);
        if (c == PanelGrey) continue;
        ASSERT_EQ(c, White) << "slot " << slot << " at " << x << "," << y;
        ++white;
        first = std::min(first, x), last = std::max(last, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_EQ(white, d::caption_white.at(r, 1)) << "slot " << slot;
    const auto extent = d::caption_extent.row(r);
    EXPECT_EQ((std::vector<int>{first, last, top, bottom}), (std::vector<int>{extent[1], extent[2], extent[3], extent[4]}))
        << "slot " << slot;
    total += white;
  }
  EXPECT_EQ(total, 1849);
  // Each glyph of a command's caption stands at its column of the caption columns, top on row T+15.
  for (const Command& command : Commands) {
    const int slot = commandSlot(command.id);
    std::span<const int> columns;
    for (int r = 0; r < d::caption_columns.rows(); ++r)
      if (d::caption_columns.at(r, 0) == slot) columns = d::caption_columns.row(r).subspan(1);
    size_t glyph = 0;
    for (char letter : command.caption) {
      if (letter == ' ') continue;
      ASSERT_LT(glyph, columns.size()) << "slot " << slot;
      const int column = columns[glyph++];
      ASSERT_GE(column, 0) << "slot " << slot << " has fewer columns than glyphs";
      const CaptionGlyph* g = findCaptionGlyph(static_cast<char32_t>(letter));
      ASSERT_NE(g, nullptr) << letter;
      for (int row = 0; row <= g->lastRow; ++row)
        for (int c = 0; c < g->width; ++c)
          if (g->inked(row, c)) {
            EXPECT_EQ(at(column + c, slotTop(slot) + 15 + row), White) << "slot " << slot << " glyph " << letter;
          }
    }
  }
}

TEST_F(SidePanel, ThePlusSignOfTheNinthCaptionIsItsOwnGlyph) {
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(at(92 + x, 469 + y), d::plus_sign.plotted(x, y) ? White : PanelGrey) << x << "," << y;
  EXPECT_EQ(at(94, 474), PanelGrey);
  EXPECT_EQ(at(93, 477), White);
}

} // namespace
} // namespace zel::side_panel_test
