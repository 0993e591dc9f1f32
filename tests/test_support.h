#pragma once
// A game on the headless host, for tests that run frames and look at the state and the screen.

#include <memory>

#include "game/game.h"
#include "platform/headless_host.h"

namespace zel::testing {

struct HeadlessGame {
  explicit HeadlessGame(uint64_t seed = 1) : host(seed), rt(host), game(rt) {}
  HeadlessHost host;
  Runtime rt;
  Game game;
  GameState& s() { return game.s; }
};

} // namespace zel::testing
