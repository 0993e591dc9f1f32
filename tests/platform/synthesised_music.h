#pragma once
// The game's music as its synthesiser writes it into the build folder: a real Vorbis track for the
// runtime's tests, read as a file, so that they need not link the game that holds it.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zel::testing {

inline std::string synthesisedMusicPath() { return std::string(ZEL_BUILD_DIR) + "/generated/sounds/sounds/music.ogg"; }

inline std::vector<uint8_t> synthesisedMusic() {
  std::ifstream in(synthesisedMusicPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The slot the runtime's tests load the music into; the runtime treats every slot alike.
constexpr int MusicSlot = 10;

} // namespace zel::testing
