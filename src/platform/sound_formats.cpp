#include "platform/audio.h"

namespace zel {

// Placeholder until the WAVE parser and the Ogg Vorbis decoder land.
std::optional<PcmSound> parseWave(const uint8_t*, size_t) { return std::nullopt; }
std::optional<PcmSound> decodeOggVorbis(const uint8_t*, size_t) { return std::nullopt; }

} // namespace zel
