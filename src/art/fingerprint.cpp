#include "art/fingerprint.h"

#include <cstdio>

namespace zel::art {

namespace {
// FNV-1a, byte by byte: small, stable across machines and good enough to tell pictures apart.
constexpr uint64_t FnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t FnvPrime = 0x100000001b3ull;

void mix(uint64_t& hash, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    hash ^= (value >> shift) & 0xFFu;
    hash *= FnvPrime;
  }
}
} // namespace

uint64_t spriteFingerprint(const Sprite& sprite) {
  uint64_t hash = FnvOffset;
  mix(hash, static_cast<uint32_t>(sprite.width));
  mix(hash, static_cast<uint32_t>(sprite.height));
  for (Colour c : sprite.pixels) mix(hash, c);
  return hash;
}

std::string fingerprintLine(SpriteId id, const Sprite& sprite) {
  char line[80];
  std::snprintf(line, sizeof line, "%d %d %d %016llx", static_cast<int>(id), sprite.width, sprite.height,
                static_cast<unsigned long long>(spriteFingerprint(sprite)));
  return line;
}

} // namespace zel::art
