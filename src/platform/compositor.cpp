/*
 * Composes sprites onto a fixed-size screen buffer. Each show clips the sprite's rectangle to the
 * screen and hands each covered row to the row loops. The pixels come from the sprite itself, or,
 * for a sprite with a non-zero angle, from a turned copy out of the screen's cache, which has its
 * own size and offset.
 */
#include "platform/compositor.h"

#include <algorithm>

#include "platform/compose_rows.h"

namespace zel {

namespace {
// Keeps the three colour bytes; the top byte is cleared on every fill and tint colour.
constexpr uint32_t ColourBits = 0x00FFFFFFu;
} // namespace

Screen::Screen() : pixels_(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0u) {}

void Screen::clear(Colour colour) { fillRow(pixels_.data(), ScreenWidth * ScreenHeight, colour & ColourBits); }

Colour Screen::pixel(int x, int y) const {
  // Reads outside the screen give 0 rather than failing.
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return 0;
  return pixels_[static_cast<size_t>(y) * ScreenWidth + x];
}

void Screen::show(SpriteId id, const Sprite& sprite, int left, int top, uint32_t opacity) {
  showAny(id, sprite, left, top, opacity, false, 0);
}

void Screen::showTinted(SpriteId id, const Sprite& sprite, int left, int top, uint32_t opacity, Colour tint) {
  showAny(id, sprite, left, top, opacity, true, tint & ColourBits);
}

void Screen::showAny(SpriteId id, const Sprite& s, int left, int top, uint32_t opacity, bool tinted, Colour tint) {
  // Only an angle of exactly zero skips the turned-copy cache.
  if (s.angle == 0.0) {
    blit(s.pixels.data(), s.width, s.height, left, top, opacity, tinted, tint);
    return;
  }
  TurnedCopy spare;
  // When copyFor gives null nothing is drawn; the copy's left and top shift it from the sprite's
  // own position.
  if (const TurnedCopy* turned = turns_.copyFor(id, s, left, top, spare))
    blit(turned->pixels.data(), turned->width, turned->height, left + turned->left, top + turned->top, opacity,
         tinted, tint);
}

void Screen::blit(const Colour* picture, int width, int height, int left, int top, uint32_t opacity, bool tinted,
                  Colour tint) {
  // With left -10 and width 30, x0 is 0 and x1 is 20, so reading starts at sprite column 10.
  const int x0 = std::max(0, left), x1 = std::min(ScreenWidth, left + width);
  const int y0 = std::max(0, top), y1 = std::min(ScreenHeight, top + height);
  // A rectangle wholly off to one side returns here; one wholly above or below just runs no rows.
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = &pixels_[static_cast<size_t>(y) * ScreenWidth + x0];
    const Colour* from = &picture[static_cast<size_t>(y - top) * width + (x0 - left)];
    if (tinted)
      composeRowTinted(row, from, x1 - x0, opacity, tint);
    else
      composeRow(row, from, x1 - x0, opacity);
  }
}

} // namespace zel
