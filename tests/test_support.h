#pragma once
// A game on the headless host, for tests that run frames and look at the state and the screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/game.h"
#include "platform/headless_host.h"

namespace zel::testing {

// A fresh folder of the test's own, removed with it.
struct ScratchFolder {
  ScratchFolder() {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("zelmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path path;
};

// A whole file as bytes (empty when it cannot be read), and bytes written as a whole file, its
// folder made first.
inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The save file goes to a scratch folder, so no test reads or writes the player's progress.
struct HeadlessGame {
  explicit HeadlessGame(uint64_t seed = 1) : host(seed), rt(host), game(rt) {
    game.saveFilePath = (saveFolder.path / "Zelmora.dat").string();
  }
  ScratchFolder saveFolder;
  HeadlessHost host;
  Runtime rt;
  Game game;
  GameState& s() { return game.s; }
};

// A suite whose tests read the sprites that `build` made: it runs once for the whole suite.
template <void (*build)(Runtime&)> class BuiltOnce : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    game_ = new HeadlessGame(1);
    build(game_->rt);
  }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }
  static const Runtime& rt() { return game_->rt; }

private:
  static inline HeadlessGame* game_ = nullptr;
};

// An opaque sprite of one colour.
inline void solidSprite(Runtime& rt, SpriteId id, int width, int height, Colour colour) {
  rt.createSprite(id, width, height);
  rt.startSpriteDrawing(rt.getSpriteDrawingTarget(id));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rt.plotPixelColour(x, y, colour);
  rt.finishSpriteDrawing();
}

} // namespace zel::testing
