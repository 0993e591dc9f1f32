// The built pictures where the game shows them: each builder's sprites at their places on a
// presented frame, under and over what the game draws with them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "art/side_panel_support.h"
#include "art/sprites.h"
#include "board_game.h"
#include "headless_game.h"

namespace zel {
namespace {

constexpr Colour White = packColour(255, 255, 255);
constexpr Colour PanelGrey = packColour(89, 86, 82);

// ---------------------------------------------------------------------------------------------
// The digits, gauge segments, key marker and crosses over a plain panel and bar.

void buildIcons(Runtime& rt) {
  art::buildDigits(rt);
  art::buildGaugeSegments(rt);
  art::buildKeyMarker(rt);
  art::buildCrossIcon(rt);
}

struct IconsOnScreen : ::testing::Test {
  IconsOnScreen() {
    buildIcons(g.rt);
    // A plain side panel and status bar under the icons, so that see-through pixels show.
    testing::solidSprite(g.rt, sprite::SidePanel, sprite::SidePanelWidth, sprite::SidePanelHeight, PanelGrey);
    testing::solidSprite(g.rt, sprite::StatusBar, sprite::StatusBarWidth, sprite::StatusBarHeight, PanelGrey);
    GameState& s = g.s();
    s.positionText = "100";
    s.scoreText = "99999";
    s.levelGauge = 10;
    s.difficultyGauge = 3;
    s.bonusGauge = 0;
    s.musicOn = 0;
    s.soundOn = 0;
  }
  void drawFrame() {
    g.s().markerRow = 1;
    g.s().markerIntensity = 255;
    g.rt.clearFrame(0);
    drawStatusOverlays(g.game);
    g.rt.presentFrame();
  }
  Colour screen(int x, int y) const { return g.host.lastFrame()[static_cast<size_t>(y) * ScreenWidth + x]; }
  // The sprite shown with its corner at (left, top): its opaque pixels, and `under` elsewhere.
  void expectShown(SpriteId id, int left, int top, Colour under) const {
    const Sprite* s = g.rt.sprite(id);
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) {
        const Colour c = g.rt.spritePixel(id, x, y);
        EXPECT_EQ(screen(left + x, top + y), c != 0 ? c : under) << "sprite " << id << " at " << x << "," << y;
      }
  }
  testing::HeadlessGame g;
};

TEST_F(IconsOnScreen, DigitsGaugesMarkerAndCrossesStandAtTheirPlaces) {
  drawFrame();
  const Colour barGrey = screen(30, 600), panelGrey = screen(1050, 330);
  ASSERT_NE(barGrey, 0u);
  ASSERT_NE(panelGrey, 0u);
  struct Digits {
    std::string text;
    int left, top;
  };
  for (const Digits& line : {Digits{"100", 400, 598}, Digits{"99999", 678, 609}})
    for (size_t i = 0; i < line.text.size(); ++i)
      expectShown(sprite::FirstDigit + (line.text[i] - '0'), line.left + 12 * static_cast<int>(i), line.top, barGrey);
  EXPECT_EQ(screen(436, 603), barGrey) << "no fourth place digit";

  struct Gauge {
    SpriteId id;
    int value, top;
  };
  for (const Gauge& gauge : {Gauge{sprite::LevelsSegment, 10, 580}, Gauge{sprite::DifficultySegment, 3, 609},
                             Gauge{sprite::BonusSegment, 0, 638}}) {
    for (int i = 1; i <= gauge.value; ++i) expectShown(gauge.id, 121 + 8 * i, gauge.top, barGrey);
    const int end = 129 + 8 * gauge.value;
    for (int y = gauge.top; y < gauge.top + 12; ++y) EXPECT_EQ(screen(end, y), barGrey) << "after gauge " << gauge.id;
  }
  // The segments' own right-hand columns join the next segment without a gap: x 129 to 208.
  EXPECT_EQ(screen(129, 581), packColour(255, 255, 255));
  EXPECT_EQ(screen(208, 580), g.rt.spritePixel(sprite::LevelsSegment, 7, 0));

  EXPECT_EQ(screen(858, 26), packColour(250, 250, 250));
  expectShown(sprite::KeyMarker, 858, 26, panelGrey);

  for (int top : {310, 365}) {
    expectShown(sprite::CrossIcon, 1026, top, panelGrey);
    EXPECT_EQ(screen(1026, top), panelGrey) << "see-through corner";
    EXPECT_EQ(screen(1041, top + 15), panelGrey) << "see-through corner";
  }
}

TEST_F(IconsOnScreen, ACrossShowsOnlyWhileItsOutputIsOff) {
  g.s().musicOn = 1;
  drawFrame();
  const Colour panelGrey = screen(1050, 330);
  for (int y = 310; y < 326; ++y)
    for (int x = 1026; x < 1042; ++x) EXPECT_EQ(screen(x, y), panelGrey) << x << "," << y;
  expectShown(sprite::CrossIcon, 1026, 365, panelGrey);
}

// ---------------------------------------------------------------------------------------------
// The status bar under its overlays.

TEST(StatusBarOnScreen, ShowsAtItsPlaceUnderItsOverlaysWithItsSeeThroughRowsOpen) {
  testing::HeadlessGame g(5);
  art::buildStatusBar(g.rt);
  // Stand-in gauge segments of one colour each, so the screen tells them from the bar.
  const std::vector<std::pair<SpriteId, Colour>> segments = {{sprite::LevelsSegment, packColour(1, 200, 1)},
                                                             {sprite::DifficultySegment, packColour(200, 1, 1)},
                                                             {sprite::BonusSegment, packColour(1, 1, 200)}};
  for (const auto& [id, colour] : segments)
    testing::solidSprite(g.rt, id, sprite::SegmentWidth, sprite::SegmentHeight, colour);
  g.s().levelGauge = 10;
  g.s().difficultyGauge = 3;
  g.s().bonusGauge = 0;
  const int gauges[] = {10, 3, 0};

  const Colour beneath = packColour(7, 0, 28);
  g.rt.clearFrame(beneath);
  drawStatusOverlays(g.game);
  g.rt.presentFrame();
  const std::vector<uint32_t>& frame = g.host.lastFrame();
  auto screen = [&](int x, int y) { return frame[static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)]; };
  for (int y = 0; y < sprite::StatusBarHeight; ++y)
    for (int x = 0; x < sprite::StatusBarWidth; ++x) {
      Colour expected = g.rt.spritePixel(sprite::StatusBar, x, y);
      if (expected == 0) expected = beneath;
      for (int t = 0; t < 3; ++t) {
        const int v = y - 29 * t;
        const bool covered = v >= 4 && v <= 15 && x >= 109 && x < 109 + 8 * gauges[t];
        if (covered) expected = segments[static_cast<size_t>(t)].second;
      }
      ASSERT_EQ(screen(20 + x, 576 + y), expected) << x << "," << y;
    }
  for (int x = 310; x <= 735; ++x) EXPECT_EQ(screen(20 + x, 576 + 15), beneath) << x;
  for (int x = 819; x <= 1033; ++x) EXPECT_EQ(screen(20 + x, 576 + 5), beneath) << x;
}

