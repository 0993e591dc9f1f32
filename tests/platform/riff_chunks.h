#pragma once
// Finding a chunk in a RIFF/WAVE image, for tests that look inside sound images.

#include <cstdint>
#include <cstring>
#include <vector>

namespace zel::testing {

// Byte offset of a chunk's body in a well-formed image; 0 when it has none.
inline size_t chunkBody(const std::vector<uint8_t>& v, const char* id) {
  size_t pos = 12;
  while (pos + 8 <= v.size()) {
    uint32_t size;
    std::memcpy(&size, v.data() + pos + 4, 4);
    if (std::memcmp(v.data() + pos, id, 4) == 0) return pos + 8;
    pos += 8 + size + (size & 1);
  }
  return 0;
}

} // namespace zel::testing
