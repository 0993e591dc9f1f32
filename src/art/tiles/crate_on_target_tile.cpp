#include "art/tiles/tile_pictures.h"

namespace zel::tiles {

int lumaGrey(Colour c) {
  return (299 * colourRed(c) + 587 * colourGreen(c) + 114 * colourBlue(c)) / 1000;
}

// Two segments that leave grey levels 116 to 118 unused: the crate never has them, and the
// jump there keeps the panel's greens apart from the frame's.
Colour greenRamp(Colour c) {
  const int grey = lumaGrey(c);
  const int green = grey <= 118 ? 35 * grey / 32 : grey + 9;
  const int blue = grey <= 118 ? 0 : 17 * (grey - 118) / 30;
  return packColour(0, green, blue);
}

TilePicture makeCrateOnTargetTile(const TilePicture& crate) {
  TilePicture picture;
  for (int y = 0; y < TileSize; ++y)
    for (int x = 0; x < TileSize; ++x)
      if (crate.plotted(x, y)) picture.set(x, y, greenRamp(crate.at(x, y)));
  return picture;
}

} // namespace zel::tiles
