/*
 * Parses the level source text into level entries, reads such a file whole, and writes one entry
 * back in the same notation. Parsing never stops at a bad line: each problem is added to the
 * file's errors with its line number. Row lines collect in a buffer until eleven are in, the next
 * level header arrives or the text ends; then closeGrid turns them into the current level's grid.
 */
#include "level_file.h"

#include <fstream>
#include <sstream>

namespace zel::levels {

LevelFile parseLevelFile(const std::string& text) {
  LevelFile file;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  LevelEntry* current = nullptr;
  std::vector<std::string> rows;
  auto error = [&](const std::string& what) { file.errors.push_back("line " + std::to_string(lineNo) + ": " + what); };
  // On a failed conversion the level keeps its all-floor default grid and the error names the
  // level; the buffer is cleared either way.
  auto closeGrid = [&]() {
    if (!current) return;
    std::string why;
    auto grid = gridFromRows(rows, &why);
    if (grid)
      current->grid = *grid;
    else
      error("level " + std::to_string(current->number) + ": " + why);
    rows.clear();
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // Drops the carriage return so files with Windows line endings parse the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == ';') {
      // Comment lines before the first level header are dropped without an error.
      if (current) current->note += line.substr(1) + "\n";
      continue;
    }
    if (line.rfind("Level ", 0) == 0) {
      // A level with fewer than eleven rows is closed here, so gridFromRows judges the short grid.
      if (current && !rows.empty()) closeGrid();
      file.levels.push_back({});
      current = &file.levels.back();
      try {
        current->number = std::stoi(line.substr(6));
      } catch (...) {
        error("bad level number");
      }
    } else if (!current) {
      error("text before the first level");
    } else if (line.rfind("Difficulty ", 0) == 0) {
      try {
        current->difficulty = std::stoi(line.substr(11));
      } catch (...) {
        error("bad difficulty");
      }
    } else if (line[0] == '|') {
      if (line.size() < 2 || line.back() != '|') {
        error("a row must end with a bar");
        continue;
      }
      // Strips both bars, so "|# $|" keeps "# $".
      rows.push_back(line.substr(1, line.size() - 2));
      // A twelfth row starts a new buffer, which the next header or the end of the text closes.
      if (rows.size() == Rows) closeGrid();
    } else if (line.rfind("Solution ", 0) == 0) {
      current->solution = line.substr(9);
      if (current->solution.find_first_not_of("lurdLURD") != std::string::npos) error("solution holds a letter other than lurdLURD");
    } else {
      error("unknown line: " + line);
    }
  }
  if (current && !rows.empty()) closeGrid();
  return file;
}

LevelFile readLevelFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LevelFile file;
    file.errors.push_back("cannot read " + path);
    return file;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return parseLevelFile(buffer.str());
}

std::string formatLevel(const LevelEntry& entry) {
  std::string out = "Level " + std::to_string(entry.number) + "\n";
  out += "Difficulty " + std::to_string(entry.difficulty) + "\n";
  for (const auto& row : gridToRows(entry.grid)) out += "|" + row + "|\n";
  out += "Solution " + entry.solution + "\n";
  std::istringstream note(entry.note);
  // Each note line gets its ';' back, so parsing the output restores the note.
  for (std::string line; std::getline(note, line);) out += ";" + line + "\n";
  return out;
}

} // namespace zel::levels
