#include "game/level_table.h"

namespace zel {

// Placeholder until the level source is compiled in: every level is empty floor.
const int8_t LevelTable[LevelCount * LevelBytes] = {};
const uint8_t LevelDifficulty[LevelCount] = {
    30, 2,  8,  8,  34, 70, 79, 28, 27, 30, 11, 54, 30, 90, 8,  57, 73, 51, 32, 28,
    52, 81, 44, 16, 59, 4,  6,  32, 26, 73, 31, 10, 2,  6,  1,  14, 22, 70, 22, 59,
    88, 88, 93, 26, 4,  89, 41, 28, 90, 90, 70, 5,  8,  22, 7,  14, 63, 66, 75, 83,
    16, 40, 100, 79, 45, 89, 14, 63, 93, 74, 65, 65, 91, 87, 93, 83, 94, 30, 90, 91,
    86, 93, 93, 73, 36, 22, 60, 22, 75, 84, 92, 68, 92, 93, 94, 92, 100, 93, 71, 70};

} // namespace zel
