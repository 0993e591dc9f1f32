/*
 * Tests the moving sky behind the game and the comet that crosses the title. createStarField fills
 * three layers of stars, with their counts kept in the game state; moveStarField shifts them left
 * and respawns any that leave the screen; drawStarField paints each layer's own dot. Star vectors
 * are used from index 1, and entries past a layer's count are never shown. The comet's state is
 * advanced by advanceComet and drawn by drawStatusOverlays. The last tests run the whole program
 * once, record the comet's state at every presented frame, and check its period, brightness ramps
 * and path against that record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "headless_game.h"

namespace zel {
namespace {

// Member pointers let one loop walk all three layers. speed is the drift in pixels per frame.
struct Layer {
  const char* name;
  std::vector<Star> StarField::*stars;
  int8_t GameState::*count;
  int expectedCount, speed;
};
const Layer layers[] = {{"fast", &StarField::fast, &GameState::starCountFast, 14, 3},
                        {"middle", &StarField::mid, &GameState::starCountMid, 30, 2},
                        {"slow", &StarField::slow, &GameState::starCountSlow, 115, 1}};

// Stars 1 to the count of a layer.
std::vector<Star> starsOf(const testing::HeadlessGame& g, const Layer& layer) {
  // Index 0 of each vector is skipped, so the copy holds stars 1 to the count.
  const std::vector<Star>& all = g.game.stars.*layer.stars;
  const int count = g.game.s.*layer.count;
  return {all.begin() + 1, all.begin() + 1 + count};
}

struct Extent {
  // Starting inverted means the first take sets both ends.
  int low = 1 << 30, high = -(1 << 30);
  void take(int v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

TEST(StarField, EveryLevelEntryMakesANewSkyOf159StarsInTheirRanges) {
  testing::HeadlessGame g(3);
  Extent x, y, brightness;
  std::vector<int> previousXs;
  // Sixty entries with a fixed seed are enough for the draws to reach both ends of every range.
  for (int entry = 0; entry < 60; ++entry) {
    createStarField(g.game);
    std::vector<int> xs;
    for (const Layer& layer : layers) {
      SCOPED_TRACE(layer.name);
      ASSERT_EQ(g.s().*layer.count, layer.expectedCount);
      for (const Star& star : starsOf(g, layer)) {
        EXPECT_GE(star.x, 1);
        EXPECT_LE(star.x, 845);
        EXPECT_GE(star.y, 1);
        EXPECT_LE(star.y, 565);
        EXPECT_GE(star.brightness, 185);
        EXPECT_LE(star.brightness, 255);
        x.take(star.x);
        y.take(star.y);
        brightness.take(star.brightness);
        xs.push_back(star.x);
      }
    }
    // previousXs starts empty, so the first entry always passes.
    EXPECT_NE(xs, previousXs) << "entry " << entry << " kept the old sky";
    previousXs = xs;
  }
  // The draws reach both ends of their ranges.
  EXPECT_EQ(x.low, 1);
  EXPECT_EQ(x.high, 845);
  EXPECT_EQ(y.low, 1);
  EXPECT_EQ(y.high, 565);
  EXPECT_EQ(brightness.low, 185);
  EXPECT_EQ(brightness.high, 255);
}

TEST(StarField, NothingIsDrawnOrMovedBeforeTheFirstSkyIsMade) {
  testing::HeadlessGame g;
  buildStarDots(g.rt);
  g.rt.clearFrame(0);
  drawStarField(g.game);
  moveStarField(g.game);
  // Before any sky is made, drawing and moving leave every pixel of the cleared frame at 0.
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(g.rt.screenPixel(x, y), 0u);
}

TEST(StarField, LayersDriftLeftAtOneTwoAndThreePixelsAFrame) {
  testing::HeadlessGame g(4);
  createStarField(g.game);
  for (const Layer& layer : layers) {
    SCOPED_TRACE(layer.name);
    const std::vector<Star> before = starsOf(g, layer);
    moveStarField(g.game);
    const std::vector<Star> after = starsOf(g, layer);
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].x, before[i].x - layer.speed);
      EXPECT_EQ(after[i].y, before[i].y);
      EXPECT_EQ(after[i].brightness, before[i].brightness);
    }
  }
}

TEST(StarField, AStarIsDrawnOnceOffTheLeftEdgeAndThenComesBackUnderThePanel) {
  // A fast star at x 1 and a slow star at x 0.
  testing::HeadlessGame g(9);
  buildStarDots(g.rt);
  createStarField(g.game);
  g.game.stars.fast[1] = {1, 300, 255};
  g.game.stars.slow[1] = {0, 400, 255};
  moveStarField(g.game);
  // After one move, both stars sit past the left edge at -2 and -1 and are still kept. The next
  // move respawns them.
  EXPECT_EQ(g.game.stars.fast[1].x, -2);
  EXPECT_EQ(g.game.stars.slow[1].x, -1);
  moveStarField(g.game);
  for (const Star& star : {g.game.stars.fast[1], g.game.stars.slow[1]}) {
    EXPECT_GE(star.x, 845);
    EXPECT_LE(star.x, 875);
  }
}

TEST(StarField, RespawnedStarsTakeTheirPlaceAndBrightnessFromTheirOwnRanges) {
  testing::HeadlessGame g(6);
  createStarField(g.game);
  Extent x, y, brightness;
  for (int round = 0; round < 150; ++round) {
    for (const Layer& layer : layers) {
      std::vector<Star>& all = g.game.stars.*layer.stars;
      // An x of -1 sends every star of every layer to respawn on the next move.
      for (int i = 1; i <= layer.expectedCount; ++i) all[i].x = -1;
    }
    moveStarField(g.game);
    for (const Layer& layer : layers)
      for (const Star& star : starsOf(g, layer)) {
        x.take(star.x);
        y.take(star.y);
        brightness.take(star.brightness);
      }
  }
  EXPECT_EQ(x.low, 845);
  EXPECT_EQ(x.high, 875);
  EXPECT_EQ(y.low, 1);
  EXPECT_EQ(y.high, 566); // one row lower than a new sky reaches
  EXPECT_EQ(brightness.low, 185);
  EXPECT_EQ(brightness.high, 255);
}

// round(channel * opacity / 255): a dot of that colour shown over black.
Colour overBlack(int red, int green, int blue, int opacity) {
  // For example, overBlack(240, 100, 90, 200) rounds 188.2, 78.4 and 70.6 to 188, 78 and 71.
  auto scale = [opacity](int c) { return static_cast<int>(std::lround(c * opacity / 255.0)); };
  return packColour(scale(red), scale(green), scale(blue));
}

TEST(StarField, EachLayerShowsItsOwnDotAtTheStarsPlaceAndBrightness) {
  testing::HeadlessGame g(2);
  buildStarDots(g.rt);
  createStarField(g.game);
  g.game.stars.fast[3] = {100, 50, 255};
  g.game.stars.mid[5] = {200, 60, 200};
  g.game.stars.slow[115] = {300, 70, 185};
  g.game.stars.slow[116] = {400, 80, 255}; // past the layer's count: never shown
  // Keep every other star out of the way.
  for (const Layer& layer : layers) {
    std::vector<Star>& all = g.game.stars.*layer.stars;
    for (int i = 1; i <= layer.expectedCount; ++i)
      if (all[i].x != 100 && all[i].x != 200 && all[i].x != 300) all[i] = {-10, 10, 255};
  }
  g.rt.clearFrame(0);
  drawStarField(g.game);
  g.rt.presentFrame();
  const auto& frame = g.host.lastFrame();
  auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * ScreenWidth + x]; };
  const Colour lilac = packColour(170, 150, 241);
  // The fast star's dot covers two by two pixels at full lilac. The checks at x 102 and y 52 bound
  // it.
  for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(at(100 + dx, 50 + dy), lilac);
  EXPECT_EQ(at(102, 50), 0u);
  EXPECT_EQ(at(100, 52), 0u);
  // The middle star shows its colour scaled by its brightness of 200 at one pixel below and right
  // of its place.
  EXPECT_EQ(at(201, 61), overBlack(240, 100, 90, 200));
  EXPECT_EQ(at(202, 61), 0u);
  EXPECT_EQ(at(300, 70), overBlack(254, 201, 250, 185));
  EXPECT_EQ(at(301, 70), 0u);
  EXPECT_EQ(at(300, 71), 0u);
  // The slow star at index 116 lies past the layer's count of 115 and leaves its pixel black.
  EXPECT_EQ(at(400, 80), 0u);
}

// ---- the comet ----

struct CometDrawing : ::testing::Test {
  testing::HeadlessGame g;
  void SetUp() override {
    buildStarDots(g.rt);
    GameState& s = g.s();
    s.cometVisible = 1;
    s.cometX = 900;
    s.cometY = 548;
    s.cometRed = s.cometGreen = s.cometBlue = 255;
    s.cometIntensity = 219;
    s.cometTrailIntensity = {199, 179, 159, 139, 119, 99, 79};
  }
  // Draws the overlays on a black frame and returns the green channel of the comet's row from x
  // `from` to `to`. With a white comet, green equals each dot's brightness.
  std::vector<int> row(int from, int to) {
    g.rt.clearFrame(0);
    drawStatusOverlays(g.game);
    g.rt.presentFrame();
    std::vector<int> greens;
    for (int x = from; x <= to; ++x)
      greens.push_back(colourGreen(g.host.lastFrame()[static_cast<size_t>(g.s().cometY) * ScreenWidth + x]));
    return greens;
  }
};

TEST_F(CometDrawing, TheTailTrailsBehindTheHeadInEitherDirection) {
  g.s().cometDirection = 0;
  // At direction 0 the head is at 900 and the seven trail dots fill 893 to 899, fading away from
  // the head. At direction 1 they fill 901 to 907.
  EXPECT_EQ(row(892, 902), (std::vector<int>{0, 79, 99, 119, 139, 159, 179, 199, 219, 0, 0}));
  g.s().cometDirection = 1;
  EXPECT_EQ(row(898, 909), (std::vector<int>{0, 0, 219, 199, 179, 159, 139, 119, 99, 79, 0, 0}));
}

TEST_F(CometDrawing, EveryDotIsTintedInTheCometColourAndHiddenCometsDrawNothing) {
  GameState& s = g.s();
  s.cometRed = 30;
  s.cometGreen = 200;
  s.cometBlue = 90;
  s.cometIntensity = 255;
  // At full brightness every dot must equal the comet colour exactly.
  s.cometTrailIntensity.fill(255);
  row(0, 0);
  for (int x = 893; x <= 900; ++x)
    EXPECT_EQ(g.host.lastFrame()[static_cast<size_t>(548) * ScreenWidth + x], packColour(30, 200, 90));
  s.cometVisible = 0;
  // A hidden comet leaves the whole span from 800 to 1059 black.
  const std::vector<int> hidden = row(800, 1059);
  EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [](int v) { return v == 0; }));
}

TEST(CometMotion, TheTrailFollowsTheHeadsBrightness) {
  struct Case {
    int head;
    std::array<int32_t, 7> trail;
  };
  // Each trail dot is 20 below the one before it, starting 20 below the head and stopping at 0. A
  // head of 100 gives 80, 60, 40, 20, then zeros.
  const Case cases[] = {{219, {199, 179, 159, 139, 119, 99, 79}},
                        {100, {80, 60, 40, 20, 0, 0, 0}},
                        {20, {0, 0, 0, 0, 0, 0, 0}},
                        {0, {0, 0, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    testing::HeadlessGame g;
    g.s().cometVisible = 1;
    g.s().cometCycle = 2000;
    g.s().cometX = 950;
    g.s().cometIntensity = static_cast<uint8_t>(c.head);
    advanceComet(g.game);
    EXPECT_EQ(g.s().cometTrailIntensity, c.trail) << "head " << c.head;
  }
}

TEST(CometMotion, TheHeadTurnsAtBothEndsAndTakesANewColourAtTheLeftOne) {
  testing::HeadlessGame g(8);
  GameState& s = g.s();
  s.cometVisible = 1;
  s.cometCycle = 2000;
  s.cometX = 1049;
  s.cometDirection = 0;
  s.cometRed = s.cometGreen = s.cometBlue = 7;
  advanceComet(g.game); // 1049 -> 1050
  EXPECT_EQ(s.cometX, 1050);
  EXPECT_EQ(s.cometDirection, 0);
  // At 1050 the head turns and steps back to 1049 in the same call. The colour stays the same at
  // this end.
  advanceComet(g.game); // turns at 1050
  EXPECT_EQ(s.cometX, 1049);
  EXPECT_EQ(s.cometDirection, 1);
  EXPECT_EQ(packColour(s.cometRed, s.cometGreen, s.cometBlue), packColour(7, 7, 7));
  s.cometX = 845;
  advanceComet(g.game);
  EXPECT_EQ(s.cometX, 844);
  // At 844 the head turns to direction 0 and the seeded draw gives it a new colour.
  advanceComet(g.game); // turns at 844 with a new colour
  EXPECT_EQ(s.cometX, 845);
  EXPECT_EQ(s.cometDirection, 0);
  EXPECT_NE(packColour(s.cometRed, s.cometGreen, s.cometBlue), packColour(7, 7, 7));
}

// The whole program from start-up; what is drawn in a frame is what the state holds when the
// frame is presented.
struct CometFrame {
  int visible, x, y, direction, intensity;
  Colour colour;
};

std::vector<CometFrame> runProgram(uint64_t seed, int frames) {
  testing::HeadlessGame g(seed);
  g.host.keepFrames(false);
  // seen[0] is a placeholder, so each entry's index equals its frame number.
  std::vector<CometFrame> seen{CometFrame{}}; // by frame number, from 1
  g.host.onPresent = [&](uint64_t, const uint32_t*) {
    const GameState& s = g.s();
    seen.push_back({s.cometVisible, s.cometX, s.cometY, s.cometDirection, s.cometIntensity,
                    packColour(s.cometRed, s.cometGreen, s.cometBlue)});
  };
  g.host.requestCloseAfter(static_cast<uint64_t>(frames));
  startProgram(g.game);
  return seen;
}

// One run for the whole suite: two whole comet periods of 3178 frames and the sweep of a third.
class CometRun : public ::testing::Test {
protected:
  // Frames is 2 × 3178 + 1300 = 7656.
  static constexpr int Period = 3178, Frames = 2 * Period + 1300;
  // The run is made once for the whole suite, with seed 21, and freed after the last test.
  static void SetUpTestSuite() { seen_ = new std::vector<CometFrame>(runProgram(21, Frames)); }
  static void TearDownTestSuite() {
    delete seen_;
    seen_ = nullptr;
  }
  static const std::vector<CometFrame>& seen() { return *seen_; }

private:
  static inline const std::vector<CometFrame>* seen_ = nullptr;
};

TEST_F(CometRun, TheCometIsFirstDrawnInFrame1179AtTheLeftEndAndRepeatsEvery3178Frames) {
  ASSERT_EQ(seen().size(), static_cast<size_t>(Frames) + 1);
  EXPECT_EQ(seen()[1179].visible, 1);
  EXPECT_EQ(seen()[1179].x, 844);
  EXPECT_EQ(seen()[1179].intensity, 1);
  for (int f = 1; f <= Frames; ++f) {
    const int inPeriod = (f - 1) % Period + 1;
    // A period shows the comet from frame 1179 to its end and also in the next period's first
    // frame. For example, frame 3179 has inPeriod 1 and is shown, frame 3180 is hidden, and frame
    // 4357 has inPeriod 1179 and is shown again.
    const bool shown = inPeriod >= 1179 || (inPeriod == 1 && f > 1);
    ASSERT_EQ(seen()[f].visible, shown ? 1 : 0) << "frame " << f;
  }
}

TEST_F(CometRun, TheHeadRampsUpHoldsAndRampsDown) {
  // The counter reads f - 1 when frame f's brightness was set.
  for (int f = 1179; f <= 1355; ++f)
    ASSERT_EQ(seen()[f].intensity, std::lround((f - 1) * 1.23728813 - 1456.2881)) << "frame " << f;
  // Worked numbers: frame 1179 gives 1178 × 1.23728813 − 1456.2881 ≈ 1.24, rounded to 1, and frame
  // 1355 gives about 219.00.
  EXPECT_EQ(seen()[1355].intensity, 219);
  for (int f = 1355; f <= 3001; ++f) ASSERT_EQ(seen()[f].intensity, 219) << "frame " << f;
  for (int f = 3002; f <= 3178; ++f)
    ASSERT_EQ(seen()[f].intensity, std::lround(3930.8644 - (f - 1) * 1.2372881)) << "frame " << f;
  // Frame 3002 gives 3930.8644 − 3001 × 1.2372881 ≈ 217.86, rounded to 218, and frame 3178 gives
  // about 0.10, rounded to 0.
  EXPECT_EQ(seen()[3002].intensity, 218);
  EXPECT_EQ(seen()[3177].intensity, 1);
  EXPECT_EQ(seen()[3178].intensity, 0);
  // Frame 3179 is the next period's first frame. It still shows the comet, but at brightness 0.
  EXPECT_EQ(seen()[3179].intensity, 0);
}

TEST_F(CometRun, TheHeadSweepsOnePixelAFrameWithinTheTitleAndKeepsItsRowWhileShown) {
  for (size_t f = 2; f < seen().size(); ++f) {
    const CometFrame &was = seen()[f - 1], &now = seen()[f];
    // Shown or hidden, x stays within 844 to 1050 and y is always one of the two rows.
    ASSERT_GE(now.x, 844);
    ASSERT_LE(now.x, 1050);
    ASSERT_TRUE(now.y == 510 || now.y == 548);
    if (was.visible && now.visible) {
      ASSERT_EQ(std::abs(now.x - was.x), 1) << "frame " << f;
      ASSERT_EQ(now.y, was.y) << "frame " << f;
      // The tail flips in the frame after a turn; the colour changes only after the left end.
      if (now.direction != was.direction) {
        ASSERT_EQ(was.x, now.direction == 0 ? 844 : 1050) << "frame " << f;
      }
      if (now.colour != was.colour) {
        ASSERT_EQ(was.x, 844) << "frame " << f;
      }
    }
    // Hidden, it stands still and resumes at the same place.
    if (!was.visible) {
      // A hidden comet keeps its x, so a new period resumes where the last one stopped.
      ASSERT_EQ(now.x, was.x) << "frame " << f;
    }
  }
}

// Each period draws its row afresh while the comet is hidden.
TEST_F(CometRun, BothRowsAreUsed) {
  std::set<int> rows;
  // One sample per period, at frames 1179, 4357 and 7535, all within the 7656 frames run. Together
  // they must include both rows.
  for (int f = 1179; f <= Frames; f += Period) rows.insert(seen()[f].y);
  EXPECT_EQ(rows, (std::set<int>{510, 548}));
}

} // namespace
} // namespace zel
