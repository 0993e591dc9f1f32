#include <algorithm>
#include <cstdlib>

#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

const NumberTable& runs() { return data::silhouette_back_arrow; }

// The green darkens and cools from the head at the upper left to the tail at the lower right,
// more by rows than by columns; the upper and left edges catch the light.
Colour arrowGreen(int x, int k) {
  const int t = std::clamp((k - 9) * 3 + (x - 177), 0, 70); // 0 at the head, 70 at the tail
  int r = 142 - t * 46 / 70, g = 214 - t * 41 / 70, b = 26 + t * 25 / 70;
  const bool litAbove = !inSilhouette(runs(), x, k - 1), litLeft = !inSilhouette(runs(), x - 1, k);
  if (litAbove || litLeft) {
    r += 30 - t / 4;
    g += 24 - t / 5;
    b += 44 - t / 3;
  }
  return packColour(std::min(r, 255), std::min(g, 255), std::max(b, 0));
}

// Three rows of floor under the arrow, brightest in the middle.
Colour floorLine(int x, int k) {
  const int fromEnd = std::min(x - 176, 199 - x); // 0..11
  if (k == 31) return packColour(90 + fromEnd * 30 / 11, 87 + fromEnd * 31 / 11, 83 + fromEnd * 33 / 11);
  if (k == 30) {
    if (fromEnd == 0) return packColour(102, 99, 96);
    const int v = 140 + (fromEnd - 1) * 17 / 10;
    if (x >= 188 && x <= 189) return packColour(v, v + 2, v - 4 + (x - 188) * 12); // green, then violet under the tail
    return packColour(v, v - 1, v - 2);
  }
  const int v = 92 + (fromEnd > 8 ? 11 : fromEnd); // row T+29 beside the tail: barely above the grey
  return packColour(v, v, v - 8 + fromEnd / 2);
}

Colour shade(int x, int k) {
  if (k >= 30 || (k == 29 && (x < 188 || x > 192))) return floorLine(x, k);
  return arrowGreen(x, k);
}

} // namespace

void drawBackArrowIcon(Picture& p, int top) {
  drawShadedIcon(p, top, runs(), shade, 30, [](int x, int k) { return k >= 29 && (k > 29 || x < 188 || x > 192); });
  setNamedPixels(p, data::arrow_stated, 0, top);
}

} // namespace zel::art::side_panel
