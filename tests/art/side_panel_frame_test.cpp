// The side panel's canvas, frame, field and the pixels it leaves unplotted.

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "art/lettering/caption_font.h"
#include "art/lettering/digit_box.h"
#include "art/side_panel/side_panel_data.h"
#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

using namespace art::lettering;

// The plotted extent of the frame's cut rows; every other row of the drawn area runs 0..224.
struct RowExtent {
  // The row's index, then the first and last columns it plots; expectedUnplotted adds every column
  // of 0..224 outside first..last on that row to the unplotted set.
  int y, first, last;
};
// Five cut rows at the top and four at the bottom round the frame's corners. Row 0 keeps 5..220,
// so it adds columns 0..4 and 221..224, nine pixels, to the unplotted set.
constexpr RowExtent cutRows[] = {{0, 5, 220},   {1, 3, 222},   {2, 2, 223},   {3, 1, 223}, {4, 1, 223},
                                 {560, 1, 223}, {561, 1, 223}, {562, 3, 222}, {563, 5, 220}};

// Both corners are inclusive, so x0 == x1 gives one column. Pixels already in the set are not
// counted twice.
void addRect(PixelSet& s, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) s.insert({x, y});
}

// The see-through pixels of one key button: its grooves, and its legend cut from the font's
// letters and the digit glyphs (the ESC legend from its own bitmap).
void addButtonHoles(PixelSet& s, int slot) {
  // Every groove is placed relative to the slot's top row, so all nine buttons get the same
  // pattern, shifted down by slotTop.
  const int t = slotTop(slot);
  addRect(s, 212, t + 2, 212, t + 37);
  s.insert({211, t + 38});
  s.insert({14, t + 38});
  addRect(s, 15, t + 39, 210, t + 39);
  addRect(s, 19, t + 3, 48, t + 3);
  addRect(s, 55, t + 3, 208, t + 3);
  // Single pixels that step the top groove's two left corners down into the vertical grooves at
  // columns 16 and 52.
  for (auto [x, k] : {std::pair{18, 4}, {17, 5}, {54, 4}, {53, 5}}) s.insert({x, t + k});
  addRect(s, 16, t + 6, 16, t + 35);
  addRect(s, 52, t + 6, 52, t + 35);
}

// The legend's letter and digit are the command's; where they stand is the slot's legend place.
PixelSet legendHoles(int slot) {
  PixelSet s;
  namespace d = art::side_panel::data;
  const int t = slotTop(slot);
  // Slots are numbered from 1 and Commands from 0, so slot 1 reads Commands[0].
  const std::string_view legend = Commands[static_cast<size_t>(slot - 1)].legend;
  // The ESC legend is taken from its bitmap at (24, t + 14). Its holes are the bitmap's unplotted
  // pixels, the reverse of the glyph cases below.
  if (legend == "ESC") {
    for (int y = 0; y < d::esc_legend.height; ++y)
      for (int x = 0; x < d::esc_legend.width; ++x)
        if (!d::esc_legend.plotted(x, y)) s.insert({24 + x, t + 14 + y});
    return s;
  }
  // The legend_places row whose column 0 is the slot: column 1 is the letter's left x, column 2
  // the digit's left x. If several rows match, the last one wins.
  std::span<const int> place;
  for (int r = 0; r < d::legend_places.rows(); ++r)
    if (d::legend_places.at(r, 0) == slot) place = d::legend_places.row(r);
  // A slot with no place row is reported as a failure and contributes no holes.
  EXPECT_FALSE(place.empty()) << "slot " << slot;
  if (place.empty()) return s;
  // The letter is the first character of the legend. Its eleven glyph rows start at t + 13, the
  // same top as the digit.
  const CaptionGlyph* g = findCaptionGlyph(static_cast<char32_t>(legend[0]));
  for (int row = 0; row <= 10; ++row)
    for (int c = 0; c < g->width; ++c)
      if (g->inked(row, c)) s.insert({place[1] + c, t + 13 + row});
  // A one-character legend has no digit box.
  if (legend.size() == 1) return s;
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 7; ++x)
      if (digitBoxInked(legend[1] - '0', x, y)) s.insert({place[2] + x, t + 13 + y});
  return s;
}

// The full set of pixels the panel sprite must leave at 0.
PixelSet expectedUnplotted() {
  PixelSet s;
  // Columns 225..264 are never drawn: 40 columns by 565 rows, 22600 pixels.
  addRect(s, 225, 0, Width - 1, Height - 1);
  // The bottom row 564 is empty across the drawn width, 225 more.
  addRect(s, 0, 564, 224, 564);
  for (const RowExtent& r : cutRows) {
    addRect(s, 0, r.y, r.first - 1, r.y);
    addRect(s, r.last + 1, r.y, 224, r.y);
  }
  // Row 4 and column 4 are the one-pixel groove between the frame and the field.
  addRect(s, 6, 4, 219, 4);
  addRect(s, 4, 6, 4, 558);
  for (auto p : {std::pair{5, 5}, {220, 5}, {5, 559}}) s.insert(p);
  for (int slot = 1; slot <= 9; ++slot) {
    addButtonHoles(s, slot);
    const PixelSet legend = legendHoles(slot);
    s.insert(legend.begin(), legend.end());
  }
  for (int y : {417, 418, 419, 420, 425}) s.insert({189, y});
  return s;
}

