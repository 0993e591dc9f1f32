#include "art/builders.h"
#include "art/tiles/tile_pictures.h"

namespace zel::art {

namespace {

void drawTile(Runtime& rt, SpriteId id, const tiles::TilePicture& picture) {
  rt.createSprite(id, tiles::TileSize, tiles::TileSize);
  rt.startSpriteDrawing(rt.getSpriteDrawingTarget(id));
  for (int y = 0; y < tiles::TileSize; ++y)
    for (int x = 0; x < tiles::TileSize; ++x)
      if (picture.plotted(x, y)) rt.plotPixelColour(x, y, picture.at(x, y));
  rt.finishSpriteDrawing();
}

} // namespace

void buildTiles(Runtime& rt) {
  const tiles::TilePicture crate = tiles::makeCrateTile();
  drawTile(rt, tiles::WallTileSprite, tiles::makeWallTile());
  drawTile(rt, tiles::CrateTileSprite, crate);
  drawTile(rt, tiles::TargetTileSprite, tiles::makeTargetTile());
  drawTile(rt, tiles::CrateOnTargetTileSprite, tiles::makeCrateOnTargetTile(crate));
}

} // namespace zel::art
