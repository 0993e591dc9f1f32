#include "game/game.h"

#include "art/sprites.h"

namespace zel {

namespace {

constexpr Colour White = packColour(255, 255, 255);

// Segment i (from 1) of a gauge; ten of them fill the glass of the tube exactly.
void drawGauge(Runtime& rt, SpriteId segment, int32_t cells, int top) {
  for (int32_t i = 1; i <= cells; ++i) rt.showSprite(segment, 121 + 8 * i, top, 255);
}

// The ball fades by one step per drawn frame; once it is gone the row is released, so a
// command has to light it again.
void drawKeyMarker(Game& game) {
  GameState& s = game.s;
  if (s.markerRow == 0) return;
  if (s.markerIntensity > 0) {
    game.rt.showSprite(sprite::KeyMarker, 858, 55 * s.markerRow - 29, s.markerIntensity);
    --s.markerIntensity;
  } else {
    s.markerRow = 0;
  }
}

} // namespace

void drawCheckIcon(Game& game) { game.rt.showSprite(sprite::CheckIcon, 785, 11, 255); }

void drawDigitText(Game& game, const std::string& text, int32_t left, int32_t top) {
  // Character i (from 1) sits at left + 12 * i, so the first digit starts 12 pixels right of
  // `left`; anything that is not a digit leaves its place empty.
  for (size_t i = text.size(); i >= 1; --i) {
    const char c = text[i - 1];
    if (c < '0' || c > '9') continue;
    game.rt.showSpriteTinted(sprite::FirstDigit + (c - '0'), left + 12 * static_cast<int32_t>(i), top, 255, White);
  }
}

void drawStatusOverlays(Game& game) {
  GameState& s = game.s;
  Runtime& rt = game.rt;
  rt.showSprite(sprite::SidePanel, 834, 1, 245);
  rt.showSprite(sprite::StatusBar, 20, 576, 255);
  drawTickerItem(game);
  rt.showSpriteTinted(s.levelTitleSprite, 347, 620, 255, White);
  drawDigitText(game, s.positionText, 388, 598);
  drawGauge(rt, sprite::LevelsSegment, s.levelGauge, 580);
  drawGauge(rt, sprite::DifficultySegment, s.difficultyGauge, 609);
  drawGauge(rt, sprite::BonusSegment, s.bonusGauge, 638);
  drawDigitText(game, s.scoreText, 666, 609);
  drawKeyMarker(game);
  if (s.musicOn == 0) rt.showSprite(sprite::CrossIcon, 1026, 310, 255);
  if (s.soundOn == 0) rt.showSprite(sprite::CrossIcon, 1026, 365, 255);
  drawComet(game);
  if (s.confirmOpen == 1) rt.showSprite(sprite::ConfirmBox, 271, 259, 255);
}

} // namespace zel
