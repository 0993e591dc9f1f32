#include <cstdlib>

#include "art/pixel_noise.h"
#include "art/sprites.h"
#include "art/tiles/target_tile_parts.h"
#include "art/tiles/tile_tables.h"

namespace zel::art::tiles {

namespace {

constexpr int Size = sprite::TileSize;

int plateGrey(int x, int y) {
  int grey = plateRowGrey(y);
  const int fromMiddle = std::abs(2 * x - 49); // 1 .. 49
  if (y <= 8) grey -= fromMiddle > 33 ? 2 : fromMiddle > 19 ? 1 : 0;
  // The face is not quite even. Mirrored halves share their unevenness, so the plate stays a
  // near mirror image of itself.
  const int mirroredX = x < 25 ? x : 49 - x;
  const uint64_t h = pixelHashSplitMix(mirroredX, y, 4);
  if (h % 5 == 0) grey += 1;
  else if (h % 5 == 1) grey -= 1;
  return grey;
}

// Top edge and the two top corners; side edges: flat lines that do not darken downwards as the
// face does.
void drawEdges(Picture& picture) {
  for (int x = 3; x <= 46; ++x) {
    setGrey(picture, x, 0, 223 + (pixelHashSplitMix(x, 0, 5) % 4 == 0 ? 1 : 0) - (pixelHashSplitMix(x, 0, 6) % 4 == 0 ? 1 : 0));
    setGrey(picture, x, 1, 209 + static_cast<int>(pixelHashSplitMix(x, 1, 7) % 5) - 2);
  }
  setNamedPixels(picture, data::target_edge_pixels);
  for (int y = 8; y <= 38; ++y) setGrey(picture, 0, y, 204 + static_cast<int>(pixelHashSplitMix(0, y, 8) % 3) - 1);
  for (int y = 8; y <= 28; ++y) setGrey(picture, 49, y, 205);
  for (int y = 29; y <= 38; ++y) setGrey(picture, 49, y, 204);
}

// Screws: the right head of each pair is the left one mirrored.
void drawScrews(Picture& picture) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      setGrey(picture, 2 + col, 2 + row, data::target_top_screw.at(row, col));
      setGrey(picture, 47 - col, 2 + row, data::target_top_screw.at(row, col));
      setGrey(picture, 2 + col, 39 + row, data::target_bottom_screw.at(row, col));
      setGrey(picture, 47 - col, 39 + row, data::target_bottom_screw.at(row, col));
    }
  for (int col = 0; col < 4; ++col) {
    setGrey(picture, 2 + col, 6, data::target_screw_underline.at(0, col));
    setGrey(picture, 47 - col, 6, data::target_screw_underline.at(0, col));
  }
  setNamedPixels(picture, data::target_screw_pixels);
}

// The front: the plate's last row, the lip and the front side in shadow.
void drawFront(Picture& picture) {
  const NumberTable& rows = data::target_front_rows; // 15 left-end greys (0: the middle's), the middle
  for (int row = 0; row < rows.rows(); ++row) {
    const int y = 43 + row;
    for (int x = 0; x < 25; ++x) {
      int g = rows.at(row, 15);
      if (x < 15 && rows.at(row, x) != 0) g = rows.at(row, x);
      else if (row == 3 && x < 20) g = 143 + static_cast<int>(pixelHashSplitMix(x, y, 9) % 4); // 143 to 146
      setGrey(picture, x, y, g);
      // The right end mirrors the left within two levels.
      const int jitter = (x > 0 && x < 6) ? static_cast<int>(pixelHashSplitMix(x, y, 10) % 5) - 2 : 0;
      setGrey(picture, 49 - x, y, g + (x < 6 ? jitter : 0));
    }
  }
  setNamedPixels(picture, data::target_front_pixels);
}

} // namespace

int plateRowGrey(int y) {
  const NumberTable& bands = data::target_plate_rows;
  for (int r = 0; r < bands.rows(); ++r)
    if (y <= bands.at(r, 0)) return bands.at(r, 1);
  return bands.at(bands.rows() - 1, 1);
}

void drawPlate(Picture& picture) {
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) setGrey(picture, x, y, plateGrey(x, y));
  drawEdges(picture);
  drawScrews(picture);
  drawFront(picture);
}

} // namespace zel::art::tiles
