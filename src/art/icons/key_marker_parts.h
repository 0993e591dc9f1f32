#pragma once
// The elements of the key marker: a green ball lit from the upper left on a near-white ground;
// its listed pixels go on afterwards.

#include "art/picture.h"

namespace zel::art::icons {

// Every pixel of the marker: the ground, and the ball shaded by how much of each pixel it covers.
void drawGroundAndBall(Picture& picture);

} // namespace zel::art::icons
