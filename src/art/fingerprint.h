#pragma once
// A 64-bit fingerprint of a built sprite (size, and the colour of every pixel, black meaning not
// plotted), so that accepted pictures can be frozen and any change to one of their pixels seen.

#include <cstdint>
#include <string>

#include "platform/runtime.h"

namespace zel::art {

uint64_t spriteFingerprint(const Sprite& sprite);

// One line of the fingerprint table: "NUMBER WIDTH HEIGHT HASH" with the hash in 16 hex digits.
std::string fingerprintLine(SpriteId id, const Sprite& sprite);

} // namespace zel::art
