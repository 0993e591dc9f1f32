#pragma once
// The four board tiles as pictures held in the program, before they go into sprites.

#include "art/picture.h"

namespace zel::art::tiles {

Picture composeWallTile();
Picture composeCrateTile();
Picture composeTargetTile();
Picture composeCrateOnTargetTile(const Picture& crate);

// The recolouring of the crate into greens: Rec. 601 luma, truncated, onto a green ramp of two segments.
int lumaGrey(Colour c);
Colour greenRamp(Colour c);

} // namespace zel::art::tiles
