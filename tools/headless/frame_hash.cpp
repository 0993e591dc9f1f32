/*
 * Folds every packed pixel, in row order, into a 64-bit FNV-1a hash, so identical frames give
 * identical hashes.
 */
#include "frame_hash.h"

#include <cstddef>

namespace zel {

uint64_t frameHash(const uint32_t* pixels, int width, int height) {
  uint64_t hash = 0xCBF29CE484222325ull;
  // Both sides are widened before multiplying so a large width times height cannot overflow int.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) hash = (hash ^ pixels[i]) * 0x100000001B3ull;
  return hash;
}

} // namespace zel
