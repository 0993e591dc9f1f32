#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

namespace {

// Lit from the upper left: the recess is shaded two pixels deep under its top and left boundary
// and lit one pixel deep along its bottom and right boundary.
Colour recessColour(int x, int y) {
  if (!inRecess(x, y - 1) || !inRecess(x - 1, y)) return BoxNearBlack;
  if (!inRecess(x, y - 2) || !inRecess(x - 2, y)) return BoxInnerLine;
  if (!inRecess(x, y + 1) || !inRecess(x + 1, y)) return BoxInteriorEdge;
  return BoxInterior;
}

} // namespace

void drawRecess(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (inRecess(x, y)) picture.set(x, y, recessColour(x, y));
  setNamedPixels(picture, data::recess_steps);
  // The straight light lines run whole, also where a step's shadow rule would break them.
  const NumberTable& light = data::recess_light_runs;
  for (int r = 0; r < light.rows(); ++r)
    for (int y = light.at(r, 0); y <= light.at(r, 1); ++y)
      for (int x = light.at(r, 2); x <= light.at(r, 3); ++x) picture.set(x, y, BoxInteriorEdge);
  setNamedPixels(picture, data::recess_band_cut);
}

} // namespace zel::art::confirm_box
