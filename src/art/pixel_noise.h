#pragma once
// The pixel noise of every picture, the one place it is made: grains, jitters and per-pixel
// draws that keep shaded fills from falling into flat bands. Each is a fixed function of the
// pixel, the same on every machine and in every run (the standard library's distributions differ
// between implementations). The pictures were drawn with different kinds; each name says how it
// draws, as tone.h's names say how they round, so that every pixel stays as it was drawn.

#include <algorithm>
#include <cstdint>

#include "art/tone.h"

namespace zel::art {

// A splitmix64 sequence, for the tiles' rough places and shuffles.
class SplitMixRandom {
public:
  explicit SplitMixRandom(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1), from the top 53 bits: exact in every IEEE double implementation.
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double between(double low, double high) { return low + (high - low) * unit(); }

private:
  uint64_t state_;
};

// A pixel's draw: the first of a splitmix64 sequence seeded by the salt and the place, so it does
// not depend on the order in which pixels are visited.
inline uint64_t pixelHashSplitMix(int x, int y, uint64_t salt) {
  SplitMixRandom r(salt * 0x100000001B3ull + static_cast<uint64_t>(y * 64 + x));
  return r.next();
}

// -1 .. 1 in steps of 1/500: a multiplicative hash of the seed, mixed with the place by a
// multiply and two shifts (the figure's light variation).
inline double jitterMultiplyShift(uint32_t seed, int x, int y) {
  uint32_t h = seed * 2654435761u;
  h ^= static_cast<uint32_t>(x) * 40503u + static_cast<uint32_t>(y) * 9973u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<double>(h % 1001) / 500.0 - 1.0;
}

// -3 .. 3 for one channel of one pixel: a weighted sum of seed, place and channel, mixed by a
// shift, a multiply and a shift (the figure's side-view grain).
inline int grainStepShiftMultiply(uint32_t seed, int x, int y, int channel) {
  uint32_t h = seed * 131u + static_cast<uint32_t>(x * 7919 + y * 104729 + channel * 15485863);
  h ^= h >> 16;
  h *= 0x45d9f3bu;
  h ^= h >> 16;
  return static_cast<int>(h % 7u) - 3;
}

// Up to `reach` steps per channel from a linear pattern of the place taken modulo 2 reach + 1,
// each channel shifted along it (the painted pictures of the sayings).
inline Tone grainedLinear(Tone t, int x, int y, int reach = 2) {
  const int span = 2 * reach + 1;
  auto step = [=](int k) { return static_cast<double>(((x * 73 + y * 151 + k * 37) % span + span) % span - reach); };
  return {t.r + step(0), t.g + step(1), t.b + step(2)};
}

// A linear pattern of the place per channel, reaching 3 steps in red, 2 in green and 1 in blue (the
// hearts); for places that are not negative.
inline Tone grainedLinearTapered(Tone c, int x, int y) {
  return {c.r + (x * 37 + y * 71) % 7 - 3, c.g + (x * 53 + y * 29) % 5 - 2, c.b + (x * 17 + y * 43) % 3 - 1};
}

// One step up or down from a linear pattern of the place, the same in all three channels so greys
// stay neutral, held to 0..255 (the side panel's icons); for places that are not negative.
inline Colour grainedLinearNeutral(Colour c, int x, int y) {
  const int d = (x * 5 + y * 3) % 3 - 1;
  auto step = [d](int v) { return std::clamp(v + d, 0, 255); };
  return packColour(step(colourRed(c)), step(colourGreen(c)), step(colourBlue(c)));
}

} // namespace zel::art
