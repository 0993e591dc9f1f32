#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "headless_game.h"
#include "art/sprites.h"

namespace zel {
namespace {

constexpr Colour White = packColour(255, 255, 255);

using testing::solidSprite;

// Stand-ins for the digit glyphs, told apart by shape since they are shown tinted: a mark at
// the top-left pixel (the glyph's left edge) and one at column 6 in row 1 + digit.
void digitFixtures(Runtime& rt) {
  for (int d = 0; d <= 9; ++d) {
    rt.createSprite(sprite::FirstDigit + d, sprite::DigitWidth, sprite::DigitHeight);
    rt.startSpriteDrawing(rt.getSpriteDrawingTarget(sprite::FirstDigit + d));
    rt.plotPixelColour(0, 0, packColour(90, 90, 90));
    // Both marks are grey 90, yet digitsOnLine looks for them as White, since the glyphs are drawn
    // tinted.
    rt.plotPixelColour(6, 1 + d, packColour(90, 90, 90));
    rt.finishSpriteDrawing();
  }
}

// Overlays drawn on a black screen with only the fixture sprites a test makes.
struct Overlays : ::testing::Test {
  testing::HeadlessGame g;
  GameState& s() { return g.s(); }
  // The frame is cleared before every draw, so pixels left from a previous draw cannot pass as
  // overlay pixels.
  const std::vector<uint32_t>& drawFrame() {
    g.rt.clearFrame(0);
    drawStatusOverlays(g.game);
    g.rt.presentFrame();
    return g.host.lastFrame();
  }
  // Row-major lookup, y * ScreenWidth + x, with no bounds check.
  Colour at(int x, int y) const { return g.host.lastFrame()[static_cast<size_t>(y) * ScreenWidth + x]; }
  // Glyphs found on the line `top` between x from and to: left edge -> digit.
  std::map<int, int> digitsOnLine(int top, int from, int to) const {
    std::map<int, int> found;
    for (int x = from; x <= to; ++x) {
      if (at(x, top) != White) continue;
      // A left edge with no white mark beneath it maps to -1. If several marks were white, the
      // largest digit would win. For example, a '7' at (400, 598) has its mark at (406, 606).
      int digit = -1;
      for (int d = 0; d <= 9; ++d)
        if (at(x + 6, top + 1 + d) == White) digit = d;
      found[x] = digit;
    }
    return found;
  }
};

TEST_F(Overlays, PlayPositionAndScoreDigitsAreLeftAlignedAtATwelvePixelPitch) {
  struct Case {
    std::string position, score;
    std::map<int, int> positionDigits, scoreDigits;
  };
  const Case cases[] = {
      {"7", "0", {{400, 7}}, {{678, 0}}},
      {"100", "99999", {{400, 1}, {412, 0}, {424, 0}}, {{678, 9}, {690, 9}, {702, 9}, {714, 9}, {726, 9}}},
      {"42", "10358", {{400, 4}, {412, 2}}, {{678, 1}, {690, 0}, {702, 3}, {714, 5}, {726, 8}}},
      {"", "", {}, {}}, // the very first frame has no score text yet
  };
  digitFixtures(g.rt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position + " / " + c.score);
    s().positionText = c.position;
    s().scoreText = c.score;
    drawFrame();
    EXPECT_EQ(digitsOnLine(598, 300, 560), c.positionDigits);
    EXPECT_EQ(digitsOnLine(609, 560, 800), c.scoreDigits);
  }
}

TEST_F(Overlays, ACharacterThatIsNoDigitLeavesItsPlaceEmpty) {
  digitFixtures(g.rt);
  g.rt.clearFrame(0);
  // drawDigitText puts character i at x + 12·(i + 1). With x 100, '3' lands at 112, '-' leaves 124
  // empty, '5' lands at 136 and 'x' leaves 148 empty.
  drawDigitText(g.game, "3-5x", 100, 200);
  g.rt.presentFrame();
  EXPECT_EQ(digitsOnLine(200, 0, 300), (std::map<int, int>{{112, 3}, {136, 5}}));
}

TEST_F(Overlays, GaugesFillOneEightPixelCellPerPoint) {
  const Colour green = packColour(0, 200, 0), red = packColour(200, 0, 0), blue = packColour(0, 0, 200);
  solidSprite(g.rt, sprite::LevelsSegment, sprite::SegmentWidth, sprite::SegmentHeight, green);
  solidSprite(g.rt, sprite::DifficultySegment, sprite::SegmentWidth, sprite::SegmentHeight, red);
  solidSprite(g.rt, sprite::BonusSegment, sprite::SegmentWidth, sprite::SegmentHeight, blue);
  struct Case {
    int levels, difficulty, bonus;
  };
  // The cases include the empty gauge, 0, and the full gauge, 10.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 10, 5}, Case{10, 3, 0}, Case{7, 0, 10}}) {
    SCOPED_TRACE(std::to_string(c.levels) + " " + std::to_string(c.difficulty) + " " + std::to_string(c.bonus));
    s().levelGauge = c.levels;
    s().difficultyGauge = c.difficulty;
    s().bonusGauge = c.bonus;
    drawFrame();
    struct Gauge {
      int value, top;
      Colour colour;
    };
    for (const Gauge& gauge : {Gauge{c.levels, 580, green}, Gauge{c.difficulty, 609, red}, Gauge{c.bonus, 638, blue}}) {
      // The ten cells of the glass run from x 129 to 208; nothing lies left of them.
      EXPECT_EQ(at(128, gauge.top + 5), 0u);
      // Cell 11 (x 209) is checked as well, so a full gauge of 10 must stop at x 208.
      for (int cell = 1; cell <= 11; ++cell) {
        // Cell 1 starts at x 129 and cell 10 at x 201. Each is 8 wide and 12 tall, so the two
        // corners read are (left, top) and (left + 7, top + 11).
        const int left = 121 + 8 * cell;
        const Colour expected = cell <= gauge.value ? gauge.colour : 0u;
        EXPECT_EQ(at(left, gauge.top), expected) << "cell " << cell;
        EXPECT_EQ(at(left + 7, gauge.top + 11), expected) << "cell " << cell;
      }
      // The rows just above and below the 12-row cells stay black.
      EXPECT_EQ(at(130, gauge.top - 1), 0u);
      EXPECT_EQ(at(130, gauge.top + 12), 0u);
    }
  }
}

