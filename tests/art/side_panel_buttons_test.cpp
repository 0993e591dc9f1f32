// The nine key buttons: ring, key caps, legends and captions.

#include <cstdlib>
#include <span>
#include <string>

#include "art/lettering/caption_font.h"
#include "art/side_panel/side_panel_data.h"
#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

using namespace art::lettering;

namespace d = art::side_panel::data;

// The parts of a slot that its command's row draws: the key legend, the caption and the icon.
bool inLegendOrCaption(int x, int k) {
  return (x >= 24 && x <= 41 && k >= 12 && k <= 24) || (x >= 61 && x <= 153 && k >= 15 && k <= 27);
}
bool inIcon(int x, int k) { return x >= 175 && x <= 207 && k >= 6 && k <= 31; }

// A slot's row of caption_columns: the left column of each glyph of its caption.
std::span<const int> glyphColumns(int slot) {
  for (int r = 0; r < d::caption_columns.rows(); ++r)
    if (d::caption_columns.at(r, 0) == slot) return d::caption_columns.row(r).subspan(1);
  return {};
}

// The caption's glyphs as the font inks them, each at its listed column, the top of its cap band
// on row T+15.
PixelSet captionInk(const Command& command) {
  const int slot = commandSlot(command.id);
  const std::span<const int> columns = glyphColumns(slot);
  PixelSet ink;
  size_t glyph = 0;
  for (char letter : command.caption) {
    if (letter == ' ') continue;
    const CaptionGlyph* g = findCaptionGlyph(static_cast<char32_t>(letter));
    EXPECT_NE(g, nullptr) << letter;
    if (glyph >= columns.size() || columns[glyph] < 0 || g == nullptr) {
      ADD_FAILURE() << "slot " << slot << " lists no column for its glyph " << glyph + 1;
      return ink;
    }
    const int column = columns[glyph++];
    for (int row = g->firstRow; row <= g->lastRow; ++row)
      for (int c = 0; c < g->width; ++c)
        if (g->inked(row, c)) ink.insert({column + c, slotTop(slot) + 15 + row});
  }
  return ink;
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

// Slots draw alike but for their legends and captions; their icons differ only where their
// commands' rows give a different icon or cost.
TEST_F(SidePanel, SlotsDifferOnlyWhereTheirCommandsRowsDiffer) {
  for (const Command& a : Commands)
    for (const Command& b : Commands) {
      const int slotA = commandSlot(a.id), slotB = commandSlot(b.id);
      if (slotA >= slotB) continue;
      const bool iconsAlike = a.icon == b.icon && a.cost == b.cost;
      int differing = 0;
      for (int k = 0; k < 40; ++k)
        for (int x = 13; x <= 212; ++x) {
          if (inLegendOrCaption(x, k) || (!iconsAlike && inIcon(x, k))) continue;
          const bool same = rt().spritePixel(sprite::SidePanel, x, slotTop(slotA) + k) ==
                            rt().spritePixel(sprite::SidePanel, x, slotTop(slotB) + k);
          if (!same && ++differing == 1) ADD_FAILURE() << "slots " << slotA << " and " << slotB << " differ at " << x << ",T+" << k;
        }
      EXPECT_EQ(differing, 0) << "slots " << slotA << " and " << slotB;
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

// Each command's caption is its text in the caption font, white on the panel's grey, every glyph at
// its listed column; nothing else is drawn around it.
TEST_F(SidePanel, CaptionsAreTheirTextsInWhiteGlyphsAtTheirListedColumns) {
  for (const Command& command : Commands) {
    const int slot = commandSlot(command.id), t = slotTop(slot);
    SCOPED_TRACE("slot " + std::to_string(slot));
    const PixelSet ink = captionInk(command);
    ASSERT_FALSE(ink.empty());
    for (auto [x, y] : ink) {
      EXPECT_TRUE(x >= 55 && x <= 174 && y >= t + 5 && y <= t + 34) << "the caption leaves its field at " << x << "," << y;
    }
    for (int y = t + 5; y <= t + 34; ++y)
      for (int x = 55; x <= 174; ++x) {
        ASSERT_EQ(at(x, y), ink.count({x, y}) ? White : PanelGrey) << x << "," << y;
      }
  }
}

// The plus sign of "QUIT + SAVE" is the font's own glyph: its crossing left open, its foot bent left.
TEST_F(SidePanel, ThePlusSignOfTheNinthCaptionIsItsOwnGlyph) {
  const Command& quit = command(CommandId::QuitAndSave);
  std::string glyphs;
  for (char letter : quit.caption)
    if (letter != ' ') glyphs += letter;
  const size_t plus = glyphs.find('+');
  ASSERT_NE(plus, std::string::npos) << quit.caption;
  const std::span<const int> columns = glyphColumns(commandSlot(quit.id));
  ASSERT_LT(plus, columns.size());
  const int left = columns[plus], top = slotTop(commandSlot(quit.id)) + 15;
  const CaptionGlyph* g = findCaptionGlyph(U'+');
  ASSERT_NE(g, nullptr);
  for (int y = g->firstRow; y <= g->lastRow; ++y)
    for (int x = 0; x < g->width; ++x)
      EXPECT_EQ(at(left + x, top + y), g->inked(y, x) ? White : PanelGrey) << x << "," << y;
  EXPECT_EQ(at(left + 2, top + 5), PanelGrey);
  EXPECT_EQ(at(left + 1, top + 8), White);
}

} // namespace
} // namespace zel::side_panel_test
