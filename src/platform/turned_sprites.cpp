/*
 * Turns sprites into cached copies. copyFor gets the sprite's Turn from turnOf, which rebuilds it
 * when the angle or size has changed. It then works out the turned bounds where the sprite is
 * shown, and returns a kept Copy with the same placement or renders a new one with turnInto. All
 * copies share one pixel budget and one count limit. makeRoom evicts copies by the lastShown stamp
 * taken from clock_, and pixels_ must change with every copy added or dropped.
 */
#include "platform/turned_sprites.h"

#include <algorithm>
#include <cmath>

#include "platform/compositor.h"

namespace zel {

namespace {

constexpr uint32_t ColourBits = 0x00FFFFFFu;

// Turns `s` into `copy` over the columns left..right and rows top..bottom of a show at (0, 0):
// each row maps its first point back into the sprite, then steps through it in 16.16 fixed point,
// visiting only the stretch of the row whose points can fall inside the sprite. Row starts,
// stretches and rounding are those of the show on the screen, so the pixels are too.
void turnInto(const Sprite& s, double c, double sn, int left, int right, int top, int bottom, TurnedCopy& copy) {
  copy.left = left;
  copy.top = top;
  copy.width = right - left + 1;
  copy.height = bottom - top + 1;
  // Zero is exact black, so pixels that no row reaches stay see-through.
  copy.pixels.assign(static_cast<size_t>(copy.width) * copy.height, 0u);
  const double cx = s.width / 2.0, cy = s.height / 2.0;
  const double sx0 = s.width / 2.0, sy0 = s.height / 2.0;
  // Offset from the sprite's centre to the centre of the copy's first column; (u0, v0) is that
  // point turned into sprite coordinates, and each step right adds (c, -sn).
  const double dx0 = left + 0.5 - cx;
  const int64_t du = std::llround(c * 65536.0), dv = std::llround(-sn * 65536.0);
  const int64_t uLimit = static_cast<int64_t>(s.width) << 16, vLimit = static_cast<int64_t>(s.height) << 16;
  for (int y = top; y <= bottom; ++y) {
    const double dy = y + 0.5 - cy;
    const double u0 = dx0 * c + dy * sn + sx0, v0 = -dx0 * sn + dy * c + sy0;
    double lo = 0.0, hi = right - left;
    // Narrows [lo, hi] to the column offsets whose point lies in [0, limit) on one axis, widened
    // by a column on each side for fixed-point rounding; a near-zero step keeps or empties the
    // whole row.
    const auto keepInside = [&](double p0, double dp, double limit) {
      if (std::fabs(dp) < 1e-12) {
        if (p0 < 0.0 || p0 >= limit) hi = -1.0;
        return;
      }
      double a = -p0 / dp, b = (limit - p0) / dp;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a - 1.0);
      hi = std::min(hi, b + 1.0);
    };
    keepInside(u0, c, s.width);
    keepInside(v0, -sn, s.height);
    if (lo > hi) continue;
    // Example at angle 0 with a 4-wide sprite and left = 0: u0 = 0.5, a = -0.5 and b = 3.5, so
    // columns 0 to 4 are visited and the per-pixel check drops column 4.
    const int first = static_cast<int>(std::ceil(lo)), last = static_cast<int>(std::floor(hi));
    int64_t u = std::llround((u0 + c * first) * 65536.0);
    int64_t v = std::llround((v0 - sn * first) * 65536.0);
    Colour* out = &copy.pixels[static_cast<size_t>(y - top) * copy.width];
    for (int x = first; x <= last; ++x, u += du, v += dv) {
      if (u < 0 || v < 0 || u >= uLimit || v >= vLimit) continue;
      out[x] = s.pixels[static_cast<size_t>(v >> 16) * s.width + static_cast<size_t>(u >> 16)] & ColourBits;
    }
  }
}

size_t area(const TurnedCopy& copy) { return copy.pixels.size(); }

} // namespace