// The set is rebuilt by rule, and every pixel of the sprite is checked against it in both
// directions.
TEST_F(SidePanel, IsSpriteFiveOfItsSizeWithExactlyTheListedPixelsLeftUnplotted) {
  const Sprite* panel = rt().sprite(sprite::SidePanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->width, Width);
  EXPECT_EQ(panel->height, Height);
  const PixelSet unplotted = expectedUnplotted();
  // Guards the set itself, so a change to the rules above also fails here.
  EXPECT_EQ(unplotted.size(), 28356u);
  int mismatches = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (plotted(x, y) == (unplotted.count({x, y}) == 1) && ++mismatches <= 10) {
        ADD_FAILURE() << "pixel " << x << "," << y << (plotted(x, y) ? " is plotted" : " is not plotted");
      }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(SidePanel, KeyLegendsLeaveTheirListedNumberOfPixelsSeeThrough) {
  // Per-slot hole counts; they sum to 379.
  const int counts[] = {32, 45, 48, 42, 45, 48, 37, 31, 51};
  int all = 0;
  for (int slot = 1; slot <= 9; ++slot) {
    const PixelSet legend = legendHoles(slot);
    EXPECT_EQ(legend.size(), static_cast<size_t>(counts[slot - 1])) << "slot " << slot;
    for (auto [x, y] : legend) EXPECT_FALSE(plotted(x, y)) << "slot " << slot << " at " << x << "," << y;
    all += static_cast<int>(legend.size());
  }
  EXPECT_EQ(all, 379);
}

TEST_F(SidePanel, FrameAndFieldShowTheirColoursAtTheNamedPixels) {
  struct Case {
    int x, y;
    Rgb colour;
  };
  const Case cases[] = {
      {5, 0, FrameDark},      {220, 0, FrameDark},    {224, 5, FrameBrown},   {220, 563, FrameBrown},
      {220, 559, FrameDark},  {5, 300, PanelShade},   {220, 300, PanelLight}, {221, 300, FrameDark},
      {224, 300, FrameBrown}, {0, 300, FrameDark},    {1, 300, FrameOrange},  {3, 300, FrameBrown},
      {100, 0, FrameDark},    {100, 1, FrameOrange},  {100, 3, FrameBrown},   {100, 5, PanelShade},
      {100, 559, PanelLight}, {100, 560, FrameDark},  {100, 562, FrameOrange}, {100, 563, FrameBrown},
      {39, 1, FrameGlint},    {1, 30, FrameGlint},    {221, 560, FrameGlint},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.x << "," << c.y;
  for (int x = 40; x <= 220; ++x) EXPECT_EQ(at(x, 1), FrameOrange) << x;
  for (int y = 31; y <= 559; ++y) EXPECT_EQ(at(1, y), FrameOrange) << y;
  for (int slot = 1; slot <= 9; ++slot) {
    // Mid-slot, the groove at column 212 is see-through and column 13 is FrameDark.
    EXPECT_FALSE(plotted(212, slotTop(slot) + 20)) << slot;
    EXPECT_EQ(at(13, slotTop(slot) + 20), FrameDark) << slot;
  }
}

TEST_F(SidePanel, FieldOutsideTheSlotsAndTheTitleIsFlatGreyAndTheFrameHoldsFiftyThreeGlints) {
  // A slot's rectangle is columns 13..212 and 40 rows from its top.
  auto inSlot = [](int x, int y) {
    for (int slot = 1; slot <= 9; ++slot)
      if (x >= 13 && x <= 212 && y >= slotTop(slot) && y < slotTop(slot) + 40) return true;
    return false;
  };
  std::map<std::string, int> counts;
  int glints = 0;
  for (int y = 0; y < 564; ++y)
    for (int x = 0; x < 225; ++x) {
      // The title band, rows 520..537, is covered by the title tests.
      if (!plotted(x, y) || inSlot(x, y) || (y >= 520 && y <= 537 && x >= 6 && x <= 219)) continue;
      const Rgb c = at(x, y);
      const bool field = x >= 6 && x <= 219 && y >= 6 && y <= 558;
      if (field) {
        EXPECT_EQ(c, PanelGrey) << x << "," << y;
      }
      // A glint is also counted in the orange band, hence 3066 + 53 below.
      glints += c == FrameGlint;
      if (c == PanelGrey) ++counts["grey"];
      else if (c == FrameOrange || c == FrameGlint) ++counts["orange band"];
      else if (c == FrameDark) ++counts["dark"];
      else if (c == FrameBrown) ++counts["brown"];
      else if (c == PanelShade) ++counts["shade"];
      else if (c == PanelLight) ++counts["light"];
      else ADD_FAILURE() << "a colour of no frame line at " << x << "," << y << ": " << c;
    }
  EXPECT_EQ(glints, 53);
  EXPECT_EQ(counts, (std::map<std::string, int>{{"grey", 42490}, {"orange band", 3066 + 53}, {"dark", 1549},
                                                {"brown", 1547}, {"shade", 767}, {"light", 767}}));
}

TEST_F(SidePanel, PlotsItsPixelsInAboutTwoThousandColours) {
  std::set<Colour> colours;
  int plottedCount = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (plotted(x, y)) {
        colours.insert(rt().spritePixel(sprite::SidePanel, x, y));
        ++plottedCount;
      }
  // 265 × 565 = 149725 pixels, less the 28356 unplotted, gives 121369.
  EXPECT_EQ(plottedCount, 121369);
  // The picture's free parts aim at 2,055 colours; a clearly poorer picture shows here.
  EXPECT_GT(colours.size(), 1000u);
}

} // namespace
} // namespace zel::side_panel_test
