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

// Whole-number mixes of packed colours, for pictures whose levels were fixed with these roundings.
namespace zel::art {

// percentOfB of the way from a to b, halves rounded up.
constexpr Colour mixPercentHalfUp(Colour a, Colour b, int percentOfB) {
  auto channel = [&](int ca, int cb) { return (ca * (100 - percentOfB) + cb * percentOfB + 50) / 100; };
  return packColour(channel(colourRed(a), colourRed(b)), channel(colourGreen(a), colourGreen(b)),
                    channel(colourBlue(a), colourBlue(b)));
}

// step of steps along the run from a to b: a plus its share of the difference, rounded half away
// from zero; no steps stays at a.
inline Colour mixStepHalfAway(Colour a, Colour b, int step, int steps) {
  auto channel = [&](int ca, int cb) {
    return steps == 0 ? ca : ca + static_cast<int>(std::lround(static_cast<double>((cb - ca) * step) / steps));
  };
  return packColour(channel(colourRed(a), colourRed(b)), channel(colourGreen(a), colourGreen(b)),
                    channel(colourBlue(a), colourBlue(b)));
}

} // namespace zel::art
