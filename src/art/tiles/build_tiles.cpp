/*
 * Emits the four tile sprites; the crate is composed once and reused, because the crate-on-target
 * tile is recoloured from its pixels.
 */
#include "art/builders.h"
#include "art/picture.h"
#include "art/sprites.h"
#include "art/tiles/tiles_parts.h"

namespace zel::art {

void buildTiles(Runtime& rt) {
  const Picture crate = tiles::composeCrateTile();
  emitPicture(rt, sprite::WallTile, tiles::composeWallTile());
  emitPicture(rt, sprite::CrateTile, crate);
  emitPicture(rt, sprite::TargetTile, tiles::composeTargetTile());
  emitPicture(rt, sprite::CrateOnTargetTile, tiles::composeCrateOnTargetTile(crate));
}

} // namespace zel::art
