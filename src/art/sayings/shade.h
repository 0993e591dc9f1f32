#pragma once
// Colour arithmetic for the painted pictures: tones are mixed as real numbers and packed once.

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace zel::art::sayings {

struct Tone {
  double r, g, b;
};

constexpr Tone mix(Tone a, Tone b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr double clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// Rounded into 0..255; pure black would turn transparent, so the darkest tone kept is (1, 1, 1).
inline Colour packTone(Tone t) {
  auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  const int r = channel(t.r), g = channel(t.g), b = channel(t.b);
  if (r == 0 && g == 0 && b == 0) return packColour(1, 1, 1);
  return packColour(r, g, b);
}

// A fine grain of at most `reach` steps per channel, the same for the same pixel in every run, so
// that painted gradients do not fall into flat bands of one colour.
inline Tone grained(Tone t, int x, int y, int reach = 2) {
  const int span = 2 * reach + 1;
  auto step = [=](int k) { return static_cast<double>(((x * 73 + y * 151 + k * 37) % span + span) % span - reach); };
  return {t.r + step(0), t.g + step(1), t.b + step(2)};
}

inline Tone toneOf(Colour c) {
  return {static_cast<double>(colourRed(c)), static_cast<double>(colourGreen(c)), static_cast<double>(colourBlue(c))};
}

} // namespace zel::art::sayings
