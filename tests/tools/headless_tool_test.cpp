// The maintainers' headless tool, zelmora-headless, as a maintainer calls it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "art/sprites.h"
#include "scratch_folder.h"

namespace zel {
namespace {

const std::string Headless = std::string(ZEL_BUILD_DIR) + "/zelmora-headless";


// A tool call that does not end on its own fails (status 124) instead of stalling the suite.
int runTool(const std::string& arguments, std::string* errors = nullptr) {
  const std::string errorFile = std::filesystem::temp_directory_path() / ("zelmora-tool-" + std::to_string(::getpid()));
  const int status = std::system(("timeout 120 " + Headless + " " + arguments + " 2>" + errorFile).c_str());
  if (errors) {
    std::ifstream in(errorFile);
    std::ostringstream text;
    text << in.rdbuf();
    *errors = text.str();
  }
  std::filesystem::remove(errorFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The maintainers' picture commands: a sprite folder that is missing is made, one that cannot be
// is refused with a message, and the fingerprint table comes out one file per builder. Writing
// the sprites alone ends the run after the first frame.
TEST(HeadlessTool, WritesSpritesIntoAFolderItMakesAndRefusesOneItCannot) {
  testing::ScratchFolder scratch;
  const std::filesystem::path sprites = scratch.path / "new" / "sprites";
  ASSERT_EQ(runTool("--sprites " + sprites.string() + " --scale 2 --backdrop 89,86,82"), 0);
  EXPECT_TRUE(std::filesystem::exists(sprites / (std::to_string(sprite::WallTile) + ".png")));
  EXPECT_TRUE(std::filesystem::exists(sprites / (std::to_string(sprite::ConfirmBox) + ".png")));

  const std::filesystem::path file = scratch.path / "a-file";
  std::ofstream(file) << "not a folder";
  std::string errors;
  EXPECT_EQ(runTool("--frames 2 --sprites " + file.string(), &errors), 1);
  EXPECT_NE(errors.find("cannot make the folder"), std::string::npos) << errors;

  const std::filesystem::path table = scratch.path / "fingerprints";
  ASSERT_EQ(runTool("--fingerprints " + table.string()), 0);
  for (const char* owner : {"tiles", "icons", "side_panel", "status_bar", "ticker", "sayings", "confirm_box", "titles",
                            "figure"}) {
    std::ifstream written(table / (std::string(owner) + ".txt"));
    std::ifstream frozen(std::filesystem::path(ZEL_SOURCE_DIR) / "tests/art/fingerprints" / (std::string(owner) + ".txt"));
    std::ostringstream a, b;
    a << written.rdbuf();
    b << frozen.rdbuf();
    EXPECT_FALSE(a.str().empty()) << owner;
    EXPECT_EQ(a.str(), b.str()) << owner << ": the tool writes the table the fingerprint test reads";
  }
}

} // namespace
} // namespace zel
