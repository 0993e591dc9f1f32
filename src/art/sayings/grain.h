#pragma once
// The grain of the painted pictures, over the common colour arithmetic of tone.h.

#include "art/tone.h"

namespace zel::art::sayings {

// A fine grain of at most `reach` steps per channel, the same for the same pixel in every run, so
// that painted gradients do not fall into flat bands of one colour.
inline Tone grained(Tone t, int x, int y, int reach = 2) {
  const int span = 2 * reach + 1;
  auto step = [=](int k) { return static_cast<double>(((x * 73 + y * 151 + k * 37) % span + span) % span - reach); };
  return {t.r + step(0), t.g + step(1), t.b + step(2)};
}

} // namespace zel::art::sayings
