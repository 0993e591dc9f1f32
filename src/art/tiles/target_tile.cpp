#include <algorithm>
#include <cstdlib>

#include "art/tiles/target_tile_data.h"
#include "art/tiles/tile_pictures.h"
#include "art/tiles/tile_random.h"

namespace zel::tiles {

namespace {

using Greys = std::array<std::array<int, TileSize>, TileSize>; // [y][x]

// The plate face: one grey per row, darker towards the front edge.
int plateRowGrey(int y) {
  if (y <= 8) return 213;
  if (y <= 12) return 210;
  if (y <= 18) return 209;
  if (y <= 23) return 208;
  if (y <= 29) return 207;
  if (y <= 33) return 206;
  if (y <= 40) return 205;
  return 204;
}

int plateGrey(int x, int y) {
  int grey = plateRowGrey(y);
  const int fromMiddle = std::abs(2 * x - 49); // 1 .. 49
  if (y <= 8) grey -= fromMiddle > 33 ? 2 : fromMiddle > 19 ? 1 : 0;
  // The face is not quite even. Mirrored halves share their unevenness, so the plate stays a
  // near mirror image of itself.
  const int mirroredX = x < 25 ? x : 49 - x;
  const uint64_t h = pixelHash(mirroredX, y, 4);
  if (h % 5 == 0) grey += 1;
  else if (h % 5 == 1) grey -= 1;
  return grey;
}

bool inside(int x, int y) { return x >= 0 && y >= 0 && x < TileSize && y < TileSize; }

} // namespace

bool cloverLeafPixel(int x, int y) {
  if (y < CloverFirstRow || y >= CloverFirstRow + static_cast<int>(CloverRows.size())) return false;
  for (const CloverSpan& span : CloverRows[static_cast<size_t>(y - CloverFirstRow)])
    if (span.first != 0 && x >= span.first && x <= span.last) return true;
  return false;
}

TilePicture makeTargetTile() {
  Greys grey{};
  for (int y = 0; y < TileSize; ++y)
    for (int x = 0; x < TileSize; ++x) grey[y][x] = plateGrey(x, y);

  // Top edge and the two top corners.
  for (int x = 3; x <= 46; ++x) {
    grey[0][x] = 223 + (pixelHash(x, 0, 5) % 4 == 0 ? 1 : 0) - (pixelHash(x, 0, 6) % 4 == 0 ? 1 : 0);
    grey[1][x] = 209 + static_cast<int>(pixelHash(x, 1, 7) % 5) - 2;
  }
  for (const NamedGrey& p : TargetEdgePixels) grey[p.y][p.x] = p.grey;

  // Side edges: flat lines that do not darken downwards as the face does.
  for (int y = 8; y <= 38; ++y) grey[y][0] = 204 + static_cast<int>(pixelHash(0, y, 8) % 3) - 1;
  for (int y = 8; y <= 28; ++y) grey[y][49] = 205;
  for (int y = 29; y <= 38; ++y) grey[y][49] = 204;

  // Screws: the right head of each pair is the left one mirrored.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      grey[2 + row][2 + col] = TopScrew[row][col];
      grey[2 + row][47 - col] = TopScrew[row][col];
      grey[39 + row][2 + col] = BottomScrew[row][col];
      grey[39 + row][47 - col] = BottomScrew[row][col];
    }
  grey[41][46] = 167; // the right bottom screw's centre
  for (int col = 0; col < 4; ++col) {
    grey[6][2 + col] = ScrewUnderline[col];
    grey[6][47 - col] = ScrewUnderline[col];
  }
  grey[41][1] = 190;
  grey[41][48] = 189;

  // The front: plate's last row, the lip and the front side in shadow.
  for (int row = 0; row < 7; ++row) {
    const FrontRow& front = FrontRows[static_cast<size_t>(row)];
    const int y = 43 + row;
    for (int x = 0; x < 25; ++x) {
      int g = front.middle;
      if (x < static_cast<int>(front.leftEnd.size()) && front.leftEnd[static_cast<size_t>(x)] != 0)
        g = front.leftEnd[static_cast<size_t>(x)];
      else if (row == 3 && x < 20)
        g = 143 + static_cast<int>(pixelHash(x, y, 9) % 4); // 143 to 146
      grey[y][x] = g;
      // The right end mirrors the left within two levels.
      const int jitter = (x > 0 && x < 6) ? static_cast<int>(pixelHash(x, y, 10) % 5) - 2 : 0;
      grey[y][49 - x] = g + (x < 6 ? jitter : 0);
    }
    grey[y][49] = FrontRightColumn[static_cast<size_t>(row)];
  }
  grey[49][48] = 18; // the bottom corners' curve is the same on both sides
  for (int y = 39; y <= 42; ++y) {
    grey[y][0] = LeftColumnLow[static_cast<size_t>(y - 39)];
    grey[y][49] = RightColumnLow[static_cast<size_t>(y - 39)];
  }

