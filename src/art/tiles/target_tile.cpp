#include "art/sprites.h"
#include "art/tiles/target_tile.h"
#include "art/tiles/tile_pictures.h"

namespace zel::art::tiles {

Picture makeTargetTile() {
  Picture picture(sprite::TileSize, sprite::TileSize);
  paintPlate(picture);
  paintClover(picture);
  return picture;
}

} // namespace zel::art::tiles
