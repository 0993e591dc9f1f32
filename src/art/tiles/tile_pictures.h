#pragma once
// The four board tiles as pictures held in the program, before they go into sprites.

#include <array>

#include "platform/runtime.h"

namespace zel::tiles {

constexpr int TileSize = 50;

constexpr SpriteId WallTileSprite = 1;
constexpr SpriteId CrateTileSprite = 3;
constexpr SpriteId TargetTileSprite = 4;
constexpr SpriteId CrateOnTargetTileSprite = 25;

// A tile picture. Black is never a plotted colour, so a black entry marks a pixel the builder skips
// and the sprite leaves transparent.
struct TilePicture {
  std::array<Colour, TileSize * TileSize> pixels{};

  Colour at(int x, int y) const { return pixels[static_cast<size_t>(y * TileSize + x)]; }
  void set(int x, int y, Colour c) { pixels[static_cast<size_t>(y * TileSize + x)] = c; }
  bool plotted(int x, int y) const { return at(x, y) != 0; }
};

TilePicture makeWallTile();
TilePicture makeCrateTile();
TilePicture makeTargetTile();
TilePicture makeCrateOnTargetTile(const TilePicture& crate);

// The recolouring of the crate into greens: Rec. 601 luma, truncated, onto a two-part green ramp.
int lumaGrey(Colour c);
Colour greenRamp(Colour c);

} // namespace zel::tiles
