#include "art/sprites.h"
#include "art/tiles/tiles_parts.h"

namespace zel::art::tiles {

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

Picture composeCrateOnTargetTile(const Picture& crate) {
  Picture picture(sprite::TileSize, sprite::TileSize);
  for (int y = 0; y < sprite::TileSize; ++y)
    for (int x = 0; x < sprite::TileSize; ++x)
      if (crate.plotted(x, y)) picture.set(x, y, greenRamp(crate.at(x, y)));
  return picture;
}

} // namespace zel::art::tiles
