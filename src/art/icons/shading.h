#pragma once
// Shading helpers of the icons, over the common colour arithmetic of tone.h.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "art/tone.h"

namespace zel::art::icons {

// 0 up to edge0, 1 from edge1, a smooth step between.
inline double smoothStep(double edge0, double edge1, double v) {
  const double t = clampUnit((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Straight between neighbouring (position, shade) stops, given in ascending position.
template <size_t N> Tone ramp(const std::pair<double, Tone> (&stops)[N], double at) {
  if (at <= stops[0].first) return stops[0].second;
  for (size_t i = 1; i < N; ++i)
    if (at <= stops[i].first)
      return mix(stops[i - 1].second, stops[i].second, (at - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
  return stops[N - 1].second;
}

} // namespace zel::art::icons
