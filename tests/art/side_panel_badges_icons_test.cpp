// The cost badges and the command icons at the right end of the key buttons.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/side_panel/side_panel_data.h"
#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

namespace d = art::side_panel::data;

// The digit pictures of the badges, each by the digit it is named for.
struct DigitPicture {
  char digit;
  const art::CharMap* picture;
};
const DigitPicture digitPictures[] = {{'0', &d::cost_digit_0}, {'1', &d::cost_digit_1}, {'5', &d::cost_digit_5}, {'9', &d::cost_digit_9}};

// The number field of a badge: columns 191 to 207, rows T+6 to T+13.
constexpr int NumberLeft = 191, NumberRight = 207, NumberTop = 6, NumberBottom = 13;

struct BadgeReading {
  std::string number; // '?' for ink that matches no digit picture
  PixelSet ink;
  int first = 0, last = -1; // the ink's first and last column
};

// Reads a badge's number off the built panel: its white ink splits into digits at blank columns,
// and each digit is the picture that matches its ink exactly.
BadgeReading readBadge(Rgb (*at)(int x, int y), int slot) {
  const int t = slotTop(slot);
  auto white = [&](int x, int y) { return at(x, y) == White; };
  auto inkedColumn = [&](int x) {
    for (int y = t + NumberTop; y <= t + NumberBottom; ++y)
      if (white(x, y)) return true;
    return false;
  };
  BadgeReading reading;
  for (int x = NumberLeft; x <= NumberRight; ++x) {
    if (!inkedColumn(x)) continue;
    int end = x;
    while (end < NumberRight && inkedColumn(end + 1)) ++end;
    char digit = '?';
    for (const DigitPicture& d : digitPictures) {
      const art::CharMap& m = *d.picture;
      bool same = m.width == end - x + 1;
      for (int y = 0; same && y <= NumberBottom - NumberTop; ++y)
        for (int c = 0; same && c < m.width; ++c) same = white(x + c, t + NumberTop + y) == (y < m.height && m.plotted(c, y));
      if (same) digit = d.digit;
    }
    reading.number += digit;
    for (int c = x; c <= end; ++c)
      for (int y = t + NumberTop; y <= t + NumberBottom; ++y)
        if (white(c, y)) reading.ink.insert({c, y});
    if (reading.last < 0) reading.first = x;
    reading.last = end;
    x = end;
  }
  return reading;
}

std::vector<int> badgeSlots() {
  std::vector<int> slots;
  for (const Command& c : Commands)
    if (c.icon == CommandIcon::CostBadge) slots.push_back(commandSlot(c.id));
  return slots;
}

TEST_F(SidePanel, EveryBadgeShowsTheCostTheGameCharges) {
  ASSERT_FALSE(badgeSlots().empty());
  for (const Command& c : Commands) {
    if (c.icon != CommandIcon::CostBadge) continue;
    EXPECT_EQ(readBadge(at, commandSlot(c.id)).number, std::to_string(c.cost)) << "slot " << commandSlot(c.id);
  }
}

TEST_F(SidePanel, CostNumbersStandCentredInTheirFieldInWhite) {
  for (int slot : badgeSlots()) {
    const BadgeReading b = readBadge(at, slot);
    const int t = slotTop(slot);
    for (int y = t + NumberTop; y <= t + NumberBottom; ++y)
      for (int x = NumberLeft; x <= NumberRight; ++x)
        EXPECT_EQ(at(x, y), b.ink.count({x, y}) ? White : PanelGrey) << "slot " << slot << " at " << x << "," << y;
    // Centred across columns 192 to 207; an odd spare column goes to the right.
    EXPECT_EQ(b.first - 192, (16 - (b.last - b.first + 1)) / 2) << "slot " << slot;
  }
}

