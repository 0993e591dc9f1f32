#pragma once
// RIFF/WAVE images of an exact byte size.

#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"

namespace synth {

struct WaveShape {
  int channels = 2;
  int rate = 44100;
  int bits = 16;
  bool extensible = false; // the extensible header, needed for 24-bit samples
};

// The frame count nearest to `seconds` whose image comes to exactly `imageBytes`; an INFO list takes
// up whatever the samples leave over. Zero when no count within 5 ms fits.
size_t framesForImage(const WaveShape& shape, size_t imageBytes, double seconds, const std::string& name);

// Mono shapes take the average of the track's two sides.
std::vector<uint8_t> waveImage(const WaveShape& shape, const Track& track, size_t imageBytes, const std::string& name);

} // namespace synth
