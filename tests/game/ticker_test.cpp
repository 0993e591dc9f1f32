#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "headless_game.h"
#include "art/sprites.h"

namespace zel {
namespace {

constexpr Colour White = packColour(255, 255, 255);

using testing::solidSprite;

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

// The rectangle of every pixel that is not black.
Box litBox(const std::vector<uint32_t>& frame) {
  Box b;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (frame[static_cast<size_t>(y) * ScreenWidth + x] != 0) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

// One item drawn alone on a black screen.
struct TickerPlacement : ::testing::Test {
  testing::HeadlessGame g;
  const std::vector<uint32_t>& drawItem(int item) {
    g.s().tickerItem = static_cast<uint8_t>(item);
    g.s().tickerIntensity = 250;
    g.rt.clearFrame(0);
    drawTickerItem(g.game);
    g.rt.presentFrame();
    return g.host.lastFrame();
  }
};

TEST_F(TickerPlacement, ItemsAreCentredByTheirBuiltSizeWithTheirOwnExceptions) {
  struct Case {
    int item, width, height, left, top;
  };
  // Centre 947 less half the width (rounded down), top by the kind of item; a few items sit
  // one or two pixels off that centre.
  const Case cases[] = {
      {1, 80, 31, 907, 600},    // two-line credit
      {4, 190, 50, 853, 589},   // the maker's logo, one pixel right
      {8, 49, 11, 922, 609},    // one-line slogan, one pixel left
      {10, 81, 30, 907, 600},   // odd width, no exception
      {20, 120, 12, 887, 609},  // one-line year caption
      {23, 57, 11, 920, 609},   // one pixel right
      {75, 220, 31, 836, 600},  // the widest item reaches 1055
      {126, 105, 20, 894, 607}, // the hearts picture
      {142, 141, 13, 877, 609}, // one-line saying
      {152, 99, 30, 898, 600},  // two-line quotation
      {165, 39, 16, 926, 606},  // the formula, two pixels left
      {166, 101, 33, 896, 600}, // one pixel left
      {173, 48, 38, 922, 594},  // the chess picture, one pixel left
      {60, 150, 14, 872, 609},  // a 14-row caption still counts as one line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    solidSprite(g.rt, sprite::tickerItemSprite(c.item), c.width, c.height, White);
    const Box b = litBox(drawItem(c.item));
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.left, c.left);
    EXPECT_EQ(b.top, c.top);
    EXPECT_EQ(b.right, c.left + c.width - 1);
    EXPECT_EQ(b.bottom, c.top + c.height - 1);
  }
}

TEST_F(TickerPlacement, TheItemIsShownAtTheTickerOpacity) {
  solidSprite(g.rt, sprite::tickerItemSprite(10), 60, 11, White);
  g.s().tickerItem = 10;
  for (int opacity : {250, 120, 1}) {
    g.s().tickerIntensity = static_cast<uint8_t>(opacity);
    g.rt.clearFrame(0);
    drawTickerItem(g.game);
    // White over black: every channel carries the opacity.
    EXPECT_EQ(g.rt.screenPixel(947, 614), packColour(opacity, opacity, opacity));
  }
}

TEST_F(TickerPlacement, NumbersOutsideTheItemsAndMissingItemsShowNothing) {
  // Sprites 100 and 274 exist but are no ticker items; item 9 has no sprite.
  solidSprite(g.rt, sprite::tickerItemSprite(0), 50, 12, White);
  solidSprite(g.rt, sprite::CheckIcon, 50, 12, White);
  for (int item : {0, 174, 255, 9}) {
    SCOPED_TRACE(item);
    EXPECT_TRUE(litBox(drawItem(item)).empty());
  }
}

TEST(TickerChoice, EveryItemFromOneTo173CanComeNext) {
  testing::HeadlessGame g(11);
  std::set<int> seen;
  for (int draw = 0; draw < 4000; ++draw) {
    g.s().tickerPhase = 2; // choosing
    g.s().tickerIntensity = 0;
    advanceTicker(g.game);
    EXPECT_EQ(g.s().tickerPhase, 3);
    EXPECT_EQ(g.s().tickerIntensity, 1);
    seen.insert(g.s().tickerItem);
  }
  EXPECT_EQ(seen.size(), 173u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 173);
}

// The whole program from start-up, with every ticker item and the status bar replaced by
// fixtures: every item is a white 40 by 40 square that covers (947, 615) wherever it is placed,
// so the green channel there (the background has none) is the opacity the item was drawn at.
// One run of three whole item changes for the suite.
struct TickerRunRecord {
  std::vector<int> drawnOpacity{0}; // by frame number, from 1
  std::vector<int> drawnItem{0};
};

TickerRunRecord runTicker(int frames) {
  TickerRunRecord run;
  testing::HeadlessGame g{5};
  g.host.keepFrames(false);
  g.host.onPresent = [&](uint64_t, const uint32_t* pixels) {
    run.drawnOpacity.push_back(colourGreen(pixels[static_cast<size_t>(615) * ScreenWidth + 947]));
    run.drawnItem.push_back(g.s().tickerItem);
  };
  setStartValues(g.game);
  g.rt.initGraphics();
  g.rt.startKeyboard();
  EXPECT_TRUE(setUpGame(g.game));
  g.rt.createSprite(sprite::StatusBar, 1, 1); // no status bar under the items
  for (int item = sprite::FirstTickerItem; item <= sprite::LastTickerItem; ++item)
    solidSprite(g.rt, sprite::tickerItemSprite(item), 40, 40, White);
  for (int f = 1; f <= frames; ++f)
    if (runFrame(g.game) != Flow::Continue) {
      ADD_FAILURE() << "the run ended in frame " << f;
      break;
    }
  return run;
}

class TickerRun : public ::testing::Test {
protected:
  static constexpr int Frames = 3 * 1170 + 10;
  static void SetUpTestSuite() { run_ = new TickerRunRecord(runTicker(Frames)); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  const std::vector<int>& drawnOpacity = run_->drawnOpacity;
  const std::vector<int>& drawnItem = run_->drawnItem;

private:
  static inline const TickerRunRecord* run_ = nullptr;
};

TEST_F(TickerRun, TheLogoStaysAt250For671FramesThenFadesOutAndTheNextItemFadesIn) {
  ASSERT_EQ(drawnOpacity.size(), Frames + 1u);
  for (int f = 1; f <= 921; ++f) ASSERT_EQ(drawnItem[f], 4) << "frame " << f;
  for (int f = 1; f <= 671; ++f) ASSERT_EQ(drawnOpacity[f], 250) << "frame " << f;
  for (int f = 672; f <= 920; ++f) ASSERT_EQ(drawnOpacity[f], 249 - (f - 672)) << "frame " << f;
  EXPECT_EQ(drawnOpacity[921], 0);
  for (int f = 922; f <= 1170; ++f) ASSERT_EQ(drawnOpacity[f], f - 921) << "frame " << f;
  // The next item stays for the same 671 frames: the whole change takes 1170 frames.
  for (int f = 1171; f <= 1841; ++f) ASSERT_EQ(drawnOpacity[f], 250) << "frame " << f;
  EXPECT_EQ(drawnOpacity[1842], 249);
  for (int f = 922; f <= 1845; ++f) ASSERT_EQ(drawnItem[f], drawnItem[922]) << "frame " << f;
}

TEST_F(TickerRun, TheItemNeverChangesWhileItCanBeSeen) {
  for (size_t f = 2; f < drawnItem.size(); ++f)
    if (drawnItem[f] != drawnItem[f - 1]) {
      EXPECT_EQ(drawnOpacity[f - 1], 0) << "frame " << f;
      EXPECT_EQ(drawnOpacity[f], 1) << "frame " << f;
    }
  for (size_t f = 1; f < drawnOpacity.size(); ++f) ASSERT_LE(drawnOpacity[f], 250);
}

} // namespace
} // namespace zel
