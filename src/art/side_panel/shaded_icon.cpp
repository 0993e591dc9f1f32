/*
 * Fills an icon silhouette, stored as runs of row, first column and last column, with a caller's
 * shading rule plus grain. Edge pixels are then blended towards the panel grey.
 */
#include <algorithm>

#include "art/pixel_noise.h"
#include "art/side_panel/side_panel_parts.h"
#include "art/tone.h"

namespace zel::art::side_panel {

// Scans every run linearly. An empty table or a row without runs gives false.
bool inSilhouette(const NumberTable& runs, int x, int k) {
  for (int r = 0; r < runs.rows(); ++r)
    if (runs.at(r, 0) == k && x >= runs.at(r, 1) && x <= runs.at(r, 2)) return true;
  return false;
}

// Makes up to eight silhouette scans per pixel, one for each neighbour.
bool bordersBody(const NumberTable& runs, int x, int k) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx != 0 || dy != 0) && !inSilhouette(runs, x + dx, k + dy)) return true;
  return false;
}

void drawShadedIcon(Picture& p, int top, const NumberTable& runs, const IconShade& shade, int edgeMix,
                    const std::function<bool(int x, int k)>& keepEdge) {
  constexpr Colour grey = paletteColour('G');
  for (int r = 0; r < runs.rows(); ++r) {
    const int k = runs.at(r, 0);
    for (int x = runs.at(r, 1); x <= runs.at(r, 2); ++x) {
      // A faint grain keeps large fills from looking flat, as in the painted originals of such icons.
      Colour c = grainedLinearNeutral(shade(x, k), x, k);
      // An empty keepEdge, the default, fails the first test, so every edge pixel gets mixed.
      if (bordersBody(runs, x, k) && !(keepEdge && keepEdge(x, k))) c = mixPercentHalfUp(c, grey, edgeMix);
      // Raises red by one so no icon pixel equals the body grey.
      if (c == grey) c = packColour(colourRed(c) + 1, colourGreen(c), colourBlue(c));
      p.set(x, top + k, c);
    }
  }
}

} // namespace zel::art::side_panel
