#pragma once
// The badge's smooth shading: how much of a pixel its round shapes cover, and the colour of the
// blue fill at a pixel before the ring, the shadow and the question mark go over it.

#include <vector>

#include "art/tone.h"

namespace zel::art::confirm_box {

// Badge geometry in sprite pixels; each pixel is the unit square about its integer coordinates.
inline constexpr double BadgeCentreX = 52.5, BadgeCentreY = 31.5;
inline constexpr double BadgeOuterRadius = 15.75; // the ring's outer circle
inline constexpr double BadgeDiscRadius = 14.5;   // the blue disc inside the ring
inline constexpr int BadgeLeft = 37, BadgeTop = 16, BadgeSize = 32;

struct BadgeCoverage {
  double outer; // by the ring's outer circle
  double disc;  // by the blue disc
  double gloss; // by the gloss region (inside the disc)
};
// The coverage of every pixel of the badge's square, worked out together.
class BadgeCoverageMap {
public:
  BadgeCoverageMap();
  const BadgeCoverage& at(int x, int y) const; // x and y within the badge's square
private:
  std::vector<BadgeCoverage> cells_;
};

// The fill at the pixel's centre, unrounded, with the gloss and the glow already mixed in.
Tone badgeFill(int x, int y, const BadgeCoverage& coverage);

} // namespace zel::art::confirm_box
