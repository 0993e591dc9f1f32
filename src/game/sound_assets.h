#pragma once
// The seven effects (RIFF/WAVE images) and the music (an Ogg Vorbis stream) held inside the program.

#include <cstddef>
#include <cstdint>

#include "model/sound_ids.h"

namespace zel {

struct EmbeddedSound {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// The image of a sound; empty for a number that has none.
EmbeddedSound embeddedSound(int sound);

} // namespace zel
