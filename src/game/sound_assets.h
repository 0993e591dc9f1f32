#pragma once
// The seven effects (RIFF/WAVE images) and the music (an Ogg Vorbis stream) held inside the program.

#include <cstddef>
#include <cstdint>

namespace zel {

enum SoundId : int {
  SoundLevelComplete = 1,
  SoundClick = 2,
  SoundPositionRestored = 3,
  SoundPositionStored = 4,
  SoundStep = 5,
  SoundTakeBack = 6,
  SoundRestart = 7,
  MusicTrack = 10,
};

struct EmbeddedSound {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// The image of a sound; empty for a number that has none.
EmbeddedSound embeddedSound(int sound);

} // namespace zel
