#include "art/builders.h"
#include "art/picture.h"
#include "art/sprites.h"
#include "art/tiles/tile_pictures.h"

namespace zel::art {

void buildTiles(Runtime& rt) {
  const Picture crate = tiles::makeCrateTile();
  emitPicture(rt, sprite::WallTile, tiles::makeWallTile());
  emitPicture(rt, sprite::CrateTile, crate);
  emitPicture(rt, sprite::TargetTile, tiles::makeTargetTile());
  emitPicture(rt, sprite::CrateOnTargetTile, tiles::makeCrateOnTargetTile(crate));
}

} // namespace zel::art
