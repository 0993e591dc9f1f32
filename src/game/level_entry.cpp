#include "game/game.h"

#include "art/sprites.h"
#include "game/level_entry.h"
#include "game/sound_assets.h"
#include "model/level_table.h"

namespace zel {

namespace {

constexpr int MusicVolume = 60;

bool isLevelOrder(const LevelOrder& order) {
  bool seen[LevelCount + 1] = {};
  for (int p = 1; p <= LevelCount; ++p) {
    const int level = order[p];
    if (level < 1 || level > LevelCount || seen[level]) return false;
    seen[level] = true;
  }
  return true;
}

// A save file can pass its own checks and still hold a position or an order that names no
// level; rather than read outside the level table, such a position becomes 1 and such an order
// is drawn anew.
void repairPositionAndOrder(Game& g) {
  GameState& s = g.s;
  if (s.playPosition < 1 || s.playPosition > LevelCount) s.playPosition = 1;
  if (!isLevelOrder(s.levelOrder)) shuffleLevelOrder(g);
}

// Halves round up: position 95 fills 10 cells, difficulty 35 fills 4.
int32_t tenthsRoundedHalfUp(int value) { return (value + 5) / 10; }

} // namespace

void loadLevelGrid(GameState& s, const int8_t* grid) {
  for (int y = 1; y <= PlayingRows; ++y)
    for (int x = 1; x <= PlayingColumns; ++x) s.board[x][y] = *grid++;
  findPlayer(s);
}

void shuffleLevelOrder(Game& g) {
  LevelOrder& order = g.s.levelOrder;
  for (int i = 1; i <= LevelCount; ++i) order[i] = 0;
  for (int i = 1; i <= LevelCount; ++i) {
    int r = 0;
    bool taken = true;
    while (taken) {
      r = g.rt.randomBetween(LevelCount, 1);
      taken = false;
      for (int j = 1; j <= i; ++j)
        if (order[j] == r) {
          taken = true;
          break;
        }
    }
    order[i] = static_cast<int8_t>(r);
  }
}

void enterLevel(Game& g) {
  GameState& s = g.s;
  if (s.progressLoaded == 0) loadProgress(g);
  // A move still under way belongs to the board being replaced: it is dropped, never committed.
  s.moveState = 0;
  s.stepOffset = 0;
  s.playerFrame = 4;
  s.levelComplete = 0;
  s.canTakeBack = 0;
  createStarField(g);
  if (s.skipLevelLoad != 1) {
    repairPositionAndOrder(g);
    const int level = s.levelOrder[static_cast<size_t>(s.playPosition)];
    s.positionText = Runtime::formatNumber(s.playPosition);
    s.starSpeedSlow = 1;
    s.starSpeedMid = 2;
    s.starSpeedFast = 3;
    s.levelTitleSprite = sprite::levelTitleSprite(level);
    s.levelGauge = tenthsRoundedHalfUp(s.playPosition);
    s.difficultyGauge = tenthsRoundedHalfUp(LevelDifficulty[level - 1]);
    s.bonusGauge = 10;
    loadLevelGrid(s, levelGrid(level));
    copyPlayingArea(s.board, s.takeBackBoard);
    clearPlayingArea(s.storedBoard);
    clearPlayingArea(s.lastStoreBoard);
    clearPlayingArea(s.lastRestoreBoard);
    clearPlayingArea(s.lastTakeBackBoard);
    s.takeBackDiffers = 0;
    s.restoreDiffers = 0;
    s.storeDiffers = 0;
    s.positionStored = 0;
  }
  if (s.musicOn == 1 && s.musicHoldAfterRestore == 0 && s.musicHoldAfterRestart == 0) {
    g.rt.setSoundVolume(MusicTrack, MusicVolume);
    g.rt.playSound(MusicTrack);
  }
  s.skipLevelLoad = 0;
}

} // namespace zel
