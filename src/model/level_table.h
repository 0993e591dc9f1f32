#pragma once
// The hundred levels held inside the program and their difficulties.

#include <cstdint>

namespace zel {

constexpr int LevelCount = 100;
constexpr int LevelBytes = 176; // 11 rows of 16 cells, top row first

// All grids, level n at offset 176 * (n - 1).
extern const int8_t LevelTable[LevelCount * LevelBytes];
// Difficulty 1..100 of level n at index n - 1.
extern const uint8_t LevelDifficulty[LevelCount];

inline const int8_t* levelGrid(int level) { return LevelTable + LevelBytes * (level - 1); }

} // namespace zel
