#pragma once
// Colours that are fixed at a position of a frame; every other pixel is shaded within its class.

#include <span>

namespace zel::figure {

struct NamedColour {
  int sprite;
  int x, y;
  int r, g, b;
};

// In the frame where the colour is stated; a mirrored frame's entry is carried back to its source.
std::span<const NamedColour> namedColours();

} // namespace zel::figure
