#include "grid.h"

namespace zel::levels {

char codeToChar(int8_t code) {
  switch (code) {
  case CellEmpty: return ' ';
  case CellWall: return '#';
  case CellPlayer: return '@';
  case CellCrate: return '$';
  case CellTarget: return '.';
  case CellCrateOnTarget: return '*';
  case CellPlayerOnTarget: return '+';
  default: return '?';
  }
}

std::optional<int8_t> charToCode(char c) {
  switch (c) {
  case ' ': return CellEmpty;
  case '#': return CellWall;
  case '@': return CellPlayer;
  case '$': return CellCrate;
  case '.': return CellTarget;
  case '*': return CellCrateOnTarget;
  case '+': return CellPlayerOnTarget;
  default: return std::nullopt;
  }
}

std::optional<LevelGrid> gridFromRows(const std::vector<std::string>& rows, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<LevelGrid> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (rows.size() != Rows) return fail("expected 11 rows, found " + std::to_string(rows.size()));
  LevelGrid g{};
  for (int y = 1; y <= Rows; ++y) {
    const std::string& row = rows[y - 1];
    if (row.size() > Columns) return fail("row " + std::to_string(y) + " is wider than 16 cells");
    for (int x = 1; x <= Columns; ++x) {
      char c = x <= static_cast<int>(row.size()) ? row[x - 1] : ' ';
      auto code = charToCode(c);
      if (!code) return fail(std::string("unknown cell '") + c + "' in row " + std::to_string(y));
      at(g, x, y) = *code;
    }
  }
  return g;
}

std::vector<std::string> gridToRows(const LevelGrid& g) {
  std::vector<std::string> rows;
  for (int y = 1; y <= Rows; ++y) {
    std::string row;
    for (int x = 1; x <= Columns; ++x) row += codeToChar(at(g, x, y));
    rows.push_back(row);
  }
  return rows;
}

} // namespace zel::levels
