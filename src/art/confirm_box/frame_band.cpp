#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

namespace {

// The straight stretches: outer edge, body and inner edge as rectangles.
void drawStretches(Picture& picture) {
  const NumberTable& t = data::band_stretches;
  for (int r = 0; r < t.rows(); ++r) {
    const Colour c = packColour(t.at(r, 4), t.at(r, 5), t.at(r, 6));
    for (int y = t.at(r, 2); y <= t.at(r, 3); ++y)
      for (int x = t.at(r, 0); x <= t.at(r, 1); ++x) picture.set(x, y, c);
  }
}

// The band's edge against the recess faces the light where the recess lies below or right of it
// (a brown, lit edge) and is in shadow where the recess lies above or left of it.
void drawInnerEdge(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!inSilhouette(x, y) || inRecess(x, y)) continue;
      if (inRecess(x, y - 1) || inRecess(x - 1, y))
        picture.set(x, y, BoxOutline);
      else if (inRecess(x, y + 1) || inRecess(x + 1, y))
        picture.set(x, y, BoxBrown);
    }
}

} // namespace

void drawFrameBand(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (inSilhouette(x, y)) picture.set(x, y, BoxOrange);
  drawStretches(picture);
  drawInnerEdge(picture);
  setNamedPixels(picture, data::band_outer_edge);
  setNamedPixels(picture, data::band_inner_steps);
  setNamedPixels(picture, data::band_corner_steps);
}

void drawBandDots(Picture& picture) {
  const NumberTable& t = data::band_chequer;
  for (int r = 0; r < t.rows(); ++r) {
    const int y = t.at(r, 0), first = t.at(r, 1), last = t.at(r, 2), seam = t.at(r, 3);
    // The phase flips at the seam, so the dots there stand side by side in one row.
    for (int x = first; x <= last; ++x)
      if (((x - first) % 2 == 0) == (x < seam)) picture.set(x, y, BoxHighlight);
  }
  setNamedPixels(picture, data::band_dots);
}

} // namespace zel::art::confirm_box
