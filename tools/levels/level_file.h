#pragma once
// The level source assets/levels.txt: for each level its number, its difficulty, its 11 rows
// between bars and a solution.
//
//   Level 2
//   Difficulty 2
//   |                |      (11 rows of 16 cells)
//   Solution lllUUr...
//
// Lines starting with ';' are comments.

#include <string>
#include <vector>

#include "grid.h"

namespace zel::levels {

struct LevelEntry {
  int number = 0;
  int difficulty = 0;
  LevelGrid grid{};
  std::string solution;
  std::string note; // comment lines after the level's first line, without their ';'
};

struct LevelFile {
  std::vector<LevelEntry> levels; // in file order
  std::vector<std::string> errors;
};

LevelFile parseLevelFile(const std::string& text);
LevelFile readLevelFile(const std::string& path);
std::string formatLevel(const LevelEntry& entry);

} // namespace zel::levels