// ---------------------------------------------------------------------------------------------
// The ticker shows the maker's logo.

TEST(TickerLogoOnScreen, ItemFourShowsTheLogoWithTheBoxGreyThroughItsHoles) {
  testing::HeadlessGame g;
  art::buildTickerCaptions(g.rt);
  const Colour boxGrey = packColour(89, 86, 82);
  g.s().tickerItem = 4;
  g.s().tickerIntensity = 250;
  g.rt.clearFrame(boxGrey);
  drawTickerItem(g.game);
  g.rt.presentFrame();
  const auto& frame = g.host.lastFrame();
  auto screen = [&](int x, int y) { return frame[static_cast<size_t>(y) * ScreenWidth + x]; };
  constexpr int Left = 853, Top = 589;
  // Every pixel the logo leaves unplotted, its nodes' holes among them, shows the box's grey.
  testing::HeadlessRuntime reference;
  art::buildTickerCaptions(reference.rt);
  const Sprite* own = reference.rt.sprite(sprite::MakerLogo);
  ASSERT_NE(own, nullptr);
  int holes = 0;
  for (int y = 0; y < own->height; ++y)
    for (int x = 0; x < own->width; ++x)
      if (reference.rt.spritePixel(sprite::MakerLogo, x, y) == 0) {
        ++holes;
        ASSERT_EQ(screen(Left + x, Top + y), boxGrey) << x << "," << y;
      }
  EXPECT_GT(holes, 0);
  // The cyan node pixels show nearly cyan at intensity 250, over the grey.
  const Colour c = screen(Left + 87, Top + 6);
  EXPECT_LE(colourRed(c), 4);
  EXPECT_GE(colourGreen(c), 250);
  EXPECT_EQ(screen(Left, Top + 45), boxGrey) << "column 0 of the logo is empty";
  EXPECT_NE(screen(Left + 1 + 0, Top + 44), boxGrey) << "the wordmark starts at column 1";
}

