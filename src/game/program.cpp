#include "game/game.h"

#include <csignal>

#include "game/sound_assets.h"

namespace zel {

void setStartValues(Game& game) {
  GameState& s = game.s;
  s = GameState{};
  s.cometY = game.rt.randomBetween(2, 1) == 1 ? 510 : 548;
  s.cometRed = static_cast<uint8_t>(game.rt.randomBetween(255, 0));
  s.cometGreen = static_cast<uint8_t>(game.rt.randomBetween(255, 0));
  s.cometBlue = static_cast<uint8_t>(game.rt.randomBetween(255, 0));
}

void loadEffects(Runtime& rt) {
  for (int sound = SoundLevelComplete; sound <= EffectCount; ++sound) {
    const EmbeddedSound image = embeddedSound(sound);
    rt.loadSoundFromMemory(sound, image.data, image.size);
  }
}

void loadMusic(Runtime& rt) {
  const EmbeddedSound music = embeddedSound(MusicTrack);
  rt.loadSoundFromMemorySized(MusicTrack, music.data, music.size);
}

void loadSounds(Runtime& rt) {
  loadEffects(rt);
  loadMusic(rt);
}

int startProgram(Game& game) {
  Runtime& rt = game.rt;
  // Over a file-size limit a save must fail with EFBIG, and be reported, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  game.saveFailed = false;
  setStartValues(game);
  rt.initGraphics();
  rt.startKeyboard();
  rt.startSound();
  rt.enableOggDecoder();
  loadSounds(rt);
  const Flow end = runGame(game);
  rt.releaseAll();
  // A window that could not be opened and a save that did not happen end with an error.
  return end == Flow::Quit && !game.saveFailed ? 0 : 1;
}

int startProgram(Runtime& rt) {
  Game game(rt);
  return startProgram(game);
}

} // namespace zel