TEST_F(Overlays, TheKeyMarkerLiesOnTheKeyCapOfItsRow) {
  const Colour ball = packColour(0, 210, 40);
  solidSprite(g.rt, sprite::KeyMarker, sprite::KeyMarkerSize, sprite::KeyMarkerSize, ball);
  for (int row = 1; row <= 8; ++row) {
    SCOPED_TRACE(row);
    s().markerRow = static_cast<int8_t>(row);
    s().markerIntensity = 255;
    drawFrame();
    // The key cap of row r spans 853..880 by 55r - 34 .. 55r - 7; the ball sits in its middle.
    const int capTop = 55 * row - 34;
    // The ball spans x 858 to 875 and capTop + 5 to capTop + 22, an 18-pixel square 5 in from each
    // cap edge. The next four checks test the pixel just outside each corner.
    EXPECT_EQ(at(853 + 5, capTop + 5), ball);
    EXPECT_EQ(at(880 - 5, capTop + 27 - 5), ball);
    EXPECT_EQ(at(853 + 4, capTop + 5), 0u);
    EXPECT_EQ(at(853 + 5, capTop + 4), 0u);
    EXPECT_EQ(at(880 - 4, capTop + 27 - 5), 0u);
    EXPECT_EQ(at(880 - 5, capTop + 27 - 4), 0u);
  }
}

