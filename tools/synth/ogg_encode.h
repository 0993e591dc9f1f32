#pragma once
// Ogg Vorbis encoding of a stereo track, held in memory.

#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"

namespace synth {

// Variable bit rate around the given nominal rate, as an encoder set to an average without management does.
std::vector<uint8_t> encodeVorbis(const Track& track, long nominalBitrate, const std::string& title);

} // namespace synth
