#include "game/game.h"
#include "game/sound_assets.h"

namespace zel {

namespace {

constexpr int32_t TakeBackCost = 10;
constexpr int32_t SkipCost = 999;
constexpr int32_t LoadPositionCost = 50;
constexpr int32_t SavePositionCost = 10;

bool held(const Runtime& rt, int a, int b = -1) { return rt.isKeyDown(a) || (b >= 0 && rt.isKeyDown(b)); }

void playEffect(Game& g, int sound, int volume) {
  if (g.s.soundOn != 1) return;
  g.rt.setSoundVolume(sound, volume);
  g.rt.playSound(sound);
}

void lightMarker(GameState& s, int row) {
  s.markerRow = static_cast<int8_t>(row);
  s.markerIntensity = 255;
}

void quitAndSave(Game& g) {
  playEffect(g, SoundClick, 40);
  saveProgress(g);
  g.rt.sleepMilliseconds(413);
}

void takeBack(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(298);
  s.takeBackDiffers = samePlayingArea(s.board, s.lastTakeBackBoard) ? 0 : 1;
  if (s.takeBackDiffers == 1) {
    playEffect(g, SoundTakeBack, 4);
    copyPlayingArea(s.takeBackBoard, s.board);
    copyPlayingArea(s.board, s.lastTakeBackBoard);
    findPlayer(s);
    s.score -= TakeBackCost;
    s.spinCountdown = 90;
    lightMarker(s, 1);
  }
  s.takeBackDiffers = 0;
}

void restartLevel(Game& g) {
  GameState& s = g.s;
  playEffect(g, SoundRestart, 3);
  g.rt.sleepMilliseconds(209);
  s.playerIntensity = 1;
  s.spinCountdown = 90;
  s.skipLevelLoad = 0;
  lightMarker(s, 2);
  s.musicHoldAfterRestart = 1;
  enterLevel(g);
}

void skipLevel(Game& g) {
  GameState& s = g.s;
  s.musicHoldAfterRestore = 0;
  s.playerIntensity = 1;
  if (s.playPosition < 100) {
    s.score -= SkipCost;
    g.rt.sleepMilliseconds(299);
    s.levelMoves = 0;
    ++s.playPosition;
    s.skipLevelLoad = 0;
    s.spinCountdown = 90;
    lightMarker(s, 3);
    s.musicHoldAfterRestart = 0;
  } else {
    // The last position wraps to a new order for free.
    s.playPosition = 1;
    s.levelMoves = 0;
    s.spinCountdown = 90;
    s.skipLevelLoad = 0;
    lightMarker(s, 8);
    shuffleLevelOrder(g);
  }
  enterLevel(g);
}

// True when the stored position was restored and a level entry ended the frame.
bool loadPosition(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(299);
  s.restoreDiffers = samePlayingArea(s.board, s.lastRestoreBoard) ? 0 : 1;
  if (s.restoreDiffers == 0) return false;
  s.restoreDiffers = 0;
  copyPlayingArea(s.storedBoard, s.board);
  copyPlayingArea(s.board, s.lastRestoreBoard);
  findPlayer(s);
  s.score -= LoadPositionCost;
  s.spinCountdown = 90;
  s.skipLevelLoad = 1;
  lightMarker(s, 4);
  playEffect(g, SoundPositionRestored, 65);
  s.musicHoldAfterRestore = 1;
  s.playerIntensity = 1;
  enterLevel(g);
  return true;
}

void savePosition(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(299);
  s.storeDiffers = samePlayingArea(s.board, s.lastStoreBoard) ? 0 : 1;
  if (s.storeDiffers == 1) {
    copyPlayingArea(s.board, s.lastStoreBoard);
    copyPlayingArea(s.board, s.storedBoard);
    s.score -= SavePositionCost;
    lightMarker(s, 5);
    s.positionStored = 1;
    playEffect(g, SoundPositionStored, 65);
  }
  s.storeDiffers = 0;
}

void toggleMusic(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(299);
  s.musicOn = s.musicOn == 1 ? 0 : 1;
  lightMarker(s, 6);
  if (s.musicOn == 0) g.rt.haltSound(MusicTrack);
}

void toggleSounds(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(299);
  s.soundOn = s.soundOn == 1 ? 0 : 1;
  lightMarker(s, 7);
  playEffect(g, SoundClick, 40);
}

void openNewGameQuestion(GameState& s) {
  s.confirmOpen = 1;
  s.boardIntensity = 119;
  s.playerIntensity = 119;
}

void startNewGame(Game& g) {
  GameState& s = g.s;
  s.confirmOpen = 0;
  s.musicHoldAfterRestart = 0;
  s.playerIntensity = 1;
  s.musicHoldAfterRestore = 0;
  s.boardIntensity = 255;
  s.playPosition = 1;
  s.skipLevelLoad = 0;
  s.score = 10000;
  s.spinCountdown = 90;
  s.levelMoves = 0;
  lightMarker(s, 8);
  shuffleLevelOrder(g);
  g.rt.sleepMilliseconds(299);
  enterLevel(g);
}

void declineNewGame(Game& g) {
  g.rt.sleepMilliseconds(299);
  g.s.confirmOpen = 0;
  g.s.boardIntensity = 255;
}

} // namespace

// Keys are read as held: a command whose key stays down runs again next frame, guarded only by
// its sleep and, for take back, load and save position, by comparing with its own last board.
Flow handleCommandKeys(Game& g) {
  Runtime& rt = g.rt;
  GameState& s = g.s;
  rt.sampleKeyboard();

  if (s.confirmOpen == 0) {
    if (held(rt, key::Esc, key::F9)) {
      quitAndSave(g);
      return Flow::Quit;
    }
    if (held(rt, key::F1) && s.score >= TakeBackCost && s.canTakeBack == 1) takeBack(g);
    if (held(rt, key::F2)) {
      restartLevel(g);
      return Flow::EndFrame;
    }
    if (held(rt, key::F3) && s.score >= SkipCost) {
      skipLevel(g);
      return Flow::EndFrame;
    }
    if (held(rt, key::F4, key::L) && s.positionStored == 1 && s.score >= LoadPositionCost && loadPosition(g))
      return Flow::EndFrame;
    if (held(rt, key::F5, key::S) && s.score >= SavePositionCost) savePosition(g);
    if (held(rt, key::F6)) toggleMusic(g);
    if (held(rt, key::F7)) toggleSounds(g);
    if (held(rt, key::R)) openNewGameQuestion(s);
  }

  // Also in the frame in which R has just opened the question.
  if (s.confirmOpen == 1) {
    if (held(rt, key::Y, key::Z)) {
      startNewGame(g);
      return Flow::EndFrame;
    }
    if (held(rt, key::N, key::Esc)) declineNewGame(g);
  }
  return Flow::Continue;
}

} // namespace zel
