#pragma once
// The pictures of the twelve figure frames, before they are plotted.

#include <array>
#include <cstdint>

#include "art/figure/region_map.h"

namespace zel::figure {

constexpr int FirstFrameSprite = 6001;
constexpr int FrameCount = 12;
constexpr int32_t Unplotted = -1;

// Pixel (x, y) at [y * FrameSize + x]: a packed colour, or Unplotted.
using FramePicture = std::array<int32_t, FrameSize * FrameSize>;

// All twelve pictures, 6001 first; made once, on first use.
const std::array<FramePicture, FrameCount>& playerFramePictures();

} // namespace zel::figure
