#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "art/tiles/crate_tile_data.h"
#include "art/tiles/tile_pictures.h"
#include "art/tiles/tile_random.h"

namespace zel::tiles {

namespace {

Colour pack(Rgb c) { return packColour(c.r, c.g, c.b); }

int roundToInt(double v) { return static_cast<int>(std::floor(v + 0.5)); }

Rgb mix(Rgb a, Rgb b, double t) {
  return {roundToInt(a.r + (b.r - a.r) * t), roundToInt(a.g + (b.g - a.g) * t), roundToInt(a.b + (b.b - a.b) * t)};
}

Rgb shade(Rgb c, int red, int green, int blue) { return {c.r + red, c.g + green, c.b + blue}; }

// A small wobble that keeps the pixel within a level of its colour.
Rgb wobble(Rgb c, int x, int y, uint64_t salt) {
  const uint64_t h = pixelHash(x, y, salt);
  const Rgb w = shade(c, static_cast<int>(h % 3) - 1, static_cast<int>((h / 3) % 3) - 1, static_cast<int>((h / 9) % 3) - 1);
  return {std::clamp(w.r, 0, 255), std::clamp(w.g, 0, 255), std::clamp(w.b, 0, 255)};
}

// Side boards lighten by a few levels from the middle rows towards the ends.
int sideBoardLift(int y) {
  const int fromMiddle = std::abs(2 * y - 49);
  if (fromMiddle <= 3) return -1;
  if (fromMiddle <= 11) return 0;
  if (fromMiddle <= 19) return 1;
  if (fromMiddle <= 27) return 2;
  return 3;
}

Rgb sideBoard(int x, int y) {
  const bool left = x <= 4;
  const int fromEdge = left ? x : 49 - x;
  if (y == 6) return SideBoardJoinRow[static_cast<size_t>(x <= 4 ? x : x - 40)];
  if (y <= 9) {
    if (fromEdge == 0) return (left ? LeftOuterNearEnd : RightOuterNearEnd)[static_cast<size_t>(y - 7)];
    if (x == 45) return RightInnerNearEnd;
  }
  const Rgb base = (left ? LeftSideColumns : RightSideColumns)[static_cast<size_t>(fromEdge)];
  const int lift = sideBoardLift(y);
  const Rgb c = {base.r + lift, base.g + lift, base.b + (lift > 1 ? 1 : 0)};
  return lift == 0 || lift == 1 ? wobble(c, x, y, 26) : c;
}

Rgb endBoard(int x, int y) {
  if (y == 5) {
    if (x == 5) return EndBoardEdgeCorner;
    if (x == 12) return EndBoardEdgeLeftNotch;
    if (x == 37) return EndBoardEdgeRightNotch;
    if (x <= 11 || x >= 38) return wobble(EndBoardEdgeOverBrace, x, y, 21);
    return wobble(EndBoardEdge, x, y, 22);
  }
  if (x <= 7) return EndBoardLeftEnds[y][x - 5];
  if (x >= 42) return EndBoardRightEnds[y][x - 42];
  const Rgb stripe = EndBoardStripes[static_cast<size_t>(y)];
  switch (y) {
  case 0: { // flat over the middle, within two levels further out
    if (x >= 20 && x <= 32) return stripe;
    const int v = static_cast<int>(pixelHash(x, y, 23) % 4);
    const Rgb variants[4] = {{154, 76, 31}, {156, 77, 32}, {155, 78, 33}, {154, 77, 32}};
    return variants[v];
  }
  case 1: return x == 41 ? Rgb{136, 58, 20} : stripe;
  case 4:
    if (x <= 11 || x >= 38) return EndBoardRow4BraceEnds;
    if (x <= 14 || x >= 35) return Rgb{119, 33, 1};
    return stripe;
  default: return stripe;
  }
}

enum class Field { Top, Left, Right };

Field fieldOf(int x, int y) { // upper half only
  if (y < x && y < 49 - x) return Field::Top;
  return x < y ? Field::Left : Field::Right;
}

double distance(double x0, double y0, double x1, double y1) {
  return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

Rgb braceBody(int x, int y) { // the shading is dealt out afterwards, see dealBraceBody
  if (y <= 9 && x == 6) return BraceBodyByLeftLip;
  if (y <= 9 && x == 43) return BraceBodyByRightLip;
  return BraceBodyColours[0];
}

bool dealtBraceBody(int x, int y) { // upper half
  if (x < 6 || x > 43 || y < 7 || y > 24 || ((x == 6 || x == 43) && y <= 9)) return false;
  return std::min(std::abs(x - y), std::abs(x + y - 49)) <= 3;
}

// The brace body's faint shading: its commonest colours as often as they are meant to be (half of
// it in the upper half, which the lower mirrors), the rest in rarer near shades, in shuffled places.
void dealBraceBody(TilePicture& picture) {
  std::vector<std::pair<int, int>> places;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < TileSize; ++x)
      if (dealtBraceBody(x, y)) places.push_back({x, y});
  TileRandom random(0xB0D7);
  for (size_t i = places.size(); i > 1; --i) std::swap(places[i - 1], places[static_cast<size_t>(random.next() % i)]);
  size_t next = 0;
  for (size_t c = 0; c < BraceBodyColours.size(); ++c)
    for (int n = 0; n < BraceBodyPixels[c] / 2 && next < places.size(); ++n, ++next) {
      picture.set(places[next].first, places[next].second, pack(BraceBodyColours[c]));
      picture.set(places[next].first, 49 - places[next].second, pack(BraceBodyColours[c]));
    }
  for (size_t k = 0; next < places.size(); ++k, ++next) {
    const Colour shade = pack(BraceBodyShades[k % BraceBodyShades.size()]);
    picture.set(places[next].first, places[next].second, shade);
    picture.set(places[next].first, 49 - places[next].second, shade);
  }
}

Rgb panelInside(int x, int y) { // x 6-43, y 7-24
  const int alongMain = std::abs(x - y), alongCross = std::abs(x + y - 49);
  const int offset = std::min(alongMain, alongCross);
  const Field field = fieldOf(x, y);
  if (offset <= 3) return braceBody(x, y);
  if (offset == 4) return wobble(BraceRim, x, y, 25);
  if (offset == 5) return wobble(field == Field::Top ? BraceEdgeByEndField : BraceEdgeBySideField, x, y, 27);

  if (field == Field::Top) {
    if (x == 24 && y == 18) return EndFieldShadowEnds;
    if (x == 25 && y == 18) return Rgb{196, 129, 61};
    if (alongMain == 7 || alongCross == 7) {
      const double middleness = std::min(1.0, 1.6 * (1.0 - std::abs(y - 12.5) / 5.5));
      const Rgb c = mix(EndFieldShadowEnds, EndFieldShadowMiddle, middleness);
      return middleness < 0.5 ? c : wobble(c, x, y, 28);
    }
    if (offset == 6) return wobble(EndFieldShadowBlend, x, y, 29);
    if (y == 7 && x == 24) return Rgb{208, 145, 83};
    if (y == 7 && x == 25) return Rgb{211, 148, 85};
    const double t = std::min(1.0, distance(x, y, 24.5, 7.0) / 8.5);
    return t < 0.5 ? mix(EndFieldBright, EndFieldFar, t) : wobble(mix(EndFieldBright, EndFieldFar, t), x, y, 30);
  }

  const bool left = field == Field::Left;
  const bool nearApex = y >= 22; // the shadow steps one pixel out over the last rows
  const int shadowOffset = nearApex ? 7 : 6;
  if (offset == shadowOffset) {
    if (nearApex) return wobble(SideFieldShadowNearApex, x, y, 31);
    const int fromLip = left ? x - 6 : 43 - x; // 0 .. 10 along the arm
    const Rgb c = mix(SideFieldShadowAtLip, SideFieldShadowDeep, 1.0 - std::abs(fromLip - 5) / 5.0);
    return fromLip == 5 ? c : wobble(c, x, y, 32);
  }
  const double lipX = left ? 6.0 : 43.0;
  const double t = std::min(1.0, distance(x, y, lipX, 24.5) / 10.0);
  Rgb c;
  if (left) c = t >= 1.0 && x >= 15 ? LeftFieldApex : mix(LeftFieldDark, LeftFieldFar, t);
  else c = t >= 1.0 && x <= 34 ? RightFieldApex : mix(RightFieldDark, RightFieldFar, t);
  return t < 0.5 ? c : wobble(c, x, y, 33);
}

Rgb lip(int x, int y) { // row 6, x 5-44, and columns 5 and 44 down to the middle
  if (y == 6) {
    if (x == 5) return mix(LipCreamLeft[0], LeftLipOverBrace[0], 0.5);
    if (x <= 11) return LipCreamLeft[static_cast<size_t>(x - 6)];
    if (x == 12) return mix(LipCreamLeft[5], LipHighlightLeft, 0.5);
    if (x == 25) return LipHighlightAt25;
    if (x <= 26) return mix(LipHighlightLeft, LipHighlightPeak, (x - 13) / 13.0);
    if (x <= 36) return mix(LipHighlightPeak, LipHighlightRight, (x - 26) / 10.0);
    if (x == 37) return mix(LipHighlightRight, LipCreamRight[0], 0.5);
    if (x <= 43) return LipCreamRight[static_cast<size_t>(x - 38)];
    return LipCreamCorner;
  }
  const bool left = x == 5;
  if (y <= 10) return (left ? LeftLipOverBrace : RightLipOverBrace)[static_cast<size_t>(y - 7)];
  const double towardsMiddle = (y - 11) / 13.0;
  return left ? mix(LeftLipEnd, LeftLipMiddle, towardsMiddle) : mix(RightLipEnd, RightLipMiddle, towardsMiddle);
}

Rgb upperHalf(int x, int y) { // y 0-24
  if (y <= 5 && (x <= 4 || x >= 45)) return x <= 4 ? TopLeftBlock[y][x] : TopRightBlock[y][x - 45];
  if (y <= 5) return endBoard(x, y);
  if (x <= 4 || x >= 45) return sideBoard(x, y);
  if (y == 6 || x == 5 || x == 44) return lip(x, y);
  return panelInside(x, y);
}

// The luma levels 116 to 118 are where the crate-on-target ramp changes segment; no crate colour
// may fall there, so a colour that would is moved to the nearest level outside.
Rgb clearOfRampSeam(Rgb c) {
  while (true) {
    const int grey = lumaGrey(packColour(c.r, c.g, c.b));
    if (grey < 116 || grey > 118) return c;
    if (grey == 116) c = shade(c, -1, -1, 0);
    else c = shade(c, 1, 1, 0);
  }
}

} // namespace

TilePicture makeCrateTile() {
  TilePicture picture;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < TileSize; ++x) {
      const Rgb c = upperHalf(x, y);
      if (c.r == 0 && c.g == 0 && c.b == 0) continue;
      const Colour colour = pack(clearOfRampSeam(c));
      picture.set(x, y, colour);
      picture.set(x, 49 - y, colour);
    }
  dealBraceBody(picture);
  // The outer right column is the one place where the lower half was not drawn as a mirror.
  constexpr int RightColumnRows[10] = {46, 45, 44, 43, 40, 39, 37, 36, 32, 30};
  constexpr int RightColumnDrift[10] = {9, 6, 4, 11, 3, 5, 2, 4, 3, 2};
  for (int i = 0; i < 10; ++i) {
    const Colour c = picture.at(49, RightColumnRows[i]);
    const Rgb lighter = clearOfRampSeam({colourRed(c) + RightColumnDrift[i], colourGreen(c), colourBlue(c)});
    picture.set(49, RightColumnRows[i], pack(lighter));
  }
  return picture;
}

} // namespace zel::tiles