TEST_F(SidePanel, CoinPicturesAreOneOpaquePictureWhoseOnlyWhiteIsTheMinusBar) {
  const int t1 = slotTop(1);
  const PixelSet firstNumber = readBadge(at, 1).ink;
  for (int slot : badgeSlots()) {
    const int t = slotTop(slot);
    // Slot 1's number and this slot's may reach into the picture's top right corner.
    PixelSet number = readBadge(at, slot).ink;
    for (auto [x, y] : firstNumber) number.insert({x, y - t1 + t});
    int white = 0;
    for (int k = 8; k <= 31; ++k)
      for (int x = 176; x <= 199; ++x) {
        ASSERT_TRUE(plotted(x, t + k));
        if (number.count({x, t + k})) continue;
        EXPECT_EQ(at(x, t + k), at(x, t1 + k)) << "slot " << slot << " at " << x << ",T+" << k;
        if (at(x, t + k) == White) {
          ++white;
          EXPECT_TRUE(k == 25 && x >= 191 && x <= 196) << x << ",T+" << k;
        }
        if (k <= 13 && x >= 191) {
          EXPECT_EQ(at(x, t + k), PanelGrey) << "the picture stays left of x 191 on row T+" << k;
        }
      }
    EXPECT_EQ(white, 6);
    // Only grey between the caption and the picture.
    for (int k = 5; k <= 34; ++k)
      for (int x = 154; x <= 175; ++x) EXPECT_EQ(at(x, t + k), PanelGrey) << "slot " << slot;
  }
}

struct Icon {
  int slot;
  const art::NumberTable* silhouette;
};
const Icon icons[] = {{2, &d::silhouette_back_arrow},
                      {6, &d::silhouette_music_note},
                      {7, &d::silhouette_loudspeaker},
                      {8, &d::silhouette_warning_triangle},
                      {9, &d::silhouette_save_disk}};

bool inRuns(const art::NumberTable& runs, int x, int k) {
  for (int r = 0; r < runs.rows(); ++r)
    if (runs.at(r, 0) == k && x >= runs.at(r, 1) && x <= runs.at(r, 2)) return true;
  return false;
}

TEST_F(SidePanel, IconsFillTheirSilhouettesExactly) {
  for (const Icon& icon : icons) {
    const int t = slotTop(icon.slot);
    for (int k = 5; k <= 34; ++k)
      for (int x = 154; x <= 207; ++x) {
        if (x == 207 && k == 34) continue; // the corner of the body's shade line
        const bool inside = inRuns(*icon.silhouette, x, k);
        const bool mark = icon.slot == 8 && x == 189 && (k == 17 || k == 18 || k == 19 || k == 20 || k == 25);
        EXPECT_EQ(plotted(x, t + k), !mark) << "slot " << icon.slot << " at " << x << ",T+" << k;
        if (!mark) {
          EXPECT_EQ(at(x, t + k) != PanelGrey, inside) << "slot " << icon.slot << " at " << x << ",T+" << k;
        }
      }
  }
  EXPECT_EQ(at(189, 421), (Rgb{7, 7, 7}));
  EXPECT_EQ(at(189, 426), (Rgb{0, 8, 9}));
}

TEST_F(SidePanel, IconsStandOnLightFloorsOrADarkShadow) {
  const int grey = PanelGrey.sum();
  struct Row {
    const Icon& icon;
    int k;
    bool lighter;
  };
  const Row rows[] = {{icons[0], 30, true}, {icons[0], 31, true}, {icons[4], 31, true}, {icons[1], 30, false}, {icons[1], 31, false}};
  for (const Row& r : rows) {
    const int t = slotTop(r.icon.slot);
    for (int x = 154; x <= 207; ++x) {
      if (!inRuns(*r.icon.silhouette, x, r.k)) continue;
      const int sum = at(x, t + r.k).sum();
      EXPECT_EQ(sum > grey, r.lighter) << "slot " << r.icon.slot << " at " << x << ",T+" << r.k;
      EXPECT_NE(sum, grey) << "slot " << r.icon.slot << " at " << x << ",T+" << r.k;
    }
  }
}

