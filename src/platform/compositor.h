#pragma once
// The screen each frame is composed on, and its compositor: clear, show with opacity, tinted show
// and turned show. Turned shows are drawn from copies of the sprite turned once per angle.

#include <cstdint>
#include <vector>

#include "platform/sprite.h"
#include "platform/turned_sprites.h"

namespace zel {

constexpr int ScreenWidth = 1060;
constexpr int ScreenHeight = 670;

class Screen {
public:
  Screen();

  void clear(Colour colour);
  // Opacity 1 to 255. A sprite with an angle is turned about the centre of its rectangle.
  void show(SpriteId id, const Sprite& sprite, int left, int top, uint32_t opacity);
  // The sprite's silhouette in one colour.
  void showTinted(SpriteId id, const Sprite& sprite, int left, int top, uint32_t opacity, Colour tint);
  // To be called whenever a sprite's pixels or angle change, so that no turned copy outlives them.
  void forgetTurns(SpriteId id) { turns_.forget(id); }
  void forgetAllTurns() { turns_.clear(); }
  const TurnedSprites& turns() const { return turns_; }

  // Packed colours (red in the low byte), row by row.
  const uint32_t* pixels() const { return pixels_.data(); }
  Colour pixel(int x, int y) const;

private:
  void showAny(SpriteId id, const Sprite& sprite, int left, int top, uint32_t opacity, bool tinted, Colour tint);
  void blit(const Colour* picture, int width, int height, int left, int top, uint32_t opacity, bool tinted,
            Colour tint);

  std::vector<uint32_t> pixels_;
  TurnedSprites turns_;
};

} // namespace zel
