// The compositor against plain reference loops written here, pixel by pixel: shows with and
// without a tint, at every opacity that matters, over see-through pixels, cut by each edge of the
// screen, and turned by every angle the tile spin gives the tiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/headless_host.h"
#include "platform/runtime.h"

namespace zel {
namespace {

constexpr size_t ScreenPixels = static_cast<size_t>(ScreenWidth) * ScreenHeight;

// Each channel is sprite * opacity + screen * (255 - opacity), divided by 255 and rounded.
Colour referenceBlend(Colour sprite, Colour under, int opacity) {
  Colour mixed = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>((sprite >> shift) & 255), b = static_cast<int>((under >> shift) & 255);
    mixed |= static_cast<Colour>((a * opacity + b * (255 - opacity) + 127) / 255) << shift;
  }
  return mixed;
}

struct Way {
  int opacity;
  bool tinted;
  Colour tint;
};

void referencePlot(std::vector<Colour>& screen, int x, int y, Colour pixel, const Way& way) {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight || pixel == 0) return;
  Colour& under = screen[static_cast<size_t>(y) * ScreenWidth + x];
  const Colour colour = way.tinted ? way.tint : pixel;
  under = way.opacity >= 255 ? colour : referenceBlend(colour, under, way.opacity);
}

// The turned show as it is mapped straight onto the screen: every screen pixel of the turned
// bounds taken back to the sprite's pixel under its centre, stepping along each row in 16.16
// fixed point from the row's first point that can fall inside the sprite.
void referenceTurnedShow(std::vector<Colour>& screen, const Sprite& s, int left, int top, const Way& way) {
  const double radians = s.angle * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians), sn = std::sin(radians);
  const double cx = left + s.width / 2.0, cy = top + s.height / 2.0;
  const double halfW = (std::fabs(c) * s.width + std::fabs(sn) * s.height) / 2.0;
  const double halfH = (std::fabs(sn) * s.width + std::fabs(c) * s.height) / 2.0;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - halfW)));
  const int x1 = std::min(ScreenWidth - 1, static_cast<int>(std::ceil(cx + halfW)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - halfH)));
  const int y1 = std::min(ScreenHeight - 1, static_cast<int>(std::ceil(cy + halfH)));
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - cy, dx0 = x0 + 0.5 - cx;
    const double u0 = dx0 * c + dy * sn + s.width / 2.0, v0 = -dx0 * sn + dy * c + s.height / 2.0;
    double lo = 0.0, hi = x1 - x0;
    for (auto [p0, dp, limit] : {std::tuple{u0, c, s.width}, std::tuple{v0, -sn, s.height}}) {
      if (std::fabs(dp) < 1e-12) {
        if (p0 < 0.0 || p0 >= limit) hi = -1.0;
        continue;
      }
      const double a = -p0 / dp, b = (limit - p0) / dp;
      lo = std::max(lo, std::min(a, b) - 1.0);
      hi = std::min(hi, std::max(a, b) + 1.0);
    }
    if (lo > hi) continue;
    const int first = x0 + static_cast<int>(std::ceil(lo)), last = x0 + static_cast<int>(std::floor(hi));
    const int64_t u = std::llround((u0 + c * (first - x0)) * 65536.0);
    const int64_t v = std::llround((v0 - sn * (first - x0)) * 65536.0);
    const int64_t du = std::llround(c * 65536.0), dv = std::llround(-sn * 65536.0);
    for (int x = first; x <= last; ++x) {
      const int64_t ux = u + du * (x - first), vx = v + dv * (x - first);
      if (ux < 0 || vx < 0 || ux >= (int64_t{s.width} << 16) || vx >= (int64_t{s.height} << 16)) continue;
      referencePlot(screen, x, y, s.pixels[static_cast<size_t>(vx >> 16) * s.width + (ux >> 16)] & 0x00FFFFFFu, way);
    }
  }
}

void referenceShow(std::vector<Colour>& screen, const Sprite& s, int left, int top, Way way) {
  if (way.opacity <= 0) return;
  way.opacity = std::min(way.opacity, 255);
  if (s.angle != 0.0) return referenceTurnedShow(screen, s, left, top, way);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      referencePlot(screen, left + x, top + y, s.pixels[static_cast<size_t>(y) * s.width + x] & 0x00FFFFFFu, way);
}

struct ComposedScreens : ::testing::Test {
  HeadlessHost host{5};
  Runtime rt{host};
  std::vector<Colour> expected;

