#pragma once
// A small generator of our own for the rough places of the tiles. The standard library's
// distributions differ between implementations; this one gives the same tiles on every machine.

#include <cstdint>

namespace zel::art::tiles {

class TileRandom {
public:
  explicit TileRandom(uint64_t seed) : state_(seed) {}

  uint64_t next() { // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1), from the top 53 bits: exact in every IEEE double implementation.
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double between(double low, double high) { return low + (high - low) * unit(); }

private:
  uint64_t state_;
};

// A stable per-pixel draw, independent of the order in which pixels are visited.
inline uint64_t pixelHash(int x, int y, uint64_t salt) {
  TileRandom r(salt * 0x100000001B3ull + static_cast<uint64_t>(y * 64 + x));
  return r.next();
}

} // namespace zel::art::tiles
