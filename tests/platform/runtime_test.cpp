/*
 * Tests of the runtime's drawing, sound-free services and data files, each run against a headless
 * host rather than a real window. The fixture builds a fresh host and runtime per test, and
 * `makeSprite` fills a sprite pixel by pixel through the same start, plot and finish calls the
 * game uses. Most tests draw into sprites, show them on a cleared frame and read back screen or
 * sprite pixels. Others drive the host's scripted keys, virtual clock and close requests, or
 * attach recorders to the runtime. The last test works on real files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "platform/headless_host.h"
#include "platform/runtime.h"

namespace zel {
namespace {

// `host` is declared before `rt`, so it is constructed first and is ready when `rt` is built from
// it.
struct RuntimeOperations : ::testing::Test {
  HeadlessHost host{3};
  Runtime rt{host};

  // A sprite whose pixel (x, y) holds the colour fn(x, y).
  template <typename Fn>
  void makeSprite(SpriteId id, int w, int h, Fn fn) {
    rt.createSprite(id, w, h);
    // Plots only land between this start and `finishSpriteDrawing`, so the whole fill must sit
    // inside that pair.
    rt.startSpriteDrawing(rt.getSpriteDrawingTarget(id));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) rt.plotPixelColour(x, y, fn(x, y));
    rt.finishSpriteDrawing();
  }
};

TEST_F(RuntimeOperations, PackColourPutsRedLowest) {
  // Worked: 1 + 512 + 196608 = 197121, so red sits in the low byte and blue in the third.
  EXPECT_EQ(packColour(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);
  EXPECT_EQ(colourRed(packColour(10, 20, 30)), 10);
  EXPECT_EQ(colourGreen(packColour(10, 20, 30)), 20);
  EXPECT_EQ(colourBlue(packColour(10, 20, 30)), 30);
}

TEST_F(RuntimeOperations, PlotsLandOnlyInsideAnOpenDrawing) {
  rt.createSprite(40, 3, 3);
  rt.plotPixelColour(1, 1, packColour(9, 9, 9)); // no drawing open
  EXPECT_EQ(rt.spritePixel(40, 1, 1), 0u);
  rt.startSpriteDrawing(40);
  // Each of these lies outside the 3 by 3 sprite and must be dropped, not wrapped or clamped.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 3}, {1000, 1000}})
    rt.plotPixelColour(x, y, packColour(200, 0, 0));
  // With no colour given, the plot is white, as the last check shows.
  rt.plotPixel(2, 2);
  rt.finishSpriteDrawing();
  rt.plotPixelColour(0, 0, packColour(5, 5, 5)); // drawing finished
  int coloured = 0;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) coloured += rt.spritePixel(40, x, y) != 0;
  EXPECT_EQ(coloured, 1);
  EXPECT_EQ(rt.spritePixel(40, 2, 2), packColour(255, 255, 255));
}

TEST_F(RuntimeOperations, FillCircleIsClippedToTheSprite) {
  rt.createSprite(57, 2, 2);
  rt.startSpriteDrawing(57);
  // A radius-2 circle centred on the corner reaches every pixel of the 2 by 2 sprite. A radius-1
  // circle on the 1 by 1 sprite must still fill its one pixel.
  rt.fillCircle(0, 0, 2, packColour(170, 150, 241));
  rt.finishSpriteDrawing();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(rt.spritePixel(57, x, y), packColour(170, 150, 241));
  rt.createSprite(58, 1, 1);
  rt.startSpriteDrawing(58);
  rt.fillCircle(0, 0, 1, packColour(254, 201, 250));
  rt.finishSpriteDrawing();
  EXPECT_EQ(rt.spritePixel(58, 0, 0), packColour(254, 201, 250));
}

TEST_F(RuntimeOperations, BlackIsTransparentAndNearBlackIsOpaque) {
  // Only colour 0 is transparent: the background shows at (10, 20), while even (0, 0, 1) is drawn.
  const Colour colours[] = {0u, packColour(1, 1, 1), packColour(5, 5, 5), packColour(0, 0, 1)};
  makeSprite(50, 4, 1, [&](int x, int) { return colours[x]; });
  rt.clearFrame(packColour(100, 110, 120));
  rt.showSprite(50, 10, 20, 255);
  EXPECT_EQ(rt.screenPixel(10, 20), packColour(100, 110, 120));
  EXPECT_EQ(rt.screenPixel(11, 20), packColour(1, 1, 1));
  EXPECT_EQ(rt.screenPixel(12, 20), packColour(5, 5, 5));
  EXPECT_EQ(rt.screenPixel(13, 20), packColour(0, 0, 1));
}

TEST_F(RuntimeOperations, OpacityBlendsWithTheScreen) {
  makeSprite(51, 1, 1, [](int, int) { return packColour(255, 0, 100); });
  struct Case {
    int opacity;
    Colour expected;
  };
  // Background (0, 200, 50): each channel is (src * op + dst * (255 - op)) / 255, rounded.
  for (Case c : {Case{255, packColour(255, 0, 100)}, Case{0, packColour(0, 200, 50)},
                 Case{128, packColour(128, 100, 75)}, Case{245, packColour(245, 8, 98)}}) {
    // Worked for opacity 128: green is (0 * 128 + 200 * 127) / 255 = 99.6, which rounds to 100.
    rt.clearFrame(packColour(0, 200, 50));
    rt.showSprite(51, 5, 5, c.opacity);
    EXPECT_EQ(rt.screenPixel(5, 5), c.expected) << "opacity " << c.opacity;
  }
}

TEST_F(RuntimeOperations, TintedShowDrawsTheSilhouetteInOneColour) {
  makeSprite(52, 3, 1, [](int x, int) { return x == 1 ? 0u : packColour(10 * x + 1, 77, 3); });
  rt.clearFrame(0);
  // Every non-transparent pixel takes the tint; the transparent middle pixel leaves the black
  // background.
  rt.showSpriteTinted(52, 0, 0, 255, packColour(255, 255, 255));
  EXPECT_EQ(rt.screenPixel(0, 0), packColour(255, 255, 255));
  EXPECT_EQ(rt.screenPixel(1, 0), 0u);
  EXPECT_EQ(rt.screenPixel(2, 0), packColour(255, 255, 255));
  // At opacity 51 the red tint over black gives 255 * 51 / 255 = 51.
  rt.showSpriteTinted(52, 0, 1, 51, packColour(255, 0, 0));
  EXPECT_EQ(rt.screenPixel(0, 1), packColour(51, 0, 0));
}

TEST_F(RuntimeOperations, ShowsClipAtTheScreenEdges) {
  makeSprite(53, 10, 10, [](int, int) { return packColour(9, 8, 7); });
  rt.clearFrame(0);
  // Shown at (-5, -5), the sprite covers screen pixels 0 to 4, so (5, 5) is outside both shows.
  rt.showSprite(53, -5, -5, 255);
  rt.showSprite(53, ScreenWidth - 5, ScreenHeight - 5, 255);
  EXPECT_EQ(rt.screenPixel(0, 0), packColour(9, 8, 7));
  EXPECT_EQ(rt.screenPixel(4, 4), packColour(9, 8, 7));
  EXPECT_EQ(rt.screenPixel(5, 5), 0u);
  EXPECT_EQ(rt.screenPixel(ScreenWidth - 1, ScreenHeight - 1), packColour(9, 8, 7));
}

TEST_F(RuntimeOperations, AMissingSpriteShowsNothing) {
  rt.clearFrame(packColour(7, 0, 28));
  rt.showSprite(999, 0, 0, 255);
  rt.showSpriteTinted(999, 0, 0, 255, packColour(255, 255, 255));
  // Turning a missing sprite must also leave the screen untouched.
  rt.setSpriteAngle(999, 45, 0);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(rt.screenPixel(x, y), packColour(7, 0, 28));
}

TEST_F(RuntimeOperations, AnglesTurnClockwiseAboutTheCentreOfTheRectangle) {
  // A 4 by 2 sprite whose pixels all differ, shown at (100, 100).
  makeSprite(54, 4, 2, [](int x, int y) { return packColour(10 + x, 20 + y, 30); });
  struct Case {
    double angle;
    int mode;
    // Screen pixel where sprite pixel (0, 0), the top-left one, lands.
    int x, y;
  };
  // Centre (102, 101). A quarter turn clockwise puts the top-left corner top right.
  const Case cases[] = {{0, 0, 100, 100}, {90, 0, 102, 99}, {180, 0, 103, 101}, {270, 0, 101, 102},
                        {-90, 0, 101, 102}, {450, 0, 102, 99}};
  for (const Case& c : cases) {
    rt.setSpriteAngle(54, c.angle, c.mode);
    rt.clearFrame(0);
    rt.showSprite(54, 100, 100, 255);
    EXPECT_EQ(rt.screenPixel(c.x, c.y), packColour(10, 20, 30)) << "angle " << c.angle;
    int drawn = 0;
    for (int y = 90; y < 115; ++y)
      for (int x = 90; x < 115; ++x) drawn += rt.screenPixel(x, y) != 0;
    // All 8 pixels must land somewhere, none lost or doubled, at every angle.
    EXPECT_EQ(drawn, 8) << "angle " << c.angle;
  }
  // Mode 1 adds and never wraps: 450 + 90 + 90 + 90 + 90 = 810, a quarter turn.
  rt.setSpriteAngle(54, 450, 0);
  // Mode 1 adds to the current angle, while mode 0 sets it.
  for (int i = 0; i < 4; ++i) rt.setSpriteAngle(54, 90, 1);
  EXPECT_DOUBLE_EQ(rt.sprite(54)->angle, 810.0);
  rt.clearFrame(0);
  rt.showSprite(54, 100, 100, 255);
  EXPECT_EQ(rt.screenPixel(102, 99), packColour(10, 20, 30));
}

TEST_F(RuntimeOperations, RecreatingASpriteReplacesIt) {
  makeSprite(55, 2, 2, [](int, int) { return packColour(1, 2, 3); });
  rt.setSpriteAngle(55, 30, 0);
  // Recreating clears the pixels and the angle, not just the size.
  rt.createSprite(55, 5, 1);
  EXPECT_EQ(rt.sprite(55)->width, 5);
  EXPECT_EQ(rt.spritePixel(55, 0, 0), 0u);
  EXPECT_EQ(rt.sprite(55)->angle, 0.0);
}

TEST_F(RuntimeOperations, PlotRecorderSeesEveryPlotInOrder) {
  std::vector<PlotRecord> plots;
  // `makeSprite` plots row by row with x inner, so plot 1 is (1, 0) and plot 3 is (1, 1) with
  // colour (2, 2, 1).
  rt.plotRecorder = &plots;
  makeSprite(56, 2, 2, [](int x, int y) { return packColour(1 + x, 1 + y, 1); });
  ASSERT_EQ(plots.size(), 4u);
  EXPECT_EQ(plots[1].sprite, 56);
  EXPECT_EQ(plots[1].x, 1);
  EXPECT_EQ(plots[1].y, 0);
  EXPECT_EQ(plots[3].colour, packColour(2, 2, 1));
}

TEST_F(RuntimeOperations, ShowRecorderSeesEveryShowInOrderWithItsAngleAndTint) {
  std::vector<ShowRecord> shows;
  rt.showRecorder = &shows;
  makeSprite(57, 2, 2, [](int x, int y) { return packColour(1 + x, 1 + y, 1); });
  rt.setSpriteAngle(57, 30, 0);
  rt.showSprite(57, 5, 6, 200);
  // The tint has its top byte set, but the record is expected to hold it without that byte.
  rt.showSpriteTinted(57, 7, 8, 0, packColour(1, 2, 3) | 0xFF000000u);
  // A missing sprite is still recorded, with angle 0.
  rt.showSprite(999, -4, 0, 255);
  ASSERT_EQ(shows.size(), 3u);
  EXPECT_EQ(shows[0].sprite, 57);
  EXPECT_EQ(shows[0].left, 5);
  EXPECT_EQ(shows[0].top, 6);
  EXPECT_EQ(shows[0].opacity, 200);
  EXPECT_FALSE(shows[0].tinted);
  EXPECT_EQ(shows[0].angle, 30.0);
  EXPECT_TRUE(shows[1].tinted);
  EXPECT_EQ(shows[1].opacity, 0) << "shows that draw nothing are recorded as asked for";
  EXPECT_EQ(shows[1].tint, packColour(1, 2, 3));
  EXPECT_EQ(shows[2].sprite, 999);
  EXPECT_EQ(shows[2].left, -4);
  EXPECT_EQ(shows[2].angle, 0.0);
}

TEST_F(RuntimeOperations, RandomBetweenTakesMaximumFirstAndIncludesBothEnds) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The maximum comes first. With 2000 draws, each of the five values is expected to appear.
    const int r = rt.randomBetween(5, 1);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 5);
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(rt.randomBetween(7, 7), 7);
  // The same seed gives the same draws.
  HeadlessHost other(3);
  Runtime again(other);
  // Two runtimes on hosts made with the same seed must draw the same sequence.
  Runtime first(host);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(first.randomBetween(1000, 0), again.randomBetween(1000, 0));
}

TEST_F(RuntimeOperations, KeysReadAsHeldInTheFramesTheScriptGives) {
  // Keys are held in scripted frames 2 and 3, so reads after presenting frames 1 to 4 give false,
  // true, true, false.
  host.holdKeys(2, 3, {key::Up, key::F1});
  rt.sampleKeyboard(); // after no frame
  EXPECT_FALSE(rt.isKeyDown(key::Up));
  std::vector<bool> up;
  for (int f = 1; f <= 4; ++f) {
    rt.presentFrame();
    rt.sampleKeyboard();
    up.push_back(rt.isKeyDown(key::Up));
    EXPECT_EQ(rt.isKeyDown(key::F1), rt.isKeyDown(key::Up));
  }
  EXPECT_EQ(up, (std::vector<bool>{false, true, true, false}));
  // Codes outside the key table read as not held.
  EXPECT_FALSE(rt.isKeyDown(-1));
  EXPECT_FALSE(rt.isKeyDown(4096));
}

TEST_F(RuntimeOperations, SleepsAdvanceTheVirtualClockOnly) {
  const uint64_t before = host.virtualMilliseconds();
  rt.sleepMilliseconds(6005);
  // A zero-length sleep neither moves the clock nor appears in the host's sleep list.
  rt.sleepMilliseconds(0);
  EXPECT_EQ(host.virtualMilliseconds() - before, 6005u);
  EXPECT_EQ(host.sleeps(), std::vector<int>{6005});
}

TEST_F(RuntimeOperations, ACloseRequestEndsASleepWithinOneSliceAndIsHandedToTheFrameLoop) {
  const uint64_t start = host.virtualMilliseconds();
  // The sleep runs in slices of `SleepSlice`, so it ends at the first slice boundary at or after
  // 1234 ms.
  host.requestCloseAtMillisecond(start + 1234);
  rt.sleepMilliseconds(6005);
  // The slice in which the request came, then no more.
  const uint64_t slept = host.virtualMilliseconds() - start;
  EXPECT_GE(slept, 1234u);
  EXPECT_LT(slept, 1234u + SleepSlice);
  EXPECT_TRUE(rt.closeRequested());
  rt.sleepMilliseconds(299);
  EXPECT_EQ(host.virtualMilliseconds() - start, slept) << "later sleeps return at once";
  EXPECT_EQ(rt.pollWindowEvent(), CloseRequestEvent);
  // Polling hands the close request over and clears it, after which sleeps advance the clock
  // again.
  EXPECT_FALSE(rt.closeRequested());
  EXPECT_EQ(rt.pollWindowEvent(), 0);
  rt.sleepMilliseconds(25);
  EXPECT_EQ(host.virtualMilliseconds() - start, slept + 25);
  EXPECT_EQ(host.sleeps(), (std::vector<int>{6005, 25}));
}

TEST_F(RuntimeOperations, NumbersFormatAndRoundHalvesAwayFromZero) {
  EXPECT_EQ(Runtime::formatNumber(0), "0");
  EXPECT_EQ(Runtime::formatNumber(99999), "99999");
  EXPECT_EQ(Runtime::roundValue(0.5), 1);
  EXPECT_EQ(Runtime::roundValue(1.49), 1);
  // Halves round away from zero, so -2.5 gives -3, not -2.
  EXPECT_EQ(Runtime::roundValue(-2.5), -3);
}

TEST(DataFiles, LinesEndAtCrLfOrCrLfAndReadEmptyAfterTheEnd) {
  // The process id in the name keeps concurrent test runs out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("zel-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "lines.txt").string();
  {
    std::ofstream out(path, std::ios::binary);
    // The content mixes CRLF, a lone CR, a lone LF and an unterminated last line. Reads past the
    // end give empty strings.
    out << "one\r\ntwo\rthree\nfour";
  }
  DataFiles files;
  ASSERT_TRUE(files.openDataFile(0, path));
  for (const char* expected : {"one", "two", "three", "four", "", ""}) EXPECT_EQ(files.readLine(0), expected);
  EXPECT_TRUE(files.closeDataFile(0));

  ASSERT_TRUE(files.createDataFile(0, path));
  // Each written line ends in CRLF, so an empty line leaves just CRLF.
  files.writeLine(0, "12");
  files.writeLine(0, "");
  EXPECT_TRUE(files.closeDataFile(0));
  std::ifstream in(path, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "12\r\n\r\n");

  // Opening a missing file creates it empty.
  const std::string missing = (dir / "missing.txt").string();
  ASSERT_TRUE(files.openDataFile(1, missing));
  EXPECT_EQ(files.readLine(1), "");
  files.closeDataFile(1);
  EXPECT_TRUE(std::filesystem::exists(missing));
  std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zel
