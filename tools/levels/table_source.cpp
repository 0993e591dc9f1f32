// Build step: turns the level source into the program's LevelTable and LevelDifficulty.
// Usage: zelmora-level-table LEVELS.txt OUT.cpp

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "level_file.h"
#include "model/level_table.h"

using namespace zel::levels;

// Checks the parsed level source and, only if every check passes, writes a C++ file with the level
// cells and the difficulty list. Exit status 2 means wrong arguments; 1 means a bad source or a
// failed write.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LEVELS.txt OUT.cpp\n", argv[0]);
    return 2;
  }
  LevelFile file = readLevelFile(argv[1]);
  for (const auto& e : file.errors) std::fprintf(stderr, "%s: %s\n", argv[1], e.c_str());
  // Every parse error is printed before stopping, so one run reports them all.
  if (!file.errors.empty()) return 1;
  // The table is addressed by level number, so the source must hold every level in order.
  if (file.levels.size() != zel::LevelCount) {
    std::fprintf(stderr, "%s: %zu levels, expected %d\n", argv[1], file.levels.size(), zel::LevelCount);
    return 1;
  }
  for (size_t i = 0; i < file.levels.size(); ++i) {
    const LevelEntry& e = file.levels[i];
    if (e.number != static_cast<int>(i) + 1) {
      std::fprintf(stderr, "%s: level %d found where level %zu belongs\n", argv[1], e.number, i + 1);
      return 1;
    }
    if (e.difficulty < 1 || e.difficulty > 100) {
      std::fprintf(stderr, "%s: level %d has difficulty %d outside 1..100\n", argv[1], e.number, e.difficulty);
      return 1;
    }
  }
  std::ostringstream out;
  out << "// Generated from assets/levels.txt by zelmora-level-table; edit the level source instead.\n"
      << "#include \"model/level_table.h\"\n\nnamespace zel {\n\nconst int8_t LevelTable[LevelCount * LevelBytes] = {\n";
  for (const LevelEntry& e : file.levels) {
    out << "    // level " << e.number << "\n";
    for (int y = 1; y <= Rows; ++y) {
      out << "    ";
      // x and y count from 1. Each cell is printed as an int so that an int8_t value comes out as
      // a number, not a character.
      for (int x = 1; x <= Columns; ++x) out << static_cast<int>(at(e.grid, x, y)) << ",";
      out << "\n";
    }
  }
  out << "};\n\nconst uint8_t LevelDifficulty[LevelCount] = {\n";
  for (size_t i = 0; i < file.levels.size(); ++i)
    out << (i % 10 == 0 ? "    " : " ") << file.levels[i].difficulty << "," << (i % 10 == 9 ? "\n" : "");
  out << "};\n\n} // namespace zel\n";
  std::string text = out.str();
  std::ofstream o(argv[2], std::ios::binary);
  o << text;
  // The whole text is built first and then written at once. Success is reported only if the stream
  // is still good after the write.
  return o ? 0 : 1;
}
