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
#include "headless_runtime.h"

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
struct HeadlessGame : HeadlessRuntime {
  explicit HeadlessGame(uint64_t seed = 1) : HeadlessRuntime(seed), game(rt) {
    game.saveFilePath = (saveFolder.path / "Zelmora.dat").string();
  }
  ScratchFolder saveFolder;
  Game game;
  GameState& s() { return game.s; }
};

} // namespace zel::testing
