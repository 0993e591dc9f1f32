// Every frame the game presents over one key script stays the frame it presented when the
// fixture was recorded: entry spins (one on a level whose walls are cut by the left edge), moves,
// the question box over the dimmed board, markers, crosses, ticker and comet. scripts/renew-frozen
// renews the fixture with this same run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace zel {
namespace {

const std::filesystem::path Fixture = std::filesystem::path(ZEL_SOURCE_DIR) / "tests/game/presented_frames";
const std::string Headless = std::string(ZEL_BUILD_DIR) + "/zelmora-headless";
constexpr int ScriptFrames = 1300;

std::vector<std::string> readLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PresentedFrames, AKeyScriptPresentsTheFramesOfTheFixture) {
  testing::ScratchFolder scratch;
  const std::filesystem::path hashes = scratch.path / "hashes.txt";
  // A data folder of its own: the run starts without a save, as the recorded one did.
  const std::string command = "XDG_DATA_HOME='" + (scratch.path / "data").string() + "' " + Headless +
                              " --seed 1 --frames " + std::to_string(ScriptFrames) + " --keys '" +
                              (Fixture / "keys.txt").string() + "' --frame-hashes '" + hashes.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::vector<std::string> expected = readLines(Fixture / "hashes.txt");
  const std::vector<std::string> presented = readLines(hashes);
  ASSERT_EQ(expected.size(), static_cast<size_t>(ScriptFrames));
  ASSERT_EQ(presented.size(), expected.size());
  int differing = 0;
  for (size_t i = 0; i < expected.size(); ++i)
    if (presented[i] != expected[i] && ++differing <= 5)
      ADD_FAILURE() << "frame " << i + 1 << " differs: " << presented[i] << " instead of " << expected[i];
  EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace zel
