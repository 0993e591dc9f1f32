#pragma once
// Small fixtures for the play tests: boards written in the usual text notation of box-pushing
// puzzles, solid-colour stand-ins for the tiles and figure frames, and a game placed on a board
// ready to move.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sound_assets.h"
#include "headless_game.h"
#include "art/sprites.h"

namespace zel::testing {

// Rows from row 1 down, columns from column 1; '#' wall, '$' crate, '.' target, '@' player,
// '*' crate on a target, '+' player on a target, anything else floor.
inline Board boardFromText(const std::vector<std::string>& rows) {
  Board board{};
  for (size_t r = 0; r < rows.size() && r < 11; ++r)
    for (size_t c = 0; c < rows[r].size() && c < 16; ++c) {
      int8_t code = CellEmpty;
      switch (rows[r][c]) {
      case '#': code = CellWall; break;
      case '$': code = CellCrate; break;
      case '.': code = CellTarget; break;
      case '@': code = CellPlayer; break;
      case '*': code = CellCrateOnTarget; break;
      case '+': code = CellPlayerOnTarget; break;
      default: break;
      }
      board[c + 1][r + 1] = code;
    }
  return board;
}

// Solid, opaque 50 x 50 stand-ins, one colour each, so that a screen pixel names what was drawn.
constexpr Colour WallColour = packColour(200, 0, 0);
constexpr Colour CrateColour = packColour(0, 200, 0);
constexpr Colour TargetColour = packColour(0, 0, 200);
constexpr Colour CrateOnTargetColour = packColour(200, 200, 0);
constexpr Colour figureColour(int frame) { return packColour(10 * frame, 100, 250); }

inline void makeSolidSprite(Runtime& rt, SpriteId id, Colour colour) { testing::solidSprite(rt, id, sprite::TileSize, sprite::TileSize, colour); }

inline void makeStandInSprites(Runtime& rt) {
  makeSolidSprite(rt, sprite::WallTile, WallColour);
  makeSolidSprite(rt, sprite::CrateTile, CrateColour);
  makeSolidSprite(rt, sprite::TargetTile, TargetColour);
  makeSolidSprite(rt, sprite::CrateOnTargetTile, CrateOnTargetColour);
  for (int frame = 1; frame <= 12; ++frame) makeSolidSprite(rt, sprite::figureFrameSprite(frame), figureColour(frame));
}

// A sound of constant level, so that a mixed sample shows whether it plays and how loud.
constexpr int16_t TestSoundLevel = 10000;
inline void makeTestSound(Runtime& rt, int sound) {
  PcmSound pcm;
  pcm.channels = 1;
  pcm.sampleRate = MixRate;
  pcm.samples.assign(MixRate, TestSoundLevel);
  rt.mixer().setSound(sound, std::move(pcm));
}
// The level of the first mixed sample of a sound that alone is playing: its volume in percent.
inline int mixedVolumePercent(Runtime& rt) {
  int16_t out[2] = {0, 0};
  rt.mixer().mix(out, 1);
  return static_cast<int>(out[0]) * 100 / TestSoundLevel;
}

// A game standing on `board` with the figure fully faded in, no spin and no level entry pending.
struct BoardGame : HeadlessGame {
  explicit BoardGame(const std::vector<std::string>& rows, uint64_t seed = 1) : HeadlessGame(seed) {
    setStartValues(game);
    GameState& st = game.s;
    st.progressLoaded = 1;
    st.board = boardFromText(rows);
    for (int x = 1; x <= PlayingColumns; ++x)
      for (int y = 1; y <= PlayingRows; ++y)
        if (st.board[x][y] == CellPlayer || st.board[x][y] == CellPlayerOnTarget) {
          st.playerX = static_cast<uint8_t>(x);
          st.playerY = static_cast<uint8_t>(y);
        }
    copyPlayingArea(st.board, st.takeBackBoard);
    st.playerFrame = 4;
    st.playerIntensity = 255;
    st.spinCountdown = 0;
    st.score = 10000;
    st.difficultyGauge = 5;
    st.bonusGauge = 10;
    makeTestSound(rt, SoundStep);
    makeTestSound(rt, SoundLevelComplete);
    makeTestSound(rt, MusicTrack);
  }
  // Runs one frame; the keys held in its keyboard sample are those given for its number.
  Flow frame() { return runFrame(game); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames presented so far; the next frame is number presented() + 1.
  uint64_t presented() const { return host.framesPresented(); }
  void holdDuringNextFrame(const std::vector<int>& keys) { host.holdKeys(presented() + 1, presented() + 1, keys); }
};

} // namespace zel::testing
