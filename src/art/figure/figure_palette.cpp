#include "art/figure/figure_palette.h"

#include <algorithm>

namespace zel::art::figure {

char classifyFigureColour(Rgb c) {
  const int hi = std::max({c.r, c.g, c.b});
  const int lo = std::min({c.r, c.g, c.b});
  if (hi < 48) return '#';

  const int sum = hi + lo;   // lightness is sum / 510
  const int spread = hi - lo;
  // Saturation is spread / den; below 0.15 counts as neutral.
  const int den = sum <= 255 ? sum : 510 - sum;
  const bool neutral = spread < 20 || spread * 100 < 15 * den;
  if (neutral) {
    if (sum >= 459) return 'W';
    if (sum >= 332) return 'w';
    if (sum >= 204) return 'g';
    return 'd';
  }

  // Hue times spread, so that every bound compares whole numbers.
  int hue;
  if (hi == c.r) {
    hue = 60 * (c.g - c.b);
    if (hue < 0) hue += 360 * spread;
  } else if (hi == c.g) {
    hue = 120 * spread + 60 * (c.b - c.r);
  } else {
    hue = 240 * spread + 60 * (c.r - c.g);
  }

  if (hue >= 180 * spread && hue <= 270 * spread) return sum >= 255 ? 'b' : 'B';
  if (hue >= 44 * spread && hue <= 66 * spread && 2 * spread >= den && sum < 408) return 'Y';
  if (hue < 70 * spread || hue > 330 * spread) return sum >= 357 ? 'S' : 's';
  return '?';
}

} // namespace zel::art::figure
