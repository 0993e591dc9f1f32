#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zel {
// Writes packed colours (red in the low byte) as an RGBA PNG; transparent where `alphaFromBlack` and black.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, bool alphaFromBlack);
} // namespace zel
