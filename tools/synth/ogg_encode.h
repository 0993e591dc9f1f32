#pragma once
// Ogg Vorbis encoding of a stereo track, held in memory.

#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"

namespace synth {

// Variable bit rate around the given nominal rate, as an encoder set to an average without management does.
// The headers take two pages and the audio is spread evenly over `audioPages` more.
std::vector<uint8_t> encodeVorbis(const Track& track, long nominalBitrate, const std::string& title, size_t audioPages);

} // namespace synth
