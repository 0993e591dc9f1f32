/*
 * Builds the target tile in two steps: the grey plate with its edges, screws and front, then the
 * clover with its halo painted over the plate.
 */
#include "art/sprites.h"
#include "art/tiles/target_tile_parts.h"
#include "art/tiles/tiles_parts.h"

namespace zel::art::tiles {

Picture composeTargetTile() {
  Picture picture(sprite::TileSize, sprite::TileSize);
  drawPlate(picture);
  drawClover(picture);
  return picture;
}

} // namespace zel::art::tiles