TEST_F(Overlays, TheKeyMarkerFadesOutOverExactly255Frames) {
  solidSprite(g.rt, sprite::KeyMarker, sprite::KeyMarkerSize, sprite::KeyMarkerSize, White);
  s().markerRow = 2;
  s().markerIntensity = 255;
  // White over black: each channel of the ball's pixels is the opacity it was drawn at.
  std::vector<int> seen;
  for (int frame = 0; frame < 300; ++frame) {
    drawFrame();
    // (860, 83) lies in row 2's ball: its cap top is 76, so the ball covers rows 81 to 98. White
    // over black makes any channel equal the drawing opacity.
    if (at(860, 83) != 0) seen.push_back(colourGreen(at(860, 83)));
  }
  // The ball shows in exactly 255 of the 300 frames, at 255, 254, …, 1. The intensity drops by one
  // after each drawn frame, and at 0 nothing is drawn and markerRow returns to 0.
  ASSERT_EQ(seen.size(), 255u);
  for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], 255 - static_cast<int>(i));
  EXPECT_EQ(s().markerRow, 0);
}

TEST_F(Overlays, ALaterCommandMovesTheMarkerAndRestartsItsFade) {
  solidSprite(g.rt, sprite::KeyMarker, sprite::KeyMarkerSize, sprite::KeyMarkerSize, White);
  s().markerRow = 1;
  s().markerIntensity = 255;
  for (int frame = 0; frame < 100; ++frame) drawFrame();
  // After 100 frames at row 1, the ball shows at 255 − 99 = 156.
  EXPECT_EQ(colourGreen(at(860, 28)), 156);
  s().markerRow = 7;
  s().markerIntensity = 255;
  // Row 7's cap top is 55·7 − 34 = 351, so y 358 lies in its ball. The row 1 ball has gone, and
  // the new one starts again at full 255.
  drawFrame();
  EXPECT_EQ(at(860, 28), 0u);
  EXPECT_EQ(at(860, 358), White);
}

TEST_F(Overlays, CrossesShowOverTheIconsOfTheSwitchedOffOutputs) {
  const Colour cross = packColour(220, 20, 20);
  solidSprite(g.rt, sprite::CrossIcon, sprite::CrossIconSize, sprite::CrossIconSize, cross);
  struct Case {
    int music, sound;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.sound));
    s().musicOn = static_cast<int8_t>(c.music);
    s().soundOn = static_cast<int8_t>(c.sound);
    drawFrame();
    // Each cross covers the lower right of its 16 by 16 icon at (1010, 299) or (1010, 354).
    struct Place {
      int on, top;
    };
    for (const Place& p : {Place{c.music, 310}, Place{c.sound, 365}}) {
      // A cross is expected only for an output that is off (0).
      const Colour expected = p.on ? 0u : cross;
      EXPECT_EQ(at(1026, p.top), expected);
      EXPECT_EQ(at(1041, p.top + 15), expected);
      // The pixels one step outside the cross's corners stay black, bounding it to 16 by 16 from
      // (1026, top).
      EXPECT_EQ(at(1025, p.top), 0u);
      EXPECT_EQ(at(1026, p.top - 1), 0u);
      EXPECT_EQ(at(1042, p.top + 15), 0u);
      EXPECT_EQ(at(1041, p.top + 16), 0u);
    }
  }
}

