/*
 * Shades the warning triangle's silhouette by zones: a red base from row 28 down, the exclamation
 * mark, a border band measured inward from each side, and a pale field inside it. drawShadedIcon
 * applies that rule, then named pixels are set, then the mark's core is cleared.
 */
#include <algorithm>
#include <cstdlib>

#include "art/side_panel/side_panel_parts.h"
#include "art/tone.h"

namespace zel::art::side_panel {
namespace {

const NumberTable& runs() { return data::silhouette_warning_triangle; }

// The column that splits each row into a left and a right side.
constexpr int Axis = 189;

// How far a pixel lies inside the silhouette's edge on its own side of the row.
int depthFromSide(int x, int k) {
  int d = 0;
  // Left-side pixels count towards the left edge, others towards the right.
  const int step = x < Axis ? -1 : 1;
  while (inSilhouette(runs(), x + step * (d + 1), k)) ++d;
  return d;
}

Colour border(int x, int k) {
  // The left border gains green and blue above row 24. For example, k=20 gives green 29 and blue
  // 8, while row 24 and below give pure orange red.
  if (x < Axis) return packColour(232 + (k & 1) * 8, 5 + std::max(0, 24 - k) * 6, std::max(0, 24 - k) * 2);
  return packColour(163 + (k % 4) * 3, 0, 0);
}

Colour base(int x, int k) {
  // t runs from 0 at column 177 to 100 at column 201, blending each base row from left to right.
  const int t = (x - 177) * 100 / 24;
  if (k == 28) return mixPercentHalfUp(packColour(240, 52, 17), packColour(161, 0, 0), t);
  if (k == 29) return mixPercentHalfUp(packColour(220, 80, 66), packColour(185, 14, 12), t);
  return mixPercentHalfUp(packColour(137, 21, 20), packColour(97, 13, 14), t);
}

Colour field(int x, int k) {
  if (k == 27) {
    const int d = std::abs(x - Axis);
    return x < Axis ? mixPercentHalfUp(packColour(245, 220, 218), packColour(207, 142, 130), d * 100 / 7)
                    : mixPercentHalfUp(packColour(245, 220, 218), packColour(194, 151, 149), d * 100 / 7);
  }
  const int right = x - Axis;
  if (k <= 16) {
    // Near the right edge (right >= 2 and depth <= 4) the field turns red, darkening by 10 per row
    // from k=12.
    if (right >= 2 && depthFromSide(x, k) <= 4) return packColour(255, 92 - (k - 12) * 10, 93 - (k - 12) * 10);
    return packColour(255, 186 + (k & 1) * 15 - std::max(0, right) * 8, 187 + ((x + k) & 1) * 6);
  }
  if (right >= 3 && depthFromSide(x, k) <= 4) return packColour(255, std::max(29, 92 - (k - 16) * 16), std::max(32, 93 - (k - 16) * 15));
  // The left side's red falls as x moves left and k moves down, capped at 22.
  const int cyan = std::clamp((Axis - x) + (k - 20), 0, 22);
  return packColour(255 - cyan, 255 - (x < Axis ? 0 : right), 255 - (x < Axis ? 0 : right));
}

// The exclamation mark: a dark core in column 189 between greys that lighten downwards.
Colour mark(int x, int k) {
  if (x == Axis) return packColour(20 + k, 20 + k, 20 + k);
  const int v = (x == 188 ? 115 : 87) + (k - 17) * 20;
  return packColour(v, v + 6 - (x == 190 ? 0 : 0), v + 6);
}

bool inMark(int x, int k) { return x >= 188 && x <= 190 && ((k >= 16 && k <= 23) || k == 25 || k == 26); }

Colour shade(int x, int k) {
  if (k >= 28) return base(x, k);
  if (inMark(x, k)) return mark(x, k);
  // Rows up to 9 are all border. Below that the border is 3 pixels deep, or 4 from row 19 on.
  if (k <= 9 || depthFromSide(x, k) < 3 + (k > 18)) return border(x, k);
  return field(x, k);
}

} // namespace

void drawWarningTriangleIcon(Picture& p, int top) {
  drawShadedIcon(p, top, runs(), shade, 30);
  setNamedPixels(p, data::triangle_stated, 0, top);
  // These are cleared after the named pixels, so they stay transparent whatever was stated there.
  for (int k : {17, 18, 19, 20, 25}) p.unset(Axis, top + k); // the mark's core lets the screen show through
}

} // namespace zel::art::side_panel
