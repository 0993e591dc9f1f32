#pragma once
// Colour arithmetic for shaded pictures, the one place every builder mixes, ramps and rounds:
// colours are mixed as real numbers and rounded once, when they are written into a picture.
// Builders that round differently keep their own rounding under a name that says which, so that
// every accepted picture stays exactly as it is.

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/runtime.h"

namespace zel::art {

struct Tone {
  double r, g, b;
};

// Whole channels that may stray outside 0..255 on their way to a colour.
struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The one mix: `share` 0 gives `from`, 1 gives `to`.
constexpr Tone mix(Tone from, Tone to, double share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share};
}

// Two layers that each cover a share of a pixel, over black: each tone counts by its share, and
// what they leave uncovered adds nothing.
constexpr Tone coverOverBlack(Tone a, double aShare, Tone b, double bShare) {
  return {a.r * aShare + b.r * bShare, a.g * aShare + b.g * bShare, a.b * aShare + b.b * bShare};
}

inline Tone toneOf(Colour c) {
  return {static_cast<double>(colourRed(c)), static_cast<double>(colourGreen(c)), static_cast<double>(colourBlue(c))};
}
constexpr Tone toneOf(Rgb c) { return {static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b)}; }
inline Rgb rgbOf(Colour c) { return {colourRed(c), colourGreen(c), colourBlue(c)}; }
inline Colour packRgb(Rgb c) { return packColour(c.r, c.g, c.b); }

inline double clampUnit(double v) { return std::clamp(v, 0.0, 1.0); }

// 0 up to edge0, 1 from edge1, a smooth step between.
inline double smoothStep(double edge0, double edge1, double v) {
  const double t = clampUnit((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// The one ramp: straight between neighbouring stops, given in ascending position; held at the
// end stops beyond them.
struct RampStop {
  double at;
  Tone tone;
};
inline Tone ramp(std::span<const RampStop> stops, double at) {
  if (at <= stops.front().at) return stops.front().tone;
  for (size_t i = 1; i < stops.size(); ++i)
    if (at <= stops[i].at) return mix(stops[i - 1].tone, stops[i].tone, (at - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
  return stops.back().tone;
}

// Rounding to whole levels. Nearest rounds halves away from zero; half-up adds a half and cuts
// down, which the tiles were drawn with.
inline int roundNearest(double v) { return static_cast<int>(std::lround(v)); }
inline int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }
inline Rgb rgbRoundedNearest(Tone t) { return {roundNearest(t.r), roundNearest(t.g), roundNearest(t.b)}; }
inline Rgb rgbRoundedHalfUp(Tone t) { return {roundHalfUp(t.r), roundHalfUp(t.g), roundHalfUp(t.b)}; }
// The one mix for whole channels, under the rounding each builder was drawn with.
inline Rgb mixRoundedNearest(Rgb from, Rgb to, double share) { return rgbRoundedNearest(mix(toneOf(from), toneOf(to), share)); }
inline Rgb mixRoundedHalfUp(Rgb from, Rgb to, double share) { return rgbRoundedHalfUp(mix(toneOf(from), toneOf(to), share)); }

// Rounded to the nearest whole level and held to 0..255.
inline int toneChannel(double v) { return roundNearest(std::clamp(v, 0.0, 255.0)); }
inline Colour packTone(Tone t) { return packColour(toneChannel(t.r), toneChannel(t.g), toneChannel(t.b)); }

// The one "no pure black" rule: black is see-through in a sprite, so a shaded pixel that comes
// out black is plotted as the darkest visible grey instead.
constexpr Colour DarkestOpaque = packColour(1, 1, 1);
constexpr Colour opaque(Colour c) { return c == 0 ? DarkestOpaque : c; }
inline Colour packOpaqueTone(Tone t) { return opaque(packTone(t)); }
// The stricter form the hearts were drawn with: no channel rounds below 1.
inline Colour packToneEachChannelOpaque(Tone t) {
  auto channel = [](double v) { return roundNearest(std::clamp(v, 1.0, 255.0)); };
  return packColour(channel(t.r), channel(t.g), channel(t.b));
}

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
