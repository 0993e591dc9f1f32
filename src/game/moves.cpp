#include "game/game.h"
#include "game/move_rules.h"
#include "game/sound_assets.h"

namespace zel {

namespace {
constexpr int StepVolume = 3;
constexpr int ArrowKeys[DirectionCount] = {key::Right, key::Left, key::Up, key::Down};
} // namespace

void startMove(Game& g) {
  GameState& s = g.s;
  if (s.confirmOpen == 1 || s.stepOffset != 0 || s.playerIntensity <= 71) return;
  // A start leaves the board alone, so every held arrow is tested on the same board; each one
  // that fits counts, and the last in the order right, left, up, down is the move that runs.
  for (int d = 0; d < DirectionCount; ++d) {
    if (!g.rt.isKeyDown(ArrowKeys[d])) continue;
    const int v = findMoveCase(s.board, s.playerX, s.playerY, d);
    if (v == NoMoveCase) continue;
    copyPlayingArea(s.board, s.takeBackBoard);
    s.moveState = static_cast<int8_t>(runningMoveState(d, v));
    ++s.levelMoves;
    s.canTakeBack = 1;
    if (s.soundOn == 1) {
      g.rt.setSoundVolume(SoundStep, StepVolume);
      g.rt.playSound(SoundStep);
    }
  }
}

void commitMove(Game& g) {
  GameState& s = g.s;
  if (s.moveState == 0 || s.moveState % 2 != 0) return;
  const int d = moveStateDirection(s.moveState);
  const int v = moveStateCase(s.moveState);
  applyMoveCase(s.board, s.playerX, s.playerY, d, v);
  s.playerX = static_cast<uint8_t>(s.playerX + directionDx(d));
  s.playerY = static_cast<uint8_t>(s.playerY + directionDy(d));
  s.moveState = 0;
  s.stepOffset = 0;
}

} // namespace zel
