#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "art/pixel_noise.h"
#include "art/sprites.h"
#include "art/tiles/crate_tile_parts.h"
#include "art/tiles/tile_tables.h"
#include "art/tiles/tiles_parts.h"

namespace zel::art::tiles {

namespace {

constexpr int Size = sprite::TileSize;

Rgb upperHalf(int x, int y) { // y 0-24
  if (y <= 5 && (x <= 4 || x >= 45)) return cornerBlock(x, y);
  if (y <= 5) return endBoard(x, y);
  if (x <= 4 || x >= 45) return sideBoard(x, y);
  if (y == 6 || x == 5 || x == 44) return lip(x, y);
  return panelInside(x, y);
}

// The luma levels 116 to 118 are where the crate-on-target ramp changes segment; no crate colour
// may fall there, so a colour that would is moved to the nearest level outside.
Rgb clearOfRampSeam(Rgb c) {
  while (true) {
    const int grey = lumaGrey(packRgb(c));
    if (grey < 116 || grey > 118) return c;
    if (grey == 116) c = shade(c, -1, -1, 0);
    else c = shade(c, 1, 1, 0);
  }
}

void drawMirroredHalves(Picture& picture) {
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < Size; ++x) {
      const Rgb c = upperHalf(x, y);
      if (c.r == 0 && c.g == 0 && c.b == 0) continue;
      const Colour colour = packRgb(clearOfRampSeam(c));
      picture.set(x, y, colour);
      picture.set(x, 49 - y, colour);
    }
}

bool dealtBraceBody(int x, int y) { // upper half
  if (x < 6 || x > 43 || y < 7 || y > 24 || findPixel(data::crate_brace_by_lip, x, y) != nullptr) return false;
  return std::min(std::abs(x - y), std::abs(x + y - 49)) <= 3;
}

// The brace body's faint shading: its commonest colours as often as they are meant to be (half of
// it in the upper half, which the lower mirrors), the rest in rarer near shades, in shuffled places.
void drawBraceBody(Picture& picture) {
  std::vector<std::pair<int, int>> places;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < Size; ++x)
      if (dealtBraceBody(x, y)) places.push_back({x, y});
  SplitMixRandom random(0xB0D7);
  for (size_t i = places.size(); i > 1; --i) std::swap(places[i - 1], places[static_cast<size_t>(random.next() % i)]);
  size_t next = 0;
  auto deal = [&](Colour c) {
    picture.set(places[next].first, places[next].second, c);
    picture.set(places[next].first, 49 - places[next].second, c);
  };
  const NumberTable& body = data::crate_brace_body;
  for (int c = 0; c < body.rows(); ++c)
    for (int n = 0; n < body.at(c, 3) / 2 && next < places.size(); ++n, ++next) deal(packRgb(tableRgb(body, c)));
  const NumberTable& shades = data::crate_brace_body_shades;
  for (int k = 0; next < places.size(); ++k, ++next) deal(packRgb(tableRgb(shades, k % shades.rows())));
}

// The outer right column is the one place where the lower half was not drawn as a mirror.
void drawRightColumnDrift(Picture& picture) {
  const NumberTable& drift = data::crate_right_column_drift;
  for (int i = 0; i < drift.rows(); ++i) {
    const int y = drift.at(i, 0);
    const Rgb c = rgbOf(picture.at(49, y));
    picture.set(49, y, packRgb(clearOfRampSeam({c.r + drift.at(i, 1), c.g, c.b})));
  }
}

} // namespace

Picture composeCrateTile() {
  Picture picture(Size, Size);
  drawMirroredHalves(picture);
  drawBraceBody(picture);
  drawRightColumnDrift(picture);
  return picture;
}

} // namespace zel::art::tiles
