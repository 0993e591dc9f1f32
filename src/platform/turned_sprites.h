#pragma once
// Turned shows. A sprite is turned once per angle into a copy that is then shown like an unturned
// sprite, instead of mapping every screen pixel back through the turn on every show. The copy
// holds exactly the pixels that mapping picks (nearest pixel centre, stepping through the sprite in
// 16.16 fixed point along each row), so a turned show draws the same pixels either way.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sprite.h"

namespace zel {

// A turned sprite as a picture of its own, placed relative to the show's left and top; black is
// see-through.
struct TurnedCopy {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<Colour> pixels; // row by row
};

class TurnedSprites {
public:
  // Copies kept at once, in pixels and in number; the least recently shown go first. A turn too
  // large for the whole budget is made afresh for each show.
  static constexpr size_t BudgetPixels = size_t{1} << 20;
  static constexpr size_t MaxCopies = 32;

  // `sprite` turned by its angle as shown at (left, top); null when nothing of it lands on the
  // screen. A turn too large to keep is made into `spare`. Valid until the next call.
  const TurnedCopy* copyFor(SpriteId id, const Sprite& sprite, int left, int top, TurnedCopy& spare);
  // The sprite's pixels or angle changed: its copies are dropped.
  void forget(SpriteId id);
  void clear();
  bool empty() const { return turns_.empty(); }
  size_t copies() const;
  size_t pixels() const { return pixels_; }

private:
  // Where the copy sits relative to the show: the first column is where the turned show starts
  // its rows, so a show cut by the screen's left edge starts them there.
  struct Placement {
    int left, right, top, bottom;
    bool operator==(const Placement&) const = default;
  };
  struct Copy {
    Placement placement;
    TurnedCopy picture;
    uint64_t lastShown;
  };
  // One sprite at one angle, with the copies its shows have needed.
  struct Turn {
    SpriteId id;
    int width, height;
    double angle, cosine, sine, halfWidth, halfHeight;
    std::vector<Copy> copies;
  };

  Turn& turnOf(SpriteId id, const Sprite& sprite);
  void makeRoom(size_t pixels);

  std::vector<Turn> turns_;
  size_t pixels_ = 0;
  uint64_t clock_ = 0;
};

} // namespace zel
