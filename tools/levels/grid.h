#pragma once
// One level grid as the tools see it: 16 by 11 cell codes, row by row from the top,
// and the conversions to and from the usual text notation of box-pushing puzzles.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/game_state.h"

namespace zel::levels {

constexpr int Columns = 16;
constexpr int Rows = 11;
constexpr int GridSize = Columns * Rows;

using LevelGrid = std::array<int8_t, GridSize>;

// Cell (x, y) with x 1..16 and y 1..11, as the board addresses it.
inline int8_t& at(LevelGrid& g, int x, int y) { return g[(y - 1) * Columns + (x - 1)]; }
inline int8_t at(const LevelGrid& g, int x, int y) { return g[(y - 1) * Columns + (x - 1)]; }

// Text notation of one cell code; '?' for a code the notation cannot show.
char codeToChar(int8_t code);
// Cell code of one notation character, or nothing for a character the notation lacks.
std::optional<int8_t> charToCode(char c);

// 11 rows of 16 characters each; shorter rows are padded with floor.
std::optional<LevelGrid> gridFromRows(const std::vector<std::string>& rows, std::string* error = nullptr);
std::vector<std::string> gridToRows(const LevelGrid& g);

using FloorMask = std::array<bool, GridSize>;

// Floor cells reachable from the first floor cell, moving through floor and around the blocked
// cells (when given).
int connectedFloorCount(const FloorMask& floor, const FloorMask* blocked = nullptr);

inline bool isCrate(int8_t c) { return c == CellCrate || c == CellCrateOnTarget; }
inline bool isTarget(int8_t c) { return c == CellTarget || c == CellCrateOnTarget || c == CellPlayerOnTarget; }
inline bool isPlayer(int8_t c) { return c == CellPlayer || c == CellPlayerOnTarget; }

} // namespace zel::levels
