#include "game/game.h"
#include "game/move_rules.h"

#include "art/sprites.h"

namespace zel {

namespace {

using sprite::CrateOnTargetTile;
using sprite::CrateTile;
using sprite::TargetTile;
using sprite::WallTile;
constexpr int CellPitch = 51;
constexpr int FullStep = 51;

int cellLeft(int x) { return (x - 1) * CellPitch; }
int cellTop(int y) { return (y - 1) * CellPitch; }

// The tile of a cell code, or 0 for codes that show no tile of their own.
SpriteId tileOf(int8_t code) {
  switch (code) {
  case CellWall: return WallTile;
  case CellCrate: return CrateTile;
  case CellTarget: return TargetTile;
  case CellCrateOnTarget: return CrateOnTargetTile;
  case CellPlayerOnTarget: return TargetTile;
  default: return 0;
  }
}

void drawStillCell(Game& g, int x, int y, int tileOpacity, int figureOpacity) {
  const int8_t code = g.s.board[x][y];
  if (const SpriteId tile = tileOf(code)) g.rt.showSprite(tile, cellLeft(x), cellTop(y), tileOpacity);
  if (code == CellPlayer || code == CellPlayerOnTarget)
    g.rt.showSprite(sprite::FigureFrameBase + g.s.playerFrame, cellLeft(x), cellTop(y), figureOpacity);
}

void drawStillBoard(Game& g) {
  for (int x = 1; x <= PlayingColumns; ++x)
    for (int y = 1; y <= PlayingRows; ++y) drawStillCell(g, x, y, g.s.boardIntensity, g.s.playerIntensity);
}

// One 3-pixel step of the running move; the walking frames change at 9 and 33 pixels, and the
// step that finds the full cell hands the move to its commit.
void advanceMove(GameState& s, int standing) {
  if (s.stepOffset < FullStep) {
    s.stepOffset = static_cast<int8_t>(s.stepOffset + 3);
  } else {
    s.moveState = static_cast<int8_t>(s.moveState + 1);
    s.playerFrame = static_cast<int8_t>(standing);
  }
  if (s.stepOffset == 9) s.playerFrame = static_cast<int8_t>(standing + 1);
  if (s.stepOffset == 33) s.playerFrame = static_cast<int8_t>(standing + 2);
}

void drawMovingCell(Game& g, int x, int y, int direction, bool push, int standing) {
  const GameState& s = g.s;
  const int dx = directionDx(direction), dy = directionDy(direction);
  const int shiftX = dx * s.stepOffset, shiftY = dy * s.stepOffset;
  if (x == s.playerX && y == s.playerY) {
    if (s.board[x][y] == CellPlayerOnTarget) g.rt.showSprite(TargetTile, cellLeft(x), cellTop(y), 255);
    // The figure faces the new direction from the first step, whatever it stood facing before.
    int frame = standing;
    if (s.playerFrame == standing + 1 || s.playerFrame == standing + 2) frame = s.playerFrame;
    g.rt.showSprite(sprite::FigureFrameBase + frame, cellLeft(x) + shiftX, cellTop(y) + shiftY, 255);
  } else if (push && x == s.playerX + dx && y == s.playerY + dy) {
    // The crate slides as the tile of its own code; its cell shows nothing underneath.
    g.rt.showSprite(tileOf(s.board[x][y]), cellLeft(x) + shiftX, cellTop(y) + shiftY, 255);
  } else {
    drawStillCell(g, x, y, 255, 255);
  }
}

// Cells are visited against the motion, so that a cell the pieces move into is drawn before them.
void drawMovingBoard(Game& g, int direction, bool push, int standing) {
  const bool backwards = direction == DirectionRight || direction == DirectionDown;
  for (int i = 1; i <= PlayingColumns; ++i) {
    const int x = backwards ? PlayingColumns + 1 - i : i;
    for (int j = 1; j <= PlayingRows; ++j)
      drawMovingCell(g, x, backwards ? PlayingRows + 1 - j : j, direction, push, standing);
  }
}

} // namespace

void drawBoard(Game& g) {
  GameState& s = g.s;
  if (s.moveState > 0 && s.moveState % 2 == 1) {
    const int direction = moveStateDirection(s.moveState);
    const bool push = isPushCase(moveStateCase(s.moveState));
    const int standing = 1 + 3 * direction;
    advanceMove(s, standing);
    drawMovingBoard(g, direction, push, standing);
  } else {
    drawStillBoard(g);
  }
}

void applyTileSpin(Game& g) {
  GameState& s = g.s;
  if (s.spinCountdown > 0) {
    g.rt.setSpriteAngle(WallTile, s.spinCountdown, 0);
    g.rt.setSpriteAngle(CrateTile, s.spinCountdown, 1);
    g.rt.setSpriteAngle(TargetTile, s.spinCountdown, 0);
    --s.spinCountdown;
  } else {
    // Every spun tile comes to rest upright.
    g.rt.setSpriteAngle(CrateTile, 0, 0);
    g.rt.setSpriteAngle(WallTile, 0, 0);
    g.rt.setSpriteAngle(TargetTile, 0, 0);
  }
}

void advanceFigureFade(Game& g) {
  GameState& s = g.s;
  // The game only sets odd intensities, so the fade lands on 255 exactly; the cap guards the byte.
  if (s.playerIntensity < 255 && s.confirmOpen == 0)
    s.playerIntensity = static_cast<uint8_t>(s.playerIntensity >= 253 ? 255 : s.playerIntensity + 2);
}

} // namespace zel
