// How the side panel is drawn into its sprite and how it looks on a presented frame.

#include <cmath>
#include <vector>

#include "side_panel_support.h"

namespace zel::side_panel_test {
namespace {

// The panel over a screen cleared to the game's dark background, with its overlays.
struct SidePanelOnScreen : ::testing::Test {
  static constexpr Colour Background = packColour(7, 0, 28);
  testing::HeadlessGame g;
  SidePanelOnScreen() { art::buildSidePanel(g.rt); }
  void present() {
    g.rt.clearFrame(Background);
    drawStatusOverlays(g.game);
    g.rt.presentFrame();
  }
  Rgb screen(int x, int y) const { return rgbOf(g.host.lastFrame()[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)]); }
  // Panel pixel (x, y) on screen.
  Rgb panel(int x, int y) const { return screen(834 + x, 1 + y); }
  static int blend(int front, int back, int opacity) {
    return static_cast<int>(std::lround((front * opacity + back * (255 - opacity)) / 255.0));
  }
};

TEST_F(SidePanelOnScreen, LegendsShowTheBackgroundUnblendedBesideTheBlendedPlate) {
  g.s().markerRow = 0;
  present();
  const Rgb plate{blend(255, 7, 245), blend(255, 0, 245), blend(255, 28, 245)};
  const int t = slotTop(1);
  EXPECT_EQ(panel(28, t + 14), (Rgb{7, 0, 28})) << "the F's stem";
  EXPECT_EQ(panel(29, t + 14), plate);
  EXPECT_EQ(panel(4, 300), (Rgb{7, 0, 28})) << "the frame's groove";
  EXPECT_EQ(panel(100, 300), (Rgb{blend(89, 7, 245), blend(86, 0, 245), blend(82, 28, 245)}));
}

TEST_F(SidePanelOnScreen, TheKeyMarkerCoversTheWholeLegendAreaOfItsSlot) {
  const Colour marker = packColour(200, 40, 40);
  testing::solidSprite(g.rt, sprite::KeyMarker, 18, 18, marker);
  for (int row = 1; row <= 8; ++row) {
    g.s().markerRow = static_cast<int8_t>(row);
    g.s().markerIntensity = 255;
    present();
    const int t = slotTop(row);
    for (int y = t + 9; y <= t + 28; ++y)
      for (int x = 23; x <= 42; ++x) {
        const bool covered = x >= 24 && x <= 41 && y >= t + 10 && y <= t + 27;
        EXPECT_EQ(panel(x, y) == rgbOf(marker), covered) << "row " << row << " at " << x << "," << y;
      }
  }
}

// The cross icon's outline, row by row (first and last column): a disc of 210 pixels.
constexpr int crossRuns[16][2] = {{5, 10}, {3, 12}, {2, 13}, {1, 14}, {1, 14}, {0, 15}, {0, 15}, {0, 15},
                                  {0, 15}, {0, 15}, {0, 15}, {1, 14}, {1, 14}, {2, 13}, {3, 12}, {4, 11}};

// A stand-in of that outline in one colour of its own, so its pixels are found on the screen.
void crossStandIn(Runtime& rt, Colour colour) {
  rt.createSprite(sprite::CrossIcon, 16, 16);
  rt.startSpriteDrawing(rt.getSpriteDrawingTarget(sprite::CrossIcon));
  for (int y = 0; y < 16; ++y)
    for (int x = crossRuns[y][0]; x <= crossRuns[y][1]; ++x) rt.plotPixelColour(x, y, colour);
  rt.finishSpriteDrawing();
}

// The crosses of music and sound off fall on the lower right of their icons, on the button body.
TEST_F(SidePanelOnScreen, CrossesHideTheListedNumberOfIconPixels) {
  const Colour crossColour = packColour(1, 200, 1);
  crossStandIn(g.rt, crossColour);
  g.s().musicOn = 0;
  g.s().soundOn = 0;
  present();
  struct Case {
    int slot, screenY, hidden;
  };
  for (const Case& c : {Case{6, 310, 61}, Case{7, 365, 37}}) {
    int hidden = 0, disc = 0;
    const int t = slotTop(c.slot);
    for (int y = c.screenY; y < c.screenY + 16; ++y)
      for (int x = 1026; x < 1026 + 16; ++x) {
        if (screen(x, y) != rgbOf(crossColour)) continue;
        ++disc;
        const int px = x - 834, py = y - 1;
        EXPECT_TRUE(px >= 192 && px <= 207 && py >= t + 19 && py <= t + 34) << "slot " << c.slot;
        const Colour under = g.rt.spritePixel(sprite::SidePanel, px, py);
        hidden += under != 0 && rgbOf(under) != PanelGrey;
      }
    EXPECT_EQ(disc, 210);
    EXPECT_EQ(hidden, c.hidden) << "slot " << c.slot;
  }
}

} // namespace
} // namespace zel::side_panel_test
