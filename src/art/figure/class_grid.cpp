/*
 * Builds a frame's grid of region classes from its map, and reads single cells with '.' outside
 * the frame.
 */
#include "art/figure/figure_data.h"
#include "art/figure/figure_parts.h"
#include "art/figure/frame_data.h"

namespace zel::art::figure {

char ClassGrid::at(int x, int y) const {
  // Out-of-range reads give '.', so neighbour lookups at the border need no checks.
  if (x < 0 || y < 0 || x >= FrameSize || y >= FrameSize) return '.';
  return cells_[cellOf(x, y)];
}

ClassGrid classesOf(int frame) {
  ClassGrid grid;
  // Side steps start from the standing frame's classes, so rows their map leaves out keep those.
  if (frame == SideStepOne || frame == SideStepTwo) grid = classesOf(SideStanding);
  const CharMap& map = *regionMap(frame);
  // Maps sit at the frame's bottom: one h rows high fills rows FrameSize - h onward.
  const int top = FrameSize - map.height;
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < FrameSize; ++x) grid.set(x, top + y, map.symbol(x, y));
  return grid;
}

Colour paletteColour(char cls) { return legendColour(*regionMap(SideStanding), cls); }

} // namespace zel::art::figure
