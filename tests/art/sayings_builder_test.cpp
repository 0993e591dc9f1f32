#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/builders.h"
#include "art/sprites.h"
#include "board_game.h"

namespace zel {
namespace {

constexpr Colour White = packColour(255, 255, 255);

TEST(SayingBuilder, DrawsItsSpritesInAscendingOrderOncePerPixelRowByRow) {
  testing::HeadlessGame g(3);
  const std::vector<SpriteId> before = g.rt.spriteIds();
  std::vector<PlotRecord> plots;
  g.rt.plotRecorder = &plots;
  art::buildSayingCaptions(g.rt);
  g.rt.plotRecorder = nullptr;

  std::vector<SpriteId> made;
  for (SpriteId id : g.rt.spriteIds())
    if (std::find(before.begin(), before.end(), id) == before.end()) made.push_back(id);
  std::vector<SpriteId> expected;
  for (SpriteId id = sprite::FirstSayingCaption; id <= sprite::CheckIcon; ++id) expected.push_back(id);
  ASSERT_EQ(made, expected) << "sprites 242 to 274 and nothing else";

  size_t at = 0;
  for (SpriteId id : expected) {
    const Sprite* s = g.rt.sprite(id);
    ASSERT_TRUE(s->drawingFinished) << id;
    size_t opaque = 0;
    for (Colour c : s->pixels) opaque += c != 0;
    int previous = -1;
    for (size_t i = 0; i < opaque; ++i, ++at) {
      ASSERT_LT(at, plots.size());
      const PlotRecord& p = plots[at];
      ASSERT_EQ(p.sprite, id) << "plot " << at << ": each sprite is drawn whole before the next";
      ASSERT_TRUE(p.x >= 0 && p.x < s->width && p.y >= 0 && p.y < s->height);
      const int place = p.y * s->width + p.x;
      EXPECT_GT(place, previous) << "sprite " << id << " plots out of row order at " << p.x << "," << p.y;
      previous = place;
      EXPECT_EQ(g.rt.spritePixel(id, p.x, p.y), p.colour);
      if (id <= sprite::LastSayingLettering) {
        EXPECT_EQ(p.colour, White);
      }
    }
  }
  EXPECT_EQ(at, plots.size()) << "no plot beyond one per opaque pixel";
}

TEST(SayingBuilder, BuildingTwiceGivesTheSameSprites) {
  testing::HeadlessGame g(1), other(77);
  art::buildSayingCaptions(g.rt);
  std::vector<std::vector<Colour>> first;
  for (SpriteId id = sprite::FirstSayingCaption; id <= sprite::CheckIcon; ++id) first.push_back(g.rt.sprite(id)->pixels);
  const std::vector<SpriteId> ids = g.rt.spriteIds();
  art::buildSayingCaptions(g.rt);
  art::buildSayingCaptions(other.rt);
  EXPECT_EQ(g.rt.spriteIds(), ids);
  for (SpriteId id = sprite::FirstSayingCaption; id <= sprite::CheckIcon; ++id) {
    EXPECT_EQ(g.rt.sprite(id)->pixels, first[static_cast<size_t>(id - sprite::FirstSayingCaption)]) << id;
    EXPECT_EQ(other.rt.sprite(id)->pixels, first[static_cast<size_t>(id - sprite::FirstSayingCaption)]) << id;
  }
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

TEST(SayingBuilder, ASolvedLevelShowsTheCheckIconAtItsPlace) {
  const std::vector<uint32_t> with = solvedFrame(true), without = solvedFrame(false);
  ASSERT_FALSE(with.empty());
  ASSERT_EQ(with.size(), without.size());
  testing::HeadlessGame icon(1);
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
