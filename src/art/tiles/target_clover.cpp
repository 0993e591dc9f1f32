#include <algorithm>
#include <array>

#include "art/pixel_noise.h"
#include "art/sprites.h"
#include "art/tiles/target_tile_parts.h"
#include "art/tiles/tile_tables.h"

namespace zel::art::tiles {

namespace {

constexpr int Size = sprite::TileSize;
enum CloverCode { Plate = 0, Leaf = 1, DarkRim = 2, Darkest = 3 }; // the target_clover map's codes

bool leaf(int x, int y) { return x >= 0 && y >= 0 && x < Size && y < Size && cloverLeafPixel(x, y); }

bool stem(int x, int y) {
  if (x == 21 && (y == 31 || y == 32)) return true;
  return (x == 20 || x == 21) && y >= 33 && y <= 39;
}

int sidesOut(int x, int y) { return !leaf(x - 1, y) + !leaf(x + 1, y) + !leaf(x, y - 1) + !leaf(x, y + 1); }
int sidesIn(int x, int y) { return leaf(x - 1, y) + leaf(x + 1, y) + leaf(x, y - 1) + leaf(x, y + 1); }

// The leaves: fill darkening downwards, lighter at the outline and at staircase corners, then
// the broken dark rim and the stem.
void drawLeaves(Picture& picture) {
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      if (!leaf(x, y)) continue;
      const int fill = static_cast<int>(103.4 - 0.93 * y + 0.5);
      const uint64_t h = pixelHashSplitMix(x, y, 11);
      int g = std::clamp(fill + static_cast<int>(h % 3) - 1, 72, 96);
      const int out = sidesOut(x, y);
      if (out == 1) g = fill + static_cast<int>(h % 9) - 2; // plain outline: near the fill
      else if (out == 2) g = 106 + static_cast<int>(h % 23);
      else if (out >= 3) g = 126 + static_cast<int>(h % 15);
      const int code = data::target_clover.code(x, y);
      if (code == DarkRim) g = 45 + static_cast<int>(pixelHashSplitMix(x, y, 14) % 20);
      if (code == Darkest) g = 33;
      setGrey(picture, x, y, g);
    }
  setNamedPixels(picture, data::target_clover_stem);
}

using Marks = std::array<std::array<bool, Size>, Size>; // [y][x]

// Around the clover: half-tones at the staircase, elsewhere the light halo. Gives the pixels it
// painted.
Marks drawHalo(Picture& picture) {
  Marks halo{};
  for (int y = 1; y < Size - 1; ++y)
    for (int x = 1; x < Size - 1; ++x) {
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
      const uint64_t h = pixelHashSplitMix(x, y, 12);
      const int in = sidesIn(x, y);
      if (in == 2) setGrey(picture, x, y, 170 + static_cast<int>(h % 33));
      else if (in >= 3) setGrey(picture, x, y, 164 + static_cast<int>(h % 13));
      else setGrey(picture, x, y, 216 + static_cast<int>(h % 11));
    }
  for (const NamedPixel& p : data::target_clover_halo) {
    picture.set(p.x, p.y, p.colour);
    halo[p.y][p.x] = true;
  }
  halo[31][20] = halo[32][20] = true; // the stem's light pixels stay out of the plate's ring
  return halo;
}

// A faint second ring just lighter than the plate around the halo.
void drawRing(Picture& picture, const Marks& halo) {
  for (int y = 1; y < Size - 1; ++y)
    for (int x = 1; x < Size - 1; ++x) {
      if (halo[y][x] || leaf(x, y) || stem(x, y)) continue;
      if (y >= 39 && x >= 18 && x <= 22) continue; // the stem ends in plain plate
      bool nextToHalo = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nextToHalo = nextToHalo || halo[y + dy][x + dx];
      if (nextToHalo) setGrey(picture, x, y, plateRowGrey(y) + 1 + static_cast<int>(pixelHashSplitMix(x, y, 13) % 4));
    }
}

} // namespace

bool cloverLeafPixel(int x, int y) { return data::target_clover.code(x, y) != Plate; }

void drawClover(Picture& picture) {
  drawLeaves(picture);
  const Marks halo = drawHalo(picture);
  drawRing(picture, halo);
  setNamedPixels(picture, data::target_stem_end);
}

} // namespace zel::art::tiles
