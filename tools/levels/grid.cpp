/*
 * Converts level grids to text rows and back, one character per cell code, and measures how much
 * floor is connected. Cells are addressed from 1 through at(). charToCode and codeToChar are
 * inverses for the seven known codes, so gridFromRows followed by gridToRows returns rows padded
 * to full width.
 */
#include "grid.h"

#include <vector>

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
  // An unknown code becomes '?', which charToCode rejects, so such a grid does not read back.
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

// When error is null, a failure still returns nothing but gives no reason.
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
      // Short rows are padded with blanks, so trailing spaces may be left out: a 4-character row
      // fills cells 5 onward with CellEmpty.
      char c = x <= static_cast<int>(row.size()) ? row[x - 1] : ' ';
      auto code = charToCode(c);
      if (!code) return fail(std::string("unknown cell '") + c + "' in row " + std::to_string(y));
      at(g, x, y) = *code;
    }
  }
  return g;
}

// Every row comes back at full width, trailing blanks included.
std::vector<std::string> gridToRows(const LevelGrid& g) {
  std::vector<std::string> rows;
  for (int y = 1; y <= Rows; ++y) {
    std::string row;
    for (int x = 1; x <= Columns; ++x) row += codeToChar(at(g, x, y));
    rows.push_back(row);
  }
  return rows;
}

// Breadth-first flood from the first unblocked floor cell in index order. It returns the size of
// that start cell's 4-connected region, or 0 when no unblocked floor exists. A null blocked blocks
// nothing. Callers compare the result with the total floor count to learn whether the floor is one
// piece.
int connectedFloorCount(const FloorMask& floor, const FloorMask* blocked) {
  constexpr int StepX[4] = {1, -1, 0, 0};
  constexpr int StepY[4] = {0, 0, -1, 1};
  int start = -1;
  for (int i = 0; i < GridSize; ++i)
    if (floor[i] && !(blocked && (*blocked)[i])) {
      start = i;
      break;
    }
  if (start < 0) return 0;
  FloorMask seen{};
  std::vector<int> q{start};
  seen[start] = true;
  for (size_t i = 0; i < q.size(); ++i) {
    // Index to 1-based cell: with 16 columns, index 17 gives x = 17 % 16 + 1 = 2 and y = 17 / 16 +
    // 1 = 2.
    int x = q[i] % Columns + 1, y = q[i] / Columns + 1;
    for (int d = 0; d < 4; ++d) {
      int nx = x + StepX[d], ny = y + StepY[d];
      if (nx < 1 || nx > Columns || ny < 1 || ny > Rows) continue;
      int n = (ny - 1) * Columns + (nx - 1);
      if (!floor[n] || seen[n] || (blocked && (*blocked)[n])) continue;
      seen[n] = true;
      q.push_back(n);
    }
  }
  return static_cast<int>(q.size());
}

} // namespace zel::levels