TurnedSprites::Turn& TurnedSprites::turnOf(SpriteId id, const Sprite& s) {
  auto it = std::find_if(turns_.begin(), turns_.end(), [&](const Turn& t) { return t.id == id; });
  // Compared exactly; a change of pixels alone is not seen here, which is what forget is for.
  if (it != turns_.end() && it->angle == s.angle && it->width == s.width && it->height == s.height) return *it;
  if (it == turns_.end()) it = turns_.insert(turns_.end(), Turn{id, 0, 0, 0, 0, 0, 0, 0, {}});
  for (const Copy& copy : it->copies) pixels_ -= area(copy.picture);
  it->copies.clear();
  const double radians = s.angle * 3.14159265358979323846 / 180.0;
  it->width = s.width;
  it->height = s.height;
  it->angle = s.angle;
  it->cosine = std::cos(radians);
  it->sine = std::sin(radians);
  // E.g. a 10x4 sprite at 90 degrees gives a halfWidth of about 2 and a halfHeight of about 5.
  it->halfWidth = (std::fabs(it->cosine) * s.width + std::fabs(it->sine) * s.height) / 2.0;
  it->halfHeight = (std::fabs(it->sine) * s.width + std::fabs(it->cosine) * s.height) / 2.0;
  return *it;
}

const TurnedCopy* TurnedSprites::copyFor(SpriteId id, const Sprite& s, int left, int top, TurnedCopy& spare) {
  Turn& turn = turnOf(id, s);
  // The turned bounds about the centre of the sprite's rectangle, reckoned where it is shown:
  // their rounding may differ by a pixel from one place to another.
  const double cx = left + s.width / 2.0, cy = top + s.height / 2.0;
  const int x0 = static_cast<int>(std::floor(cx - turn.halfWidth));
  const int x1 = static_cast<int>(std::ceil(cx + turn.halfWidth));
  const int y0 = static_cast<int>(std::floor(cy - turn.halfHeight));
  const int y1 = static_cast<int>(std::ceil(cy + turn.halfHeight));
  if (x1 < 0 || y1 < 0 || x0 >= ScreenWidth || y0 >= ScreenHeight) return nullptr;
  // Only the left edge is clamped; a show at another place with the same relative bounds finds the
  // same copy.
  const Placement at{std::max(0, x0) - left, x1 - left, y0 - top, y1 - top};
  ++clock_;
  for (Copy& copy : turn.copies)
    if (copy.placement == at) {
      copy.lastShown = clock_;
      return &copy.picture;
    }
  // E.g. 1025 by 1025 is 1,050,625 pixels, above the 1,048,576 budget, so it is rendered into
  // spare on every show.
  const size_t size = static_cast<size_t>(at.right - at.left + 1) * static_cast<size_t>(at.bottom - at.top + 1);
  if (size > BudgetPixels) {
    turnInto(s, turn.cosine, turn.sine, at.left, at.right, at.top, at.bottom, spare);
    return &spare;
  }
  // makeRoom erases copies but never turns, so `turn` stays valid.
  makeRoom(size);
  Copy& copy = turn.copies.emplace_back(Copy{at, {}, clock_});
  turnInto(s, turn.cosine, turn.sine, at.left, at.right, at.top, at.bottom, copy.picture);
  pixels_ += area(copy.picture);
  return &copy.picture;
}

void TurnedSprites::makeRoom(size_t size) {
  // Each pass scans every copy for the smallest lastShown; the count test leaves at most MaxCopies
  // kept once this copy is added.
  while (pixels_ + size > BudgetPixels || copies() >= MaxCopies) {
    Turn* oldestTurn = nullptr;
    std::vector<Copy>::iterator oldest;
    for (Turn& turn : turns_)
      for (auto it = turn.copies.begin(); it != turn.copies.end(); ++it)
        if (!oldestTurn || it->lastShown < oldest->lastShown) {
          oldestTurn = &turn;
          oldest = it;
        }
    if (!oldestTurn) return;
    pixels_ -= area(oldest->picture);
    oldestTurn->copies.erase(oldest);
  }
}

void TurnedSprites::forget(SpriteId id) {
  auto it = std::find_if(turns_.begin(), turns_.end(), [&](const Turn& t) { return t.id == id; });
  if (it == turns_.end()) return;
  for (const Copy& copy : it->copies) pixels_ -= area(copy.picture);
  turns_.erase(it);
}

void TurnedSprites::clear() {
  turns_.clear();
  pixels_ = 0;
}

size_t TurnedSprites::copies() const {
  size_t count = 0;
  for (const Turn& turn : turns_) count += turn.copies.size();
  return count;
}

} // namespace zel
