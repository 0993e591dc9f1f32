/*
 * Reads the command keys once per frame and runs the matching commands on the game state. The
 * score checks in handleCommandKeys keep a paid command from running when its cost is not covered;
 * the command deducts the cost only when it acts. Take back, load position and save position
 * compare the live board with the board they last produced, so a held key does nothing more until
 * the board changes. Restart, skip, a restored position and a new game enter a level and end the
 * frame; quit saves progress and ends the program.
 */
#include "game/game.h"
#include "game/sound_assets.h"
#include "model/commands.h"

namespace zel {

namespace {

int32_t costOf(CommandId id) { return command(id).cost; }

// True when either key is down; NoKey as the second key means the command has only one key.
bool held(const Runtime& rt, int a, int b = NoKey) { return rt.isKeyDown(a) || (b != NoKey && rt.isKeyDown(b)); }
bool held(const Runtime& rt, CommandId id) { return held(rt, command(id).key, command(id).otherKey); }

// Effects play only while soundOn is exactly 1, and the volume is set anew before every play.
void playEffect(Game& g, int sound, int volume) {
  if (g.s.soundOn != 1) return;
  g.rt.setSoundVolume(sound, volume);
  g.rt.playSound(sound);
}

// Every command that acts lights its own marker row at full intensity.
void lightMarker(GameState& s, CommandId id) {
  s.markerRow = command(id).markerRow;
  s.markerIntensity = 255;
}

// The caller returns Quit straight after, so the save and the wait end the program.
void quitAndSave(Game& g) {
  playEffect(g, SoundClick, 40);
  saveProgress(g);
  g.rt.sleepMilliseconds(413);
}

void takeBack(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(298);
  // The board about to be replaced is compared with the one this command produced last time, so a
  // key held over several frames takes back once and is charged once.
  s.takeBackDiffers = samePlayingArea(s.board, s.lastTakeBackBoard) ? 0 : 1;
  if (s.takeBackDiffers == 1) {
    playEffect(g, SoundTakeBack, 4);
    copyPlayingArea(s.takeBackBoard, s.board);
    // Remembering the board that results is what makes the next comparison find no change.
    copyPlayingArea(s.board, s.lastTakeBackBoard);
    // The player's position has to be found again because a whole earlier board replaces the live
    // one.
    findPlayer(s);
    s.score -= costOf(CommandId::TakeBack);
    s.spinCountdown = SpinFrames;
    lightMarker(s, CommandId::TakeBack);
  }
  s.takeBackDiffers = 0;
}

// skipLevelLoad 0 makes enterLevel reload the grid from the level table, and musicHoldAfterRestart
// 1 keeps enterLevel from starting the music over.
void restartLevel(Game& g) {
  GameState& s = g.s;
  playEffect(g, SoundRestart, 3);
  g.rt.sleepMilliseconds(209);
  s.playerIntensity = 1;
  s.spinCountdown = SpinFrames;
  s.skipLevelLoad = 0;
  lightMarker(s, CommandId::RestartLevel);
  s.musicHoldAfterRestart = 1;
  enterLevel(g);
}

void skipLevel(Game& g) {
  GameState& s = g.s;
  // With both holds cleared, enterLevel starts the music again for the next level.
  s.musicHoldAfterRestore = 0;
  s.playerIntensity = 1;
  if (s.playPosition < LevelCount) {
    s.score -= costOf(CommandId::SkipLevel);
    g.rt.sleepMilliseconds(CommandWaitMs);
    s.levelMoves = 0;
    ++s.playPosition;
    s.skipLevelLoad = 0;
    s.spinCountdown = SpinFrames;
    lightMarker(s, CommandId::SkipLevel);
    s.musicHoldAfterRestart = 0;
  } else {
    // The last position wraps to a new order for free.
    startNewOrder(g);
  }
  enterLevel(g);
}

// True when the stored position was restored and a level entry ended the frame.
bool loadPosition(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(CommandWaitMs);
  s.restoreDiffers = samePlayingArea(s.board, s.lastRestoreBoard) ? 0 : 1;
  if (s.restoreDiffers == 0) return false;
  s.restoreDiffers = 0;
  copyPlayingArea(s.storedBoard, s.board);
  copyPlayingArea(s.board, s.lastRestoreBoard);
  findPlayer(s);
  s.score -= costOf(CommandId::LoadPosition);
  s.spinCountdown = SpinFrames;
  // skipLevelLoad 1 makes enterLevel keep the restored board and the stored boards instead of
  // loading the level grid; enterLevel sets it back to 0.
  s.skipLevelLoad = 1;
  lightMarker(s, CommandId::LoadPosition);
  playEffect(g, SoundPositionRestored, 65);
  s.musicHoldAfterRestore = 1;
  s.playerIntensity = 1;
  enterLevel(g);
  return true;
}

void savePosition(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(CommandWaitMs);
  // Saving again from an unchanged board costs nothing and stores nothing.
  s.storeDiffers = samePlayingArea(s.board, s.lastStoreBoard) ? 0 : 1;
  if (s.storeDiffers == 1) {
    copyPlayingArea(s.board, s.lastStoreBoard);
    copyPlayingArea(s.board, s.storedBoard);
    s.score -= costOf(CommandId::SavePosition);
    lightMarker(s, CommandId::SavePosition);
    // positionStored is what allows a load; enterLevel clears it when it loads a level grid.
    s.positionStored = 1;
    playEffect(g, SoundPositionStored, 65);
  }
  s.storeDiffers = 0;
}

void toggleMusic(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(CommandWaitMs);
  // Any value other than 1 becomes 1.
  s.musicOn = s.musicOn == 1 ? 0 : 1;
  lightMarker(s, CommandId::ToggleMusic);
  if (s.musicOn == 0) g.rt.haltSound(MusicTrack);
}

void toggleSounds(Game& g) {
  GameState& s = g.s;
  g.rt.sleepMilliseconds(CommandWaitMs);
  s.soundOn = s.soundOn == 1 ? 0 : 1;
  lightMarker(s, CommandId::ToggleSounds);
  // The click comes after the toggle, so it is heard only when sounds have just been turned on.
  playEffect(g, SoundClick, 40);
}

void openNewGameQuestion(GameState& s) {
  s.confirmOpen = 1;
  // While confirmOpen is set the board and figure stay dimmed at 119, since advanceFigureFade does
  // not raise playerIntensity then.
  s.boardIntensity = 119;
  s.playerIntensity = 119;
}

void startNewGame(Game& g) {
  GameState& s = g.s;
  s.confirmOpen = 0;
  s.musicHoldAfterRestart = 0;
  // From 1 the figure fades in by 2 a frame; runFrame starts no move until it is above 71.
  s.playerIntensity = 1;
  s.musicHoldAfterRestore = 0;
  s.boardIntensity = 255;
  s.score = NewGameScore;
  // The new order is drawn before enterLevel, so the level at position 1 of the fresh order is
  // loaded.
  startNewOrder(g);
  g.rt.sleepMilliseconds(CommandWaitMs);
  enterLevel(g);
}

void declineNewGame(Game& g) {
  g.rt.sleepMilliseconds(CommandWaitMs);
  g.s.confirmOpen = 0;
  g.s.boardIntensity = 255;
}

} // namespace

void startNewOrder(Game& g) {
  GameState& s = g.s;
  s.playPosition = 1;
  s.levelMoves = 0;
  s.spinCountdown = SpinFrames;
  s.skipLevelLoad = 0;
  // startNewOrder does not enter a level itself; its callers do, and skipLevelLoad 0 makes that
  // entry load the grid.
  lightMarker(s, CommandId::RestoreGame);
  shuffleLevelOrder(g);
}

// Keys are read as held: a command whose key stays down runs again next frame, guarded only by
// its sleep and, for take back, load and save position, by comparing with its own last board.
Flow handleCommandKeys(Game& g) {
  Runtime& rt = g.rt;
  GameState& s = g.s;
  rt.sampleKeyboard();

  if (s.confirmOpen == 0) {
    if (held(rt, CommandId::QuitAndSave)) {
      quitAndSave(g);
      return Flow::Quit;
    }
    // Take back, save position and the toggles do not end the frame, so keys checked after them
    // can still act in the same frame.
    if (held(rt, CommandId::TakeBack) && s.score >= costOf(CommandId::TakeBack) && s.canTakeBack == 1) takeBack(g);
    if (held(rt, CommandId::RestartLevel)) {
      restartLevel(g);
      return Flow::EndFrame;
    }
    if (held(rt, CommandId::SkipLevel) && s.score >= costOf(CommandId::SkipLevel)) {
      skipLevel(g);
      return Flow::EndFrame;
    }
    // Only a load that actually restored ends the frame; otherwise the later keys are still read.
    if (held(rt, CommandId::LoadPosition) && s.positionStored == 1 && s.score >= costOf(CommandId::LoadPosition) &&
        loadPosition(g))
      return Flow::EndFrame;
    if (held(rt, CommandId::SavePosition) && s.score >= costOf(CommandId::SavePosition)) savePosition(g);
    if (held(rt, CommandId::ToggleMusic)) toggleMusic(g);
    if (held(rt, CommandId::ToggleSounds)) toggleSounds(g);
    if (held(rt, CommandId::RestoreGame)) openNewGameQuestion(s);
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