  template <typename Fn>
  void makeSprite(SpriteId id, int w, int h, Fn colourAt) {
    rt.createSprite(id, w, h);
    rt.startSpriteDrawing(id);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) rt.plotPixelColour(x, y, colourAt(x, y));
    rt.finishSpriteDrawing();
  }

  // A screen of varied colours to show over, held by the reference as well.
  void SetUp() override {
    makeSprite(Backdrop, ScreenWidth, ScreenHeight, [](int x, int y) {
      return packColour((x * 7 + y) & 255, (x + y * 3) & 255, (x * y) & 255) | 1u;
    });
    rt.showSprite(Backdrop, 0, 0, 255);
    expected.assign(rt.screenPixels(), rt.screenPixels() + ScreenPixels);
  }

  void show(SpriteId id, int left, int top, const Way& way) {
    referenceShow(expected, *rt.sprite(id), left, top, way);
    if (way.tinted)
      rt.showSpriteTinted(id, left, top, way.opacity, way.tint);
    else
      rt.showSprite(id, left, top, way.opacity);
  }

  // The first few pixels that differ within the rectangle (the whole screen unless given); the
  // reference then takes the screen as it is, so that one wrong case does not spill into the next.
  ::testing::AssertionResult screenMatches(int left = 0, int top = 0, int width = ScreenWidth,
                                           int height = ScreenHeight) {
    const uint32_t* screen = rt.screenPixels();
    int wrong = 0;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (int y = std::max(0, top); y < std::min(ScreenHeight, top + height); ++y)
      for (int x = std::max(0, left); x < std::min(ScreenWidth, left + width); ++x) {
        const size_t i = static_cast<size_t>(y) * ScreenWidth + x;
        if (screen[i] != expected[i] && ++wrong <= 4)
          result << "(" << x << ", " << y << ") is " << std::hex << screen[i] << " instead of " << expected[i]
                 << std::dec << "; ";
      }
    if (wrong == 0) return ::testing::AssertionSuccess();
    expected.assign(screen, screen + ScreenPixels);
    return result << wrong << " pixels differ";
  }

  static constexpr SpriteId Backdrop = 1, Holed = 2, Tile = 3, Odd = 4;
};

// Every channel value somewhere, and black (see-through) on a diagonal lattice.
Colour holedColour(int x, int y) {
  if ((x * 7 + y * 13) % 11 == 0) return 0;
  return packColour(x & 255, y & 255, (255 - x) & 255);
}

TEST_F(ComposedScreens, ShowsEqualThePlainLoopAtEveryOpacityTintAndEdge) {
  makeSprite(Holed, 256, 37, holedColour);
  const Way ways[] = {{0, false, 0}, {1, false, 0}, {128, false, 0}, {254, false, 0}, {255, false, 0},
                      {300, false, 0}, {0, true, packColour(255, 255, 255)}, {1, true, packColour(255, 255, 255)},
                      {128, true, packColour(9, 200, 77)}, {254, true, packColour(255, 0, 0)},
                      {255, true, packColour(255, 255, 255)}};
  const struct {
    int left, top;
  } places[] = {{100, 100},
                {-40, 200},
                {ScreenWidth - 90, 300},
                {300, -20},
                {400, ScreenHeight - 13},
                {-100, -30},
                {ScreenWidth - 7, ScreenHeight - 5},
                {-256, 50},
                {ScreenWidth, 50},
                {50, ScreenHeight}};
  for (const Way& way : ways)
    for (auto [left, top] : places) {
      show(Holed, left, top, way);
      ASSERT_TRUE(screenMatches()) << "opacity " << way.opacity << (way.tinted ? " tinted" : "") << " at (" << left
                                   << ", " << top << ")";
    }
}

TEST_F(ComposedScreens, ClearingFillsTheWholeScreenWithTheColourAlone) {
  rt.clearFrame(packColour(7, 0, 28) | 0xFF000000u);
  std::fill(expected.begin(), expected.end(), packColour(7, 0, 28));
  EXPECT_TRUE(screenMatches());
}

