/*
 * Checks that building the saying captions puts the check icon on the frame shown after a level is
 * solved. solvedFrame plays the same one-row board twice, with and without the captions built, and
 * keeps the frame presented while the level stands complete. The test then builds the icon in a
 * separate runtime and compares the icon's square on screen with it. Opaque icon pixels must
 * appear as they are, and transparent ones must show the frame built without the icon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/builders.h"
#include "art/sprites.h"
#include "board_game.h"

namespace zel {
namespace {

constexpr Colour White = packColour(255, 255, 255);

// The frame presented after a solve, with and without the check icon built.
std::vector<uint32_t> solvedFrame(bool withIcon) {
  testing::BoardGame g({"#@$.    #"});
  buildStarDots(g.rt);
  createStarField(g.game);
  if (withIcon) art::buildSayingCaptions(g.rt);
  std::vector<uint32_t> shown;
  g.host.onPresent = [&](uint64_t, const uint32_t* pixels) {
    // Each frame presented while levelComplete holds overwrites `shown`, so the result is the last
    // solved frame. If the level is never solved it stays empty, which the test's ASSERT_FALSE
    // catches.
    if (g.s().levelComplete) shown.assign(pixels, pixels + ScreenWidth * ScreenHeight);
  };
  const uint64_t start = g.presented() + 1;
  g.host.holdKeys(start, start + 40, {key::Right});
  g.frames(20);
  return shown;
}

TEST(SayingBuilder, ASolvedLevelShowsTheCheckIconAtItsPlace) {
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

} // namespace
} // namespace zel