TEST_F(Overlays, PanelAndStatusBarLieUnderEverythingDrawnOverThem) {
  const Colour panel = packColour(0, 0, 255), bar = packColour(0, 255, 0);
  solidSprite(g.rt, sprite::SidePanel, sprite::SidePanelWidth, sprite::SidePanelHeight, panel);
  solidSprite(g.rt, sprite::StatusBar, sprite::StatusBarWidth, sprite::StatusBarHeight, bar);
  solidSprite(g.rt, sprite::KeyMarker, sprite::KeyMarkerSize, sprite::KeyMarkerSize, packColour(255, 0, 0));
  solidSprite(g.rt, sprite::CrossIcon, sprite::CrossIconSize, sprite::CrossIconSize, packColour(255, 255, 0));
  solidSprite(g.rt, sprite::MakerLogo, 190, 50, packColour(255, 0, 255));
  solidSprite(g.rt, sprite::LevelsSegment, sprite::SegmentWidth, sprite::SegmentHeight, packColour(10, 20, 30));
  solidSprite(g.rt, sprite::levelTitleSprite(7), 80, 11, packColour(80, 0, 0));
  digitFixtures(g.rt);
  s().markerRow = 4;
  s().markerIntensity = 255;
  s().musicOn = 0;
  s().levelGauge = 1;
  s().levelTitleSprite = 5007;
  s().positionText = "8";
  s().tickerIntensity = 255;
  drawFrame();
  // The panel at opacity 245 over black: each channel is 255 * 245 / 255.
  EXPECT_EQ(at(834, 1), packColour(0, 0, 245));
  // (1058, 564) is still blended panel.
  EXPECT_EQ(at(1098 - 40, 564), packColour(0, 0, 245));
  EXPECT_EQ(at(833, 1), 0u);
  EXPECT_EQ(at(834, 0), 0u);
  // The bar is drawn opaque, keeping its own colour, from (20, 576) to (1059, 652). The pixels
  // just left of and above it stay black.
  EXPECT_EQ(at(20, 576), bar);
  EXPECT_EQ(at(1059, 652), bar);
  EXPECT_EQ(at(19, 576), 0u);
  EXPECT_EQ(at(20, 575), 0u);
  EXPECT_EQ(at(860, 200), packColour(255, 0, 0));  // key marker over the panel
  EXPECT_EQ(at(1030, 315), packColour(255, 255, 0)); // cross over the panel
  // The ticker item, drawn at intensity 255, starts at (853, 589) and lies over the bar.
  EXPECT_EQ(at(900, 600), packColour(255, 0, 255)); // ticker item over the bar
  EXPECT_EQ(at(853, 589), packColour(255, 0, 255));
  EXPECT_EQ(at(852, 589), bar);
  EXPECT_EQ(at(130, 581), packColour(10, 20, 30)); // gauge cell over the bar
  EXPECT_EQ(at(347, 620), White);                  // level title, tinted white, over the bar
  EXPECT_EQ(at(426, 630), White);
  EXPECT_EQ(at(346, 620), bar);
  EXPECT_EQ(at(347, 619), bar);
  EXPECT_EQ(at(400, 598), White); // position digit over the bar
}

TEST_F(Overlays, TheCheckIconStandsOverTheTopRightCellAndOnlyWhenAskedFor) {
  solidSprite(g.rt, sprite::CheckIcon, sprite::CheckIconSize, sprite::CheckIconSize, packColour(0, 180, 0));
  drawFrame();
  // drawStatusOverlays leaves this place black. The icon comes only from drawCheckIcon, which
  // covers (785, 11) to (814, 40).
  EXPECT_EQ(at(790, 20), 0u); // not part of the overlays drawn after the board
  g.rt.clearFrame(0);
  drawCheckIcon(g.game);
  g.rt.presentFrame();
  EXPECT_EQ(at(785, 11), packColour(0, 180, 0));
  EXPECT_EQ(at(814, 40), packColour(0, 180, 0));
  EXPECT_EQ(at(784, 11), 0u);
  EXPECT_EQ(at(785, 10), 0u);
  EXPECT_EQ(at(815, 40), 0u);
  EXPECT_EQ(at(814, 41), 0u);
}

TEST_F(Overlays, TheConfirmationBoxShowsWhileTheQuestionIsOpen) {
  const Colour box = packColour(60, 60, 200);
  solidSprite(g.rt, sprite::ConfirmBox, sprite::ConfirmBoxWidth, sprite::ConfirmBoxHeight, box);
  for (int open : {0, 1}) {
    s().confirmOpen = static_cast<int8_t>(open);
    drawFrame();
    const Colour expected = open ? box : 0u;
    // The box covers (271, 259) to (565, 322) only while confirmOpen is 1. The pixels just outside
    // it stay black in both cases.
    EXPECT_EQ(at(271, 259), expected);
    EXPECT_EQ(at(565, 322), expected);
    EXPECT_EQ(at(270, 259), 0u);
    EXPECT_EQ(at(566, 322), 0u);
    EXPECT_EQ(at(565, 323), 0u);
  }
}

} // namespace
} // namespace zel
