// The real game, run by zelmora-headless, plays one level through its shipped solution.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art/sprites.h"
#include "game/game.h"
#include "scratch_folder.h"

namespace zel {
namespace {

const std::string LevelSource = std::string(ZEL_SOURCE_DIR) + "/assets/levels.txt";
const std::string Headless = std::string(ZEL_BUILD_DIR) + "/zelmora-headless";

// Level number to shipped solution, from the level source.
std::map<int, std::string> readSolutions() {
  std::map<int, std::string> solutions;
  std::ifstream in(LevelSource);
  std::string line;
  int level = 0;
  while (std::getline(in, line)) {
    if (line.rfind("Level ", 0) == 0) level = std::atoi(line.c_str() + 6);
    if (line.rfind("Solution ", 0) == 0 && level > 0) {
      std::string solution = line.substr(9);
      while (!solution.empty() && std::isspace(static_cast<unsigned char>(solution.back()))) solution.pop_back();
      solutions[level] = solution;
    }
  }
  return solutions;
}

struct RunState {
  std::map<std::string, long long> numbers;
  std::vector<int> levelOrder;
};

// The save file goes to a data folder of the test's own.
std::string runHeadless(const std::string& dataHome, const std::string& arguments) {
  std::string output;
  FILE* pipe = popen(("XDG_DATA_HOME='" + dataHome + "' " + Headless + " " + arguments).c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

RunState parseState(const std::string& json) {
  RunState state;
  // Every "name":number pair of the object; arrays and texts are passed over.
  for (size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at + 1)) {
    const size_t end = json.find('"', at + 1);
    if (end == std::string::npos || end + 1 >= json.size() || json[end + 1] != ':') break;
    const size_t value = end + 2;
    if (value < json.size() && (json[value] == '-' || std::isdigit(static_cast<unsigned char>(json[value]))))
      state.numbers[json.substr(at + 1, end - at - 1)] = std::stoll(json.substr(value));
    at = end;
    // Skip a text value so that its quotes are not taken for a name.
    if (value < json.size() && json[value] == '"') at = json.find('"', value + 1);
    if (at == std::string::npos) break;
  }
  const size_t at = json.find("\"levelOrder\":[");
  if (at != std::string::npos) {
    std::istringstream list(json.substr(at + 14, json.find(']', at) - at - 14));
    std::string item;
    while (std::getline(list, item, ',')) state.levelOrder.push_back(std::stoi(item));
  }
  return state;
}

std::string keyName(char move) {
  switch (move) {
  case 'r': case 'R': return "Right";
  case 'l': case 'L': return "Left";
  case 'u': case 'U': return "Up";
  default: return "Down";
  }
}

TEST(HeadlessPlay, TheFirstLevelIsSolvedByItsShippedSolution) {
  if (!std::filesystem::exists(LevelSource)) GTEST_SKIP() << "no level source in this tree";
  const std::map<int, std::string> solutions = readSolutions();
  ASSERT_FALSE(solutions.empty());

  char dataHome[] = "/tmp/zelmora-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(dataHome), nullptr);

  // Find a seed whose first level ships a solution of modest length.
  RunState start;
  std::string solution;
  uint64_t seed = 0;
  for (uint64_t s = 1; s <= 40 && solution.empty(); ++s) {
    start = parseState(runHeadless(dataHome, "--seed " + std::to_string(s) + " --frames 1 --state"));
    ASSERT_EQ(start.levelOrder.size(), 101u);
    const auto it = solutions.find(start.levelOrder[1]);
    if (it != solutions.end() && !it->second.empty() && it->second.size() <= 120) {
      solution = it->second;
      seed = s;
    }
  }
  ASSERT_FALSE(solution.empty()) << "no seed starts on a level with a short solution";
  ASSERT_EQ(start.numbers["playPosition"], 1);

  // The figure has faded in far enough from frame 37 on; each move then takes 18 frames, and
  // the next arrow is read in the frame of the previous commit.
  const std::string script = std::string(dataHome) + "/keys.txt";
  const int firstMove = 40;
  {
    std::ofstream keys(script);
    for (size_t i = 0; i < solution.size(); ++i) {
      const size_t frame = firstMove + 18 * i;
      keys << frame << " " << frame << " " << keyName(solution[i]) << "\n";
    }
  }
  const long long moves = static_cast<long long>(solution.size());
  const long long solvingFrame = firstMove + 18 * moves;
  const std::string common = "--seed " + std::to_string(seed) + " --keys " + script + " --state --frames ";

  // One frame before the last commit the level is still open.
  RunState before = parseState(runHeadless(dataHome, common + std::to_string(solvingFrame - 1)));
  EXPECT_EQ(before.numbers["playPosition"], 1);
  EXPECT_EQ(before.numbers["levelMoves"], moves);
  EXPECT_EQ(before.numbers["levelComplete"], 0);

  // The last commit solves it; one frame later the pause and the next level follow.
  RunState solved = parseState(runHeadless(dataHome, common + std::to_string(solvingFrame)));
  EXPECT_EQ(solved.numbers["levelComplete"], 1);
  EXPECT_EQ(solved.numbers["playPosition"], 2);
  EXPECT_EQ(solved.numbers["levelMoves"], 0);
  const long long score = start.numbers["score"];
  EXPECT_EQ(solved.numbers["score"],
            score + completionBonus(static_cast<int32_t>(moves), static_cast<int32_t>(start.numbers["difficultyGauge"]),
                                    static_cast<int32_t>(score), 1));

  RunState next = parseState(runHeadless(dataHome, common + std::to_string(solvingFrame + 2)));
  EXPECT_EQ(next.numbers["levelComplete"], 0);
  EXPECT_EQ(next.numbers["playPosition"], 2);
  EXPECT_EQ(next.numbers["exitCode"], 0);

  std::filesystem::remove_all(dataHome);
}

} // namespace
} // namespace zel
