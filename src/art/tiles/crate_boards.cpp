#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/tiles/crate_tile.h"
#include "art/tiles/tile_random.h"
#include "art/tiles/tile_tables.h"

namespace zel::art::tiles {

namespace {

int roundToInt(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Side boards lighten by a few levels from the middle rows towards the ends.
int sideBoardLift(int y) {
  const int fromMiddle = std::abs(2 * y - 49);
  const NumberTable& steps = data::crateSideBoardLift;
  for (int r = 0; r < steps.rows(); ++r)
    if (fromMiddle <= steps.at(r, 0)) return steps.at(r, 1);
  return steps.at(steps.rows() - 1, 1);
}

// Row 4's runs of colour towards the brace ends.
bool endBoardRun(int x, int y, Rgb& colour) {
  const NumberTable& runs = data::crateEndBoardRuns;
  for (int r = 0; r < runs.rows(); ++r)
    if (runs.at(r, 0) == y && x >= runs.at(r, 1) && x <= runs.at(r, 2)) {
      colour = {runs.at(r, 3), runs.at(r, 4), runs.at(r, 5)};
      return true;
    }
  return false;
}

} // namespace

Rgb tableRgb(const NumberTable& table, int row) { return {table.at(row, 0), table.at(row, 1), table.at(row, 2)}; }

bool listedColour(std::span<const NamedPixel> pixels, int x, int y, Rgb& colour) {
  const NamedPixel* p = findPixel(pixels, x, y);
  if (p != nullptr) colour = rgbOf(p->colour);
  return p != nullptr;
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {roundToInt(a.r + (b.r - a.r) * t), roundToInt(a.g + (b.g - a.g) * t), roundToInt(a.b + (b.b - a.b) * t)};
}

Rgb wobble(Rgb c, int x, int y, uint64_t salt) {
  const uint64_t h = pixelHash(x, y, salt);
  const Rgb w = shade(c, static_cast<int>(h % 3) - 1, static_cast<int>((h / 3) % 3) - 1, static_cast<int>((h / 9) % 3) - 1);
  return {std::clamp(w.r, 0, 255), std::clamp(w.g, 0, 255), std::clamp(w.b, 0, 255)};
}

Rgb crateColour(CrateColour name) { return tableRgb(data::cratePalette, static_cast<int>(name)); }

Rgb cornerBlock(int x, int y) {
  Rgb c = NoPixel;
  listedColour(data::crateCornerBlocks, x, y, c);
  return c;
}

Rgb sideBoard(int x, int y) {
  Rgb listedPixel;
  if (listedColour(data::crateSideBoardPixels, x, y, listedPixel)) return listedPixel;
  const bool left = x <= 4;
  const int fromEdge = left ? x : 49 - x;
  const Rgb base = tableRgb(left ? data::crateLeftSideColumns : data::crateRightSideColumns, fromEdge);
  const int lift = sideBoardLift(y);
  const Rgb c = {base.r + lift, base.g + lift, base.b + (lift > 1 ? 1 : 0)};
  return lift == 0 || lift == 1 ? wobble(c, x, y, 26) : c;
}

Rgb endBoard(int x, int y) {
  Rgb c;
  if (listedColour(data::crateEndBoardPixels, x, y, c)) return c;
  if (y == 5) { // the inner edge, a little different over the brace ends
    if (x <= 11 || x >= 38) return wobble(crateColour(CrateColour::EndBoardEdgeOverBrace), x, y, 21);
    return wobble(crateColour(CrateColour::EndBoardEdge), x, y, 22);
  }
  if (endBoardRun(x, y, c)) return c;
  if (y == 0 && (x < 20 || x > 32)) { // flat over the middle, within two levels further out
    const int v = static_cast<int>(pixelHash(x, y, 23) % 4);
    return tableRgb(data::crateEndBoardTopVariants, v);
  }
  return tableRgb(data::crateEndBoardStripes, y);
}

} // namespace zel::art::tiles
