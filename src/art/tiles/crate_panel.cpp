#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/tiles/crate_tile_parts.h"
#include "art/tiles/tile_tables.h"

namespace zel::art::tiles {

namespace {

enum class Field { Top, Left, Right };

Field fieldOf(int x, int y) { // upper half only
  if (y < x && y < 49 - x) return Field::Top;
  return x < y ? Field::Left : Field::Right;
}

double distance(double x0, double y0, double x1, double y1) {
  return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

Rgb pixelColour(int x, int y) { // a listed lip pixel
  return rgbOf(findPixel(data::crate_lip_pixels, x, y)->colour);
}

Rgb braceBody(int x, int y) { // the shading is dealt out afterwards (drawBraceBody)
  Rgb c;
  if (listedColour(data::crate_brace_by_lip, x, y, c)) return c;
  return tableRgb(data::crate_brace_body, 0);
}

// Top field: brightest at the middle of the lip, falling evenly to the ends and apex.
Rgb topField(int x, int y, int alongMain, int alongCross, int offset) {
  Rgb listedPixel;
  if (listedColour(data::crate_field_pixels, x, y, listedPixel)) return listedPixel;
  if (alongMain == 7 || alongCross == 7) { // the shadow beside the brace
    const double middleness = std::min(1.0, 1.6 * (1.0 - std::abs(y - 12.5) / 5.5));
    const Rgb c = mixRoundedHalfUp(paletteRgb('n'), paletteRgb('m'), middleness);
    return middleness < 0.5 ? c : wobble(c, x, y, 28);
  }
  if (offset == 6) return wobble(paletteRgb('b'), x, y, 29);
  const double t = std::min(1.0, distance(x, y, 24.5, 7.0) / 8.5);
  const Rgb c = mixRoundedHalfUp(paletteRgb('B'), paletteRgb('F'), t);
  return t < 0.5 ? c : wobble(c, x, y, 30);
}

// Left and right fields: darkest at the middle of the lip, rising evenly to the ends and apex.
Rgb sideField(int x, int y, bool left, int offset) {
  const bool nearApex = y >= 22; // the shadow steps one pixel out over the last rows
  const int shadowOffset = nearApex ? 7 : 6;
  if (offset == shadowOffset) {
    if (nearApex) return wobble(paletteRgb('x'), x, y, 31);
    const int fromLip = left ? x - 6 : 43 - x; // 0 .. 10 along the arm
    const Rgb c = mixRoundedHalfUp(paletteRgb('p'), paletteRgb('d'), 1.0 - std::abs(fromLip - 5) / 5.0);
    return fromLip == 5 ? c : wobble(c, x, y, 32);
  }
  const double lipX = left ? 6.0 : 43.0;
  const double t = std::min(1.0, distance(x, y, lipX, 24.5) / 10.0);
  Rgb c;
  if (left) c = t >= 1.0 && x >= 15 ? paletteRgb('a') : mixRoundedHalfUp(paletteRgb('L'), paletteRgb('l'), t);
  else c = t >= 1.0 && x <= 34 ? paletteRgb('A') : mixRoundedHalfUp(paletteRgb('D'), paletteRgb('r'), t);
  return t < 0.5 ? c : wobble(c, x, y, 33);
}

} // namespace

Rgb lip(int x, int y) {
  Rgb listedPixel;
  if (listedColour(data::crate_lip_pixels, x, y, listedPixel)) return listedPixel;
  // Every other lip pixel lies between the two ends of one blend, and takes its colour evenly
  // from them by its distance along the way.
  const NumberTable& blends = data::crate_lip_blends;
  for (int r = 0; r < blends.rows(); ++r) {
    const int x0 = blends.at(r, 0), y0 = blends.at(r, 1), x1 = blends.at(r, 2), y1 = blends.at(r, 3);
    const int fromStart = std::abs(x - x0) + std::abs(y - y0), toEnd = std::abs(x1 - x) + std::abs(y1 - y);
    const int length = std::abs(x1 - x0) + std::abs(y1 - y0);
    if (fromStart + toEnd == length) return mixRoundedHalfUp(pixelColour(x0, y0), pixelColour(x1, y1), fromStart / double(length));
  }
  return NoPixel;
}

Rgb panelInside(int x, int y) {
  const int alongMain = std::abs(x - y), alongCross = std::abs(x + y - 49);
  const int offset = std::min(alongMain, alongCross);
  const Field field = fieldOf(x, y);
  if (offset <= 3) return braceBody(x, y);
  if (offset == 4) return wobble(paletteRgb('R'), x, y, 25);
  if (offset == 5) {
    const char edge = field == Field::Top ? 'T' : 'S';
    return wobble(paletteRgb(edge), x, y, 27);
  }
  if (field == Field::Top) return topField(x, y, alongMain, alongCross, offset);
  return sideField(x, y, field == Field::Left, offset);
}

} // namespace zel::art::tiles
