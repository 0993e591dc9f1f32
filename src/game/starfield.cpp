#include <algorithm>

#include "game/game.h"

#include "art/sprites.h"

namespace zel {

namespace {

constexpr SpriteId FastDot = sprite::FastStarDot, MidDot = sprite::MidStarDot, SlowDot = sprite::SlowStarDot;
constexpr int LayerSlots = 151; // index 0 is never used, so a layer holds at most 150 stars

constexpr int CometLeftEnd = 844, CometRightEnd = 1050;
constexpr int CometUpperRow = 510, CometLowerRow = 548;
constexpr int32_t CometHiddenUntil = 1177, CometShownUntil = 3177;
constexpr int32_t CometRampFrames = 177, CometFullIntensity = 219;

// Stars used are 1 to the layer's count; a count beyond the slots would read past the layer.
int usedStars(const std::vector<Star>& layer, int count) {
  return std::clamp(count, 0, std::max(0, static_cast<int>(layer.size()) - 1));
}

void fillLayer(Runtime& rt, std::vector<Star>& layer, int count) {
  layer.assign(LayerSlots, Star{});
  for (int i = 1; i <= usedStars(layer, count); ++i) {
    layer[i].x = rt.randomBetween(845, 1);
    layer[i].y = rt.randomBetween(565, 1);
    layer[i].brightness = rt.randomBetween(255, 185);
  }
}

void drawLayer(Runtime& rt, const std::vector<Star>& layer, int count, SpriteId dot) {
  for (int i = 1; i <= usedStars(layer, count); ++i) rt.showSprite(dot, layer[i].x, layer[i].y, layer[i].brightness);
}

// A star that has left the screen comes back under the left edge of the side panel; it is
// drawn once at its negative x before that, so a star of the fast layer may be wholly off screen.
void moveLayer(Runtime& rt, std::vector<Star>& layer, int count, int speed) {
  for (int i = 1; i <= usedStars(layer, count); ++i) {
    Star& star = layer[i];
    if (star.x < 0) {
      star.x = rt.randomBetween(875, 845);
      star.y = rt.randomBetween(566, 1);
      star.brightness = rt.randomBetween(255, 185);
    } else {
      star.x -= speed;
    }
  }
}

// The nearest whole number to 219 * n / 177; no n falls on a half.
uint8_t rampIntensity(int32_t n) {
  return static_cast<uint8_t>((2 * CometFullIntensity * n + CometRampFrames) / (2 * CometRampFrames));
}

} // namespace

void createStarField(Game& game) {
  GameState& s = game.s;
  s.starCountFast = 14;
  s.starCountMid = 30;
  s.starCountSlow = 115;
  fillLayer(game.rt, game.stars.fast, s.starCountFast);
  fillLayer(game.rt, game.stars.mid, s.starCountMid);
  fillLayer(game.rt, game.stars.slow, s.starCountSlow);
}

void drawStarField(Game& game) {
  const GameState& s = game.s;
  drawLayer(game.rt, game.stars.fast, s.starCountFast, FastDot);
  drawLayer(game.rt, game.stars.mid, s.starCountMid, MidDot);
  drawLayer(game.rt, game.stars.slow, s.starCountSlow, SlowDot);
}

void moveStarField(Game& game) {
  const GameState& s = game.s;
  moveLayer(game.rt, game.stars.fast, s.starCountFast, s.starSpeedFast);
  moveLayer(game.rt, game.stars.mid, s.starCountMid, s.starSpeedMid);
  moveLayer(game.rt, game.stars.slow, s.starCountSlow, s.starSpeedSlow);
}

void drawComet(Game& game) {
  const GameState& s = game.s;
  if (s.cometVisible != 1) return;
  Runtime& rt = game.rt;
  const Colour colour = packColour(s.cometRed, s.cometGreen, s.cometBlue);
  rt.showSpriteTinted(SlowDot, s.cometX, s.cometY, s.cometIntensity, colour);
  // The tail always trails behind the head.
  const int behind = s.cometDirection == 0 ? -1 : 1;
  for (int k = 1; k <= 7; ++k)
    rt.showSpriteTinted(SlowDot, s.cometX + behind * k, s.cometY, s.cometTrailIntensity[k - 1], colour);
}

void advanceComet(Game& game) {
  GameState& s = game.s;
  Runtime& rt = game.rt;
  // Turn at either end; every pass that starts from the left end gets a new colour.
  if (s.cometVisible == 1) {
    if (s.cometX == CometLeftEnd) {
      s.cometDirection = 0;
      s.cometRed = static_cast<uint8_t>(rt.randomBetween(255, 0));
      s.cometGreen = static_cast<uint8_t>(rt.randomBetween(255, 0));
      s.cometBlue = static_cast<uint8_t>(rt.randomBetween(255, 0));
    }
    if (s.cometX == CometRightEnd) s.cometDirection = 1;
  }
  // The row is picked once while hidden and kept for the whole next showing.
  if (s.cometVisible == 0 && s.cometRowChosen == 0) {
    s.cometY = rt.randomBetween(2, 1) == 1 ? CometUpperRow : CometLowerRow;
    s.cometRowChosen = 1;
  }
  if (s.cometVisible == 1) {
    s.cometRowChosen = 0;
    s.cometX += s.cometDirection == 0 ? 1 : -1;
    for (int k = 1; k <= 7; ++k) s.cometTrailIntensity[k - 1] = std::max(0, s.cometIntensity - 20 * k);
  }
  if (s.cometCycle <= CometHiddenUntil)
    s.cometVisible = 0;
  else if (s.cometCycle <= CometShownUntil)
    s.cometVisible = 1;
  else
    s.cometCycle = 0; // the frame loop raises it to 1 at the end of this frame
  if (s.cometCycle > CometHiddenUntil && s.cometCycle <= CometHiddenUntil + CometRampFrames)
    s.cometIntensity = rampIntensity(s.cometCycle - CometHiddenUntil);
  else if (s.cometCycle > CometShownUntil - CometRampFrames && s.cometCycle <= CometShownUntil)
    s.cometIntensity = rampIntensity(CometShownUntil - s.cometCycle);
}

} // namespace zel
