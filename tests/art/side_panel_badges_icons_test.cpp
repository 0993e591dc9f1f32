// The cost badges and the command icons at the right end of the key buttons.

#include <algorithm>
#include <cstdlib>

#include "art/side_panel/side_panel_data.h"
#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

namespace d = art::side_panel::data;

const art::CharMap& costDigit(char c) {
  return c == '0' ? d::cost_digit_0 : c == '1' ? d::cost_digit_1 : c == '5' ? d::cost_digit_5 : d::cost_digit_9;
}

struct Badge {
  int slot;
  std::string number;
  std::vector<int> glyphColumns;
};
const Badge badges[] = {{1, "10", {195, 200}}, {3, "999", {192, 198, 204}}, {4, "50", {195, 201}}, {5, "10", {195, 200}}};

PixelSet numberPixels(const Badge& b) {
  PixelSet s;
  for (size_t i = 0; i < b.number.size(); ++i) {
    const art::CharMap& g = costDigit(b.number[i]);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (g.plotted(x, y)) s.insert({b.glyphColumns[i] + x, slotTop(b.slot) + 6 + y});
  }
  return s;
}

TEST_F(SidePanel, CostNumbersStandCentredInTheirFieldInWhite) {
  for (const Badge& b : badges) {
    const PixelSet number = numberPixels(b);
    const int t = slotTop(b.slot);
    for (int y = t + 6; y <= t + 13; ++y)
      for (int x = 191; x <= 207; ++x)
        EXPECT_EQ(at(x, y), number.count({x, y}) ? White : PanelGrey) << "slot " << b.slot << " at " << x << "," << y;
  }
}

TEST_F(SidePanel, CoinPicturesAreOneOpaquePictureWhoseOnlyWhiteIsTheMinusBar) {
  for (const Badge& b : badges) {
    const int t = slotTop(b.slot), t1 = slotTop(1);
    // Slot 1's number and this slot's may reach into the picture's top right corner.
    PixelSet number = numberPixels(b);
    for (auto [x, y] : numberPixels(badges[0])) number.insert({x, y - t1 + t});
    int white = 0;
    for (int k = 8; k <= 31; ++k)
      for (int x = 176; x <= 199; ++x) {
        ASSERT_TRUE(plotted(x, t + k));
        if (number.count({x, t + k})) continue;
        EXPECT_EQ(at(x, t + k), at(x, t1 + k)) << "slot " << b.slot << " at " << x << ",T+" << k;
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
      for (int x = 154; x <= 175; ++x) EXPECT_EQ(at(x, t + k), PanelGrey) << "slot " << b.slot;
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

} // namespace
} // namespace zel::side_panel_test
