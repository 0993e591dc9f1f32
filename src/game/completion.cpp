#include "game/game.h"

#include <algorithm>
#include <cmath>

#include "game/sound_assets.h"

namespace zel {

namespace {
constexpr int CompletionVolume = 35;
} // namespace

void checkCompletion(Game& g) {
  GameState& s = g.s;
  for (int x = 1; x <= PlayingColumns; ++x)
    for (int y = 1; y <= PlayingRows; ++y)
      s.completionScan[static_cast<size_t>((x - 1) * PlayingRows + y)] = static_cast<uint8_t>(s.board[x][y]);
  // Crates are not counted: the level is solved when no target is left open.
  for (int i = 1; i <= 176; ++i)
    if (s.completionScan[static_cast<size_t>(i)] == CellTarget || s.completionScan[static_cast<size_t>(i)] == CellPlayerOnTarget)
      return;

  s.levelComplete = 1;
  const int64_t raised = static_cast<int64_t>(s.score) + completionBonus(s.levelMoves, s.difficultyGauge, s.score, s.playPosition);
  s.score = static_cast<int32_t>(std::clamp<int64_t>(raised, 0, HighestScore));
  g.rt.sleepMilliseconds(CommandWaitMs);
  if (s.playPosition < LevelCount) {
    ++s.playPosition;
    s.levelMoves = 0;
    s.spinCountdown = SpinFrames;
  } else {
    startNewOrder(g);
  }
  s.levelCompletePending = 1;
  if (s.soundOn == 1) {
    g.rt.setSoundVolume(SoundLevelComplete, CompletionVolume);
    g.rt.playSound(SoundLevelComplete);
  }
}

// The roundings are part of the score: t and the halved root are single-precision values, the
// rest is computed in double precision.
int32_t completionBonus(int32_t moves, int32_t difficultyGauge, int32_t score, int32_t position) {
  // A negative score never occurs in play; its root is taken as 0 rather than as not-a-number.
  const double rootOfScore = std::sqrt(static_cast<double>(std::max<int32_t>(score, 0)));
  double r;
  if (moves < 1000) {
    const float remaining = 1000.0f - static_cast<float>(moves);
    const float t = static_cast<float>(std::pow(static_cast<double>(remaining), 2.0));
    r = std::sqrt(static_cast<double>(t) * difficultyGauge + rootOfScore + position);
  } else {
    r = std::sqrt(static_cast<double>(5.0f) * difficultyGauge + rootOfScore + position);
  }
  const float h = static_cast<float>(r / 2.0);
  return static_cast<int32_t>(std::floor(h));
}

void updateBonusGauge(Game& g) {
  GameState& s = g.s;
  s.bonusGauge = s.levelMoves <= 1000 ? 10 - s.levelMoves / 100 : 0;
}

} // namespace zel