  // The clover: fill darkening downwards, a broken dark rim, smoothed staircase corners.
  auto leaf = [](int x, int y) { return inside(x, y) && cloverLeafPixel(x, y); };
  auto stem = [](int x, int y) {
    if (x == 21 && (y == 31 || y == 32)) return true;
    return (x == 20 || x == 21) && y >= 33 && y <= 39;
  };
  auto sidesOut = [&](int x, int y) {
    return !leaf(x - 1, y) + !leaf(x + 1, y) + !leaf(x, y - 1) + !leaf(x, y + 1);
  };
  auto sidesIn = [&](int x, int y) {
    return leaf(x - 1, y) + leaf(x + 1, y) + leaf(x, y - 1) + leaf(x, y + 1);
  };
  for (int y = 0; y < TileSize; ++y)
    for (int x = 0; x < TileSize; ++x) {
      if (!leaf(x, y)) continue;
      const int fill = static_cast<int>(103.4 - 0.93 * y + 0.5);
      const uint64_t h = pixelHash(x, y, 11);
      int g = std::clamp(fill + static_cast<int>(h % 3) - 1, 72, 96);
      const int out = sidesOut(x, y);
      if (out == 1) g = fill + static_cast<int>(h % 9) - 2; // plain outline: near the fill
      else if (out == 2) g = 106 + static_cast<int>(h % 23);
      else if (out >= 3) g = 126 + static_cast<int>(h % 15);
      grey[y][x] = g;
    }
  for (const TilePoint& p : CloverDarkRim) grey[p.y][p.x] = 45 + static_cast<int>(pixelHash(p.x, p.y, 14) % 20);
  grey[CloverDarkestPixel.y][CloverDarkestPixel.x] = 33;
  for (const NamedGrey& p : CloverStem) grey[p.y][p.x] = p.grey;

  // Around the clover: half-tones at the staircase, then the light halo, then a faint second ring.
  std::array<std::array<bool, TileSize>, TileSize> halo{};
  for (int y = 1; y < TileSize - 1; ++y)
    for (int x = 1; x < TileSize - 1; ++x) {
      if (leaf(x, y) || stem(x, y) || (x == 20 && (y == 31 || y == 32))) continue;
      bool touchesLeaf = false, touchesStem = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          touchesLeaf = touchesLeaf || leaf(x + dx, y + dy);
          touchesStem = touchesStem || stem(x + dx, y + dy);
        }
      // The stem's halo ends with its rows 33 to 38; the stem's end sits in plain plate.
      if (!touchesLeaf && !(touchesStem && y >= 33 && y <= 38)) continue;
      halo[y][x] = true;
      const uint64_t h = pixelHash(x, y, 12);
      const int in = sidesIn(x, y);
      if (in == 2) grey[y][x] = 170 + static_cast<int>(h % 33);
      else if (in >= 3) grey[y][x] = 164 + static_cast<int>(h % 13);
      else grey[y][x] = 216 + static_cast<int>(h % 11);
    }
  for (const NamedGrey& p : CloverHaloPixels) {
    grey[p.y][p.x] = p.grey;
    halo[p.y][p.x] = true;
  }
  halo[31][20] = halo[32][20] = true; // the stem's light pixels are no part of the plate's ring
  for (int y = 1; y < TileSize - 1; ++y)
    for (int x = 1; x < TileSize - 1; ++x) {
      if (halo[y][x] || leaf(x, y) || stem(x, y)) continue;
      if (y >= 39 && x >= 18 && x <= 22) continue; // the stem ends in plain plate
      bool nextToHalo = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nextToHalo = nextToHalo || halo[y + dy][x + dx];
      if (nextToHalo) grey[y][x] = plateRowGrey(y) + 1 + static_cast<int>(pixelHash(x, y, 13) % 4);
    }
  grey[40][20] = 206;
  grey[40][21] = 206;

  TilePicture picture;
  for (int y = 0; y < TileSize; ++y)
    for (int x = 0; x < TileSize; ++x) picture.set(x, y, packColour(grey[y][x], grey[y][x], grey[y][x]));
  return picture;
}

} // namespace zel::tiles
