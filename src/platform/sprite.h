#pragma once
// Packed colours and the sprite record that the sprite table, the compositor and the artwork share.

#include <cstdint>
#include <vector>

namespace zel {

using SpriteId = int32_t;
using Colour = uint32_t; // red + green * 256 + blue * 65536

constexpr Colour packColour(int red, int green, int blue) {
  return static_cast<Colour>(red) + static_cast<Colour>(green) * 256u + static_cast<Colour>(blue) * 65536u;
}
constexpr int colourRed(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int colourGreen(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int colourBlue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// A sprite keeps its pixels as packed colours; exact black is transparent, everything else opaque.
struct Sprite {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels; // row by row
  double angle = 0.0; // degrees, clockwise on screen; never reduced modulo 360
  bool drawingFinished = false;
};

} // namespace zel
