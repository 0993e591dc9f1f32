#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/side_panel/side_panel_parts.h"
#include "art/tone.h"

namespace zel::art::side_panel {
namespace {

const NumberTable& runs() { return data::silhouette_loudspeaker; }

// Half rows from the middle line between rows T+19 and T+20, so both halves shade alike.
int fromMiddle(int k) { return std::abs(2 * k - 39); } // 1 at rows 19 and 20

Colour rear(int x, int k) {
  if (x == 179) return packColour(133 - (k - 17) * 8, 131 - (k - 17) * 8, 131 - (k - 17) * 8);
  if (k == 15) return packColour(140 + (x & 1) * 6, 106 + (x & 1) * 4, 42);
  if (k == 24) return packColour(120 - (x - 180) * 4, 92 - (x - 180) * 3, 30);
  if (k <= 17) return packColour(251 - (x - 180) * 2, 233 - (k - 16) * 28 - (x - 180) * 3, 200 - (k - 16) * 90);
  if (k <= 20) return packColour(227 + (x - 180) * 2, 160 + (k - 18) * 4, 0 + (x & 1) * 3);
  return packColour(255, 216 - (k - 22) * 6 - (x - 180), (x & 1) * 4);
}

// Neutral greys: white above, a grey band with a crease down column 188, light again below.
Colour cone(int x, int k) {
  if (x == 192) { const int v = 127 + (k - 9) * 59 / 21; return packColour(v, v, v); }
  if (x == 193) return packColour(94 + (k & 1), 91 + (k & 1), 87);
  if (x >= 190) { const int v = k <= 16 ? 255 : 250 - (k - 16); return packColour(v, v, v); }
  int v;
  if (k < 17) v = 255 - (x - 184) * 2 - std::max(0, 12 - k);
  else if (k <= 23) v = x == 188 ? 95 + fromMiddle(k) * 3 : 170 - (x - 184) * 6 + fromMiddle(k) * 4;
  else v = 222 - (x - 184) * 3 - (k - 24) * 2;
  v = std::clamp(v, 60, 255);
  return packColour(v, v, v);
}

Colour wave(int t, int of, Colour middle, Colour tip) { return mixPercentHalfUp(middle, tip, of == 0 ? 0 : t * 100 / of); }

Colour shade(int x, int k) {
  if (x <= 183) return rear(x, k);
  const bool outer = x >= 198 || (x >= 196 && (k <= 16 || k >= 23));
  if (outer) return wave(fromMiddle(k) - 1, 10, packColour(40, 176, 24), packColour(121, 219, 8));
  if (x >= 194) return wave(fromMiddle(k) - 1, 4, packColour(63, 201, 6), packColour(118, 196, 29));
  return cone(x, k);
}

} // namespace

void drawLoudspeakerIcon(Picture& p, int top) {
  // The cone's rim and its blended column 193 carry their final values already.
  drawShadedIcon(p, top, runs(), shade, 30, [](int x, int) { return x == 192 || x == 193; });
  setNamedPixels(p, data::speaker_stated, 0, top);
}

} // namespace zel::art::side_panel
