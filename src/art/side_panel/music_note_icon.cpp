#include <algorithm>
#include <cstdlib>

#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

const NumberTable& runs() { return data::silhouette_music_note; }

bool inHead(int x, int k) { return (x <= 185 && k >= 23) || (x >= 188 && k >= 22); }

// A head: a pale cyan highlight near its top, body blue below it, a lighter rim at its foot.
Colour headBlue(int x, int k, int highlightX, int highlightK, int footK) {
  const int d = 2 * std::abs(x - highlightX) + 3 * std::abs(k - highlightK);
  // The gloss is a flat oval hanging from the highlight's row, so nothing above it is lit.
  if (k >= highlightK && k <= highlightK + 1 && d <= 5) return packColour(std::max(0, 170 - 38 * d), 245 - 12 * d, 255 - 3 * d);
  if (k == footK) return packColour(0, 136 - (x & 1) * 3, 213);
  return packColour(0, std::max(95, 128 - 3 * d + k), 192 + std::min(d / 2, 7));
}

Colour stemOrBeam(int x, int k) {
  if (x == 182) return packColour(61 + std::min(4, k / 5), 84 + std::min(3, k / 6), 110 + (k > 15));
  if (x == 197) return packColour(25, 85 + std::min(5, k / 4), 144 + std::min(6, k / 3));
  const bool beamTop = !inSilhouette(runs(), x, k - 1);
  if (beamTop) return packColour(0, 170 + (x % 3) * 2, 248 + (x & 1));
  if (k >= 17 && (x == 183 || x == 184)) return packColour(46 - (x - 183) * 11, 121 - (x - 183) * 5, 184 + (x - 183) * 3);
  if (k >= 17 && (x == 194 || x == 195 || x == 196)) return packColour(29 + (196 - x) * 6, 132 - (196 - x) * 9, 219 - (196 - x) * 8);
  return packColour(0, 93 + (k * 3 + x) % 9, 190 + (x + k) % 6);
}

Colour shadow(int x, int k) {
  const int d = k == 30 ? std::min(std::abs(x - 193), 5) : std::min(std::abs(x - 180), 6);
  return packColour(81 + d, 78 + d, 75 + d);
}

Colour shade(int x, int k) {
  const bool shadowRow31 = k == 31, shadowRow30 = k == 30 && (x <= 176 || x == 185 || x == 186 || x >= 188);
  if (shadowRow31 || shadowRow30) return shadow(x, k);
  if (k == 30) return packColour(0, 74 + (x & 1) * 2, 140 + x % 4); // the left head's dark lowest row
  if (inHead(x, k)) return x <= 185 ? headBlue(x, k, 180, 25, 29) : headBlue(x, k, 193, 23, 29);
  return stemOrBeam(x, k);
}

} // namespace

void drawMusicNoteIcon(Picture& p, int top) {
  drawShadedIcon(p, top, runs(), shade, 35, [](int, int k) { return k >= 30; });
  setNamedPixels(p, data::music_stated, 0, top);
}

} // namespace zel::art::side_panel
