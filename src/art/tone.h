#pragma once
// Colour arithmetic for shaded pictures: colours are mixed as real numbers and rounded once, when
// they are written into a picture.

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace zel::art {

struct Tone {
  double r, g, b;
};

constexpr Tone mix(Tone from, Tone to, double share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share};
}

inline Tone toneOf(Colour c) {
  return {static_cast<double>(colourRed(c)), static_cast<double>(colourGreen(c)), static_cast<double>(colourBlue(c))};
}

inline double clampUnit(double v) { return std::clamp(v, 0.0, 1.0); }

// Rounded to the nearest whole level and held to 0..255.
inline int toneChannel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }
inline Colour packTone(Tone t) { return packColour(toneChannel(t.r), toneChannel(t.g), toneChannel(t.b)); }

} // namespace zel::art
