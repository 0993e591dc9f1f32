#pragma once
// A game on the headless host, for tests that run frames and look at the state and the screen.

#include <gtest/gtest.h>

#include "game/game.h"
#include "headless_runtime.h"
#include "scratch_folder.h"

namespace zel::testing {

// The save file goes to a scratch folder, so no test reads or writes the player's progress.
struct HeadlessGame : HeadlessRuntime {
  explicit HeadlessGame(uint64_t seed = 1) : HeadlessRuntime(seed), game(rt) {
    game.saveFilePath = (saveFolder.path / "Zelmora.dat").string();
  }
  ScratchFolder saveFolder;
  Game game;
  GameState& s() { return game.s; }
};

} // namespace zel::testing
