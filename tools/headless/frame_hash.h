#pragma once
#include <cstdint>

namespace zel {
// A 64-bit FNV-1a over the packed colours of a frame, one colour per step: enough to tell two
// frames apart when comparing whole runs, cheap enough to take for every frame.
uint64_t frameHash(const uint32_t* pixels, int width, int height);
} // namespace zel