// The tile spin: walls and targets are set to the countdown, crates turn on by it, 90 down to 1,
// then all come to rest; a cut at the left edge changes where turned rows start, so the board's
// first column and the other edges are cases of their own.
TEST_F(ComposedScreens, TurnedShowsEqualThePlainMappingForEveryAngleOfTheSpin) {
  makeSprite(Tile, 50, 50, [](int x, int y) {
    return (x * 7 + y * 13) % 11 == 0 ? 0u : packColour(1 + 5 * x, 1 + 5 * y, (x * y) & 255);
  });
  makeSprite(Odd, 37, 23, [](int x, int y) { return (x + y) % 9 == 4 ? 0u : packColour(6 * x + 3, 11 * y + 1, 200); });
  const struct {
    int left, top;
  } places[] = {{0, 0}, {0, 102}, {-20, 300}, {-3, 200}, {153, 204}, {ScreenWidth - 30, 260}, {500, -20},
                {600, ScreenHeight - 25}};
  const Way ways[] = {{255, false, 0}, {119, false, 0}, {1, true, packColour(255, 255, 255)}};
  for (int countdown = 90; countdown >= 1; --countdown) {
    rt.setSpriteAngle(Tile, countdown, 0);
    rt.setSpriteAngle(Odd, countdown, 1);
    for (SpriteId id : {Tile, Odd})
      for (const Way& way : ways)
        for (auto [left, top] : places) {
          show(id, left, top, way);
          // A turn reaches at most 40 pixels beyond these sprites' rectangles.
          ASSERT_TRUE(screenMatches(left - 60, top - 60, 170, 170)) << "sprite " << id << " at angle " << rt.sprite(id)->angle << ", opacity "
                                       << way.opacity << " at (" << left << ", " << top << ")";
        }
  }
  EXPECT_DOUBLE_EQ(rt.sprite(Odd)->angle, 4095.0);
  rt.setSpriteAngle(Tile, 0, 0);
  rt.setSpriteAngle(Odd, 0, 0);
  show(Tile, 10, 10, {255, false, 0});
  EXPECT_TRUE(screenMatches()) << "nothing drawn anywhere else";
}

TEST_F(ComposedScreens, TurnedCopiesGoWhenTheSpinEndsAndNeverOutliveTheirPixels) {
  makeSprite(Tile, 50, 50, [](int x, int y) { return packColour(1 + 5 * x, 1 + 5 * y, 9); });
  const TurnedSprites& turns = rt.screen().turns();
  rt.setSpriteAngle(Tile, 30, 0);
  for (int column = 1; column <= 10; ++column) show(Tile, column * 51, 51, {255, false, 0});
  EXPECT_EQ(turns.copies(), 1u) << "shows at other places reuse one copy";
  show(Tile, 0, 0, {255, false, 0});
  EXPECT_EQ(turns.copies(), 2u) << "the cut at the left edge needs its own";
  ASSERT_TRUE(screenMatches());

  // Redrawn pixels and a new sprite under the same number are shown, not the old turn.
  rt.startSpriteDrawing(Tile);
  for (int x = 0; x < 50; ++x) rt.plotPixelColour(x, 25, packColour(250, 0, 250));
  rt.finishSpriteDrawing();
  show(Tile, 200, 200, {255, false, 0});
  ASSERT_TRUE(screenMatches());
  makeSprite(Tile, 20, 60, [](int x, int y) { return packColour(3 * x + 1, 4 * y + 1, 100); });
  rt.setSpriteAngle(Tile, 30, 0);
  show(Tile, 300, 200, {255, false, 0});
  ASSERT_TRUE(screenMatches());

  rt.setSpriteAngle(Tile, 0, 0);
  EXPECT_EQ(turns.copies(), 0u);
  EXPECT_EQ(turns.pixels(), 0u);
  EXPECT_TRUE(turns.empty());
}

TEST_F(ComposedScreens, TurnedCopiesStayWithinTheirBudget) {
  // Many turned sprites at once: the least recently shown copies make way.
  for (SpriteId id = 10; id < 10 + static_cast<SpriteId>(TurnedSprites::MaxCopies) + 8; ++id) {
    makeSprite(id, 40, 40, [id](int x, int y) { return packColour(x + 1, y + 1, id); });
    rt.setSpriteAngle(id, 10 + id, 0);
    show(id, 40 * (id % 20), 40 * (id / 20), {200, false, 0});
    ASSERT_LE(rt.screen().turns().copies(), TurnedSprites::MaxCopies);
  }
  ASSERT_TRUE(screenMatches());
  // A turn larger than the whole budget is drawn all the same, and not kept.
  makeSprite(Odd, 1000, 640, holedColour);
  rt.setSpriteAngle(Odd, 33, 0);
  const size_t before = rt.screen().turns().pixels();
  show(Odd, 30, 15, {255, false, 0});
  EXPECT_TRUE(screenMatches());
  EXPECT_LE(rt.screen().turns().pixels(), before);
  EXPECT_LE(rt.screen().turns().pixels(), TurnedSprites::BudgetPixels);
}

} // namespace
} // namespace zel