// ---------------------------------------------------------------------------------------------
// The question box, the check icon and the level titles in a running game.

TEST(ConfirmBoxOnScreen, TheQuestionShowsTheBoxOverEverything) {
  testing::HeadlessGame g;
  std::vector<uint32_t> frame;
  g.host.holdKeys(3, 3, {key::R});
  g.host.onPresent = [&](uint64_t n, const uint32_t* pixels) {
    if (n == 4) frame.assign(pixels, pixels + static_cast<size_t>(ScreenWidth) * ScreenHeight);
  };
  g.host.requestCloseAfter(5);
  startProgram(g.game);
  ASSERT_EQ(g.s().confirmOpen, 1);
  ASSERT_FALSE(frame.empty());
  // The game releases its sprites at exit: the box to compare with comes from a build of its own.
  testing::HeadlessRuntime reference;
  art::buildConfirmBox(reference.rt);
  int shown = 0;
  for (int y = 0; y < sprite::ConfirmBoxHeight; ++y)
    for (int x = 0; x < sprite::ConfirmBoxWidth; ++x) {
      const Colour c = reference.rt.spritePixel(sprite::ConfirmBox, x, y);
      if (c == 0) continue;
      ASSERT_EQ(frame[static_cast<size_t>((259 + y) * ScreenWidth + 271 + x)], c) << x << "," << y;
      ++shown;
    }
  EXPECT_EQ(shown, 17788);
}

// The frame presented after a solve, with and without the check icon built.
std::vector<uint32_t> solvedFrame(bool withIcon) {
  testing::BoardGame g({"#@$.    #"});
  buildStarDots(g.rt);
  createStarField(g.game);
  if (withIcon) art::buildSayingCaptions(g.rt);
  std::vector<uint32_t> shown;
  g.host.onPresent = [&](uint64_t, const uint32_t* pixels) {
    if (g.s().levelComplete) shown.assign(pixels, pixels + ScreenWidth * ScreenHeight);
  };
  const uint64_t start = g.presented() + 1;
  g.host.holdKeys(start, start + 40, {key::Right});
  g.frames(20);
  return shown;
}

TEST(CheckIconOnScreen, ASolvedLevelShowsTheCheckIconAtItsPlace) {
  const std::vector<uint32_t> with = solvedFrame(true), without = solvedFrame(false);
  ASSERT_FALSE(with.empty());
  ASSERT_EQ(with.size(), without.size());
  testing::HeadlessRuntime icon(1);
  art::buildSayingCaptions(icon.rt);
  int white = 0;
  for (int y = 0; y < sprite::CheckIconSize; ++y)
    for (int x = 0; x < sprite::CheckIconSize; ++x) {
      const size_t screen = static_cast<size_t>((11 + y) * ScreenWidth + 785 + x);
      const Colour own = icon.rt.spritePixel(sprite::CheckIcon, x, y);
      // Opaque pixels cover the stars; the corners let them through unchanged.
      EXPECT_EQ(with[screen], own != 0 ? own : without[screen]) << x << "," << y;
      white += with[screen] == White;
    }
  EXPECT_EQ(white, 55);
  EXPECT_EQ(with[static_cast<size_t>((11 + 20) * ScreenWidth + 785 + 12)], White) << "the point under the tick's vertex";
}

TEST(LevelTitlesInTheGame, AStartedGameHoldsTheSpareTitleAndEveryTitle) {
  testing::HeadlessGame g;
  g.host.requestCloseAfter(1);
  g.host.onPresent = [&](uint64_t, const uint32_t*) {
    EXPECT_TRUE(g.rt.spriteExists(sprite::SpareTitle));
    EXPECT_TRUE(g.rt.spriteExists(sprite::FirstLevelTitle));
    EXPECT_TRUE(g.rt.spriteExists(sprite::LastLevelTitle));
  };
  startProgram(g.game);
  EXPECT_GE(g.host.framesPresented(), 1u);
}

} // namespace
} // namespace zel

// ---------------------------------------------------------------------------------------------
// The side panel on the screen, with its overlays.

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
