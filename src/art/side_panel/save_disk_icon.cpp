#include <algorithm>
#include <cstdlib>

#include "art/side_panel/side_panel_parts.h"
#include "art/tone.h"

namespace zel::art::side_panel {
namespace {

const NumberTable& runs() { return data::silhouette_save_disk; }
const NumberTable& statedLines() { return data::disk_stated_lines; }

Colour lineColour(int line) { return packColour(statedLines().at(line, 3), statedLines().at(line, 4), statedLines().at(line, 5)); }

// The colour the stated lines give row k, which the line's ends beyond its stated run share; 0 for
// a row without one.
Colour rowLineColour(int k) {
  for (int line = 0; line < statedLines().rows(); ++line)
    if (statedLines().at(line, 2) == k) return lineColour(line);
  return 0;
}

// The arrow's head rows T+21..T+29 as first and last column.
constexpr int headSpans[9][2] = {{190, 201}, {190, 201}, {191, 200}, {192, 199}, {192, 199},
                                 {193, 198}, {194, 197}, {195, 196}, {195, 196}};

bool inArrow(int x, int k) {
  if (k >= 13 && k <= 20) return x >= 193 && x <= 198;
  if (k >= 21 && k <= 29) return x >= headSpans[k - 21][0] && x <= headSpans[k - 21][1];
  return false;
}

// A vertical gradient from pale yellow green at the top of the shaft to a darker green at the tip.
Colour arrow(int x, int k) {
  if (k == 13) return packColour(165 + (x & 1), 233 + (x & 1), 64);
  const int t = (k - 14) * 100 / 15;
  Colour c = mixPercentHalfUp(packColour(146, 217, 26), packColour(90, 168, 60), t);
  if (x == 193 || x == 198 || (k >= 21 && (x == headSpans[k - 21][0] || x == headSpans[k - 21][1])))
    c = mixPercentHalfUp(c, packColour(154, 225, 0), 55);
  return c;
}

Colour bodyUpper(int x, int k) {
  if (k <= 13 && x >= 182 && x <= 193) {
    if (x >= 184 && x <= 186 && k >= 9 && k <= 12) return packColour(23 + (k - 9) * 4, 120 + (x - 184) * 3, 167 + k - 9);
    return packColour(250 - (x - 182), 251 - (x - 182), 252 - k);
  }
  if (x >= 194 && k <= 12) return packColour(84 + (198 - x), 165 - (k - 8), 216 - (x - 194));
  if (x == 192 && k >= 13) return packColour(71, 150, 227);
  if (k == 14) return packColour(13, 104 + (x & 1) * 2, 144);
  return packColour(64 + (k * 7) % 18, 140 + (k * 5) % 20, 180 + (k * 3) % 20);
}

Colour label(int x, int k) {
  if (x <= 182 && k >= 22) return packColour(250 + (x & 1) * 5, 252, 254 - (k & 1));
  return packColour(224 + (k % 3) * 5, 230 - (k & 1) * 6, 236 + (x & 1));
}

Colour shade(int x, int k) {
  if (k == 31) { const int d = std::min(x - 178, 201 - x); return packColour(92 + d * 40 / 11, 90 + d * 37 / 11, 86 + d * 38 / 11); }
  if (inArrow(x, k)) return arrow(x, k);
  if (x == 178 || x == 201 || (k == 30 && (x == 180 || x == 199 || x == 179 || x == 200))) return packColour(84, 110, 130);
  if (k == 30) return packColour(96, 139, 165);
  if (const Colour line = rowLineColour(k); line != 0) return line;
  if (x == 179) return packColour(92, 120, 140);
  if (x == 180) return k <= 20 ? mixPercentHalfUp(packColour(102, 176, 217), packColour(56, 138, 176), (k - 9) * 100 / 11)
                               : mixPercentHalfUp(packColour(39, 128, 167), packColour(8, 102, 146), (k - 21) * 100 / 6);
  if (k >= 21 && x <= 191) return label(x, k);
  return bodyUpper(x, k);
}

// A stated line is one exact colour along its run, so it is laid over the grain.
void drawStatedLines(Picture& p, int top) {
  for (int line = 0; line < statedLines().rows(); ++line)
    for (int x = statedLines().at(line, 0); x <= statedLines().at(line, 1); ++x)
      p.set(x, top + statedLines().at(line, 2), lineColour(line));
}

} // namespace

void drawSaveDiskIcon(Picture& p, int top) {
  drawShadedIcon(p, top, runs(), shade, 30, [](int, int k) { return k == 31; });
  drawStatedLines(p, top);
  setNamedPixels(p, data::disk_stated, 0, top);
}

} // namespace zel::art::side_panel