TEST_F(SidePanel, LoudspeakerConeIsNeutralGreyAndItsWavesMirrorAboutTheMiddle) {
  const int t = slotTop(7);
  auto bordersBody = [&](int x, int k) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (at(x + dx, t + k + dy) == PanelGrey) return true;
    return false;
  };
  for (int k = 9; k <= 30; ++k)
    for (int x = 184; x <= 192; ++x) {
      if (!inRuns(d::silhouette_loudspeaker, x, k) || bordersBody(x, k) || (x == 189 && k == 10)) continue;
      const Rgb c = at(x, t + k);
      EXPECT_TRUE(c.r == c.g && c.g == c.b) << x << ",T+" << k << " " << c;
    }
  for (int k = 9; k <= 19; ++k)
    for (int x = 194; x <= 199; ++x) {
      const Rgb a = at(x, t + k), b = at(x, t + 39 - k);
      EXPECT_EQ(inRuns(d::silhouette_loudspeaker, x, k), inRuns(d::silhouette_loudspeaker, x, 39 - k));
      EXPECT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 9) << x << ",T+" << k;
    }
}

TEST_F(SidePanel, IconsCarryTheirTellingPixels) {
  struct Case {
    int slot, x, k;
    Rgb colour;
  };
  const Case cases[] = {
      {2, 177, 14, {126, 163, 64}}, {2, 189, 30, {165, 161, 167}}, {6, 193, 23, {172, 247, 255}}, {6, 193, 30, {81, 78, 75}},
      {7, 188, 20, {95, 95, 95}},   {7, 199, 19, {40, 176, 24}},   {8, 189, 8, {157, 15, 14}},     {8, 189, 10, {255, 255, 255}},
      {9, 195, 29, {89, 161, 71}},  {9, 184, 9, {23, 120, 167}},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.x, slotTop(c.slot) + c.k), c.colour) << "slot " << c.slot << " at " << c.x << ",T+" << c.k;
}

// The disk's cream line (row T+28) and olive line (T+29) are each one colour, without grain,
// across columns 181..198 but for the arrow's tip: the head's last two rows span columns 195..196.
TEST_F(SidePanel, SaveDiskLinesAreEachOneColourBrokenOnlyByTheArrowTip) {
  const int t = slotTop(icons[4].slot);
  for (int k : {28, 29}) {
    const Rgb line = at(181, t + k);
    for (int x = 182; x <= 198; ++x) {
      const bool tip = x == 195 || x == 196;
      const Rgb c = at(x, t + k);
      EXPECT_EQ(c == line, !tip) << x << ",T+" << k << " " << c << ", the line " << line;
      if (tip) {
        EXPECT_TRUE(c.g > c.r && c.g > c.b) << "the arrow's green at " << x << ",T+" << k << " " << c;
      }
    }
  }
}

} // namespace
} // namespace zel::side_panel_test

namespace zel::side_panel_test {

// Each note head's gloss is its lightest pixel and lies as an oval under the head's top: the
// pixels diagonally below it are lit, the one straight above is not (a "+" sparkle lights it).
TEST_F(SidePanel, NoteHeadsCarryAnOvalGlossNotACross) {
  const int top = slotTop(6);
  struct Head { int x, k; Rgb gloss; int firstX, lastX, firstK, lastK; };
  const Head heads[] = {{180, 25, {135, 212, 247}, 177, 185, 23, 29}, {193, 23, {172, 247, 255}, 188, 197, 22, 29}};
  for (const Head& h : heads) {
    SCOPED_TRACE(h.x);
    EXPECT_EQ(at(h.x, top + h.k), h.gloss);
    for (int k = h.firstK; k <= h.lastK; ++k)
      for (int x = h.firstX; x <= h.lastX; ++x) {
        if (x != h.x || k != h.k) {
          EXPECT_LT(at(x, top + k).sum(), h.gloss.sum()) << x << ", T + " << k;
        }
      }
    const int above = at(h.x, top + h.k - 1).sum();
    EXPECT_GT(at(h.x - 1, top + h.k + 1).sum(), above);
    EXPECT_GT(at(h.x + 1, top + h.k + 1).sum(), above);
  }
}

} // namespace zel::side_panel_test
