#pragma once
// Colour arithmetic for the shaded icons: colours are mixed as real numbers and rounded once,
// when they are written into a picture.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/runtime.h"

namespace zel::art::icons {

struct Shade {
  double r, g, b;
};

constexpr Shade mix(Shade from, Shade to, double share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share};
}

inline double clampUnit(double v) { return std::clamp(v, 0.0, 1.0); }

// 0 up to edge0, 1 from edge1, a smooth step between.
inline double smoothStep(double edge0, double edge1, double v) {
  const double t = clampUnit((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

inline int channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }
inline Colour toColour(Shade s) { return packColour(channel(s.r), channel(s.g), channel(s.b)); }
inline Shade toShade(Colour c) { return {double(colourRed(c)), double(colourGreen(c)), double(colourBlue(c))}; }

// Straight between neighbouring (position, shade) stops, given in ascending position.
template <size_t N> Shade ramp(const std::pair<double, Shade> (&stops)[N], double at) {
  if (at <= stops[0].first) return stops[0].second;
  for (size_t i = 1; i < N; ++i)
    if (at <= stops[i].first)
      return mix(stops[i - 1].second, stops[i].second, (at - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
  return stops[N - 1].second;
}

} // namespace zel::art::icons
