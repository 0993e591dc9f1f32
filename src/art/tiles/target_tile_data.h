#pragma once
// The exact parts of the target tile: corners and edges, screws, the front rows and the clover.

#include <array>
#include <vector>

namespace zel::tiles {

struct NamedGrey {
  int x, y, grey;
};
struct TilePoint {
  int x, y;
};

// Corners, the top edge's ends and its two white highlights.
inline const std::vector<NamedGrey> TargetEdgePixels = {
    {0, 0, 6},    {1, 0, 13},   {0, 1, 14},   {49, 0, 6},   {48, 0, 14},  {49, 1, 65},
    {2, 0, 189},  {0, 2, 176},  {47, 0, 192}, {49, 2, 169}, {5, 0, 224},  {4, 0, 226},
    {3, 0, 229},  {44, 0, 224}, {45, 0, 226}, {46, 0, 228}, {1, 1, 255},  {48, 1, 255},
    {2, 1, 227},  {1, 2, 229},  {47, 1, 226}, {48, 2, 229}, {0, 3, 217},  {0, 4, 213},
    {0, 5, 210},  {0, 6, 208},  {0, 7, 205},  {49, 3, 206}, {49, 4, 209}, {49, 5, 208},
    {49, 6, 208}, {49, 7, 207},
};

// Left screws, rows from the top, columns 2 to 5.
constexpr int TopScrew[4][4] = {{187, 159, 162, 197}, {140, 156, 141, 161}, {143, 143, 128, 168}, {195, 155, 164, 206}};
constexpr int BottomScrew[4][4] = {{204, 180, 185, 209}, {141, 125, 123, 161}, {122, 169, 139, 147}, {148, 98, 98, 172}};
constexpr int ScrewUnderline[4] = {214, 216, 218, 215};

constexpr std::array<int, 4> LeftColumnLow = {205, 207, 209, 206};  // rows 39 to 42
constexpr std::array<int, 4> RightColumnLow = {204, 204, 204, 200}; // rows 39 to 42

// Rows 43 to 49 from the left edge inwards; further in, the row's middle grey.
struct FrontRow {
  std::array<int, 15> leftEnd; // 0 where the middle grey continues
  int middle;
};
inline const std::array<FrontRow, 7> FrontRows = {{
    {{175, 223, 218, 187, 197, 215, 205, 203, 203, 203, 0, 0, 0, 0, 0}, 202},
    {{113, 211, 221, 223, 220, 212, 213, 212, 214, 214, 216, 215, 217, 216, 218}, 217},
    {{91, 138, 180, 192, 194, 197, 198, 199, 201, 200, 202, 203, 205, 206, 208}, 209},
    {{98, 111, 116, 134, 143, 145, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 145},
    {{86, 119, 125, 132, 141, 145, 144, 144, 144, 144, 144, 144, 0, 0, 0}, 143},
    {{15, 126, 122, 128, 134, 139, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 137},
    {{5, 18, 90, 107, 109, 114, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 114},
}};
constexpr std::array<int, 7> FrontRightColumn = {177, 133, 107, 100, 84, 37, 5}; // rows 43 to 49

// The four leaves, row by row: up to two runs of columns.
struct CloverSpan {
  int first, last;
};
constexpr int CloverFirstRow = 6;
inline const std::array<std::array<CloverSpan, 2>, 32> CloverRows = {{
    {{{21, 24}, {0, 0}}}, {{{20, 25}, {0, 0}}}, {{{19, 26}, {0, 0}}}, {{{15, 27}, {0, 0}}},   // 6-9
    {{{13, 27}, {32, 36}}}, {{{13, 27}, {30, 37}}}, {{{12, 27}, {29, 37}}}, {{{12, 27}, {29, 37}}}, // 10-13
    {{{13, 37}, {0, 0}}}, {{{13, 37}, {0, 0}}}, {{{14, 38}, {0, 0}}}, {{{15, 39}, {0, 0}}},   // 14-17
    {{{16, 40}, {0, 0}}}, {{{12, 15}, {17, 40}}}, {{{10, 41}, {0, 0}}}, {{{9, 40}, {0, 0}}},  // 18-21
    {{{9, 40}, {0, 0}}}, {{{8, 39}, {0, 0}}}, {{{9, 31}, {34, 36}}}, {{{9, 33}, {0, 0}}},     // 22-25
    {{{10, 34}, {0, 0}}}, {{{11, 35}, {0, 0}}}, {{{12, 36}, {0, 0}}}, {{{12, 36}, {0, 0}}},   // 26-29
    {{{12, 37}, {0, 0}}}, {{{12, 19}, {22, 37}}}, {{{12, 18}, {22, 36}}}, {{{14, 17}, {22, 36}}}, // 30-33
    {{{23, 34}, {0, 0}}}, {{{23, 30}, {0, 0}}}, {{{24, 29}, {0, 0}}}, {{{25, 27}, {0, 0}}},   // 34-37
}};

// The broken dark line inside the outline, on the sides that look sideways and down.
inline const std::vector<TilePoint> CloverDarkRim = {
    // right leaf, outer side and lower edge
    {38, 17}, {39, 17}, {40, 18}, {40, 19}, {40, 20}, {40, 21}, {39, 22},
    {33, 23}, {34, 23}, {35, 23}, {36, 23}, {37, 23}, {38, 23},
    // left leaf, upper edge and outer side
    {11, 20}, {12, 20}, {13, 20}, {14, 20}, {15, 20}, {16, 20}, {10, 21}, {9, 22}, {9, 23}, {9, 24}, {10, 25}, {11, 26},
    // lower leaf, right side and lower edge
    {32, 25}, {33, 26}, {34, 26}, {34, 27}, {35, 27}, {35, 28}, {36, 29}, {36, 30}, {36, 31}, {35, 32},
    {31, 33}, {32, 33}, {33, 33}, {34, 33}, {35, 33},
    // lower leaf, bottom
    {29, 34}, {24, 35}, {28, 35}, {29, 35}, {25, 36}, {26, 36}, {27, 36}, {28, 36},
    // left leaf, lower edge
    {12, 29}, {12, 30}, {13, 31}, {18, 31}, {19, 31}, {13, 32}, {14, 32}, {16, 32}, {17, 32}, {18, 32}, {15, 33}, {16, 33},
    // upper leaf, top and left hump
    {21, 7}, {25, 7}, {20, 8}, {14, 10}, {15, 10}, {13, 12},
    // right leaf, top
    {33, 10}, {34, 10}, {31, 11}, {32, 11}, {36, 11}, {30, 12}, {37, 13},
    // beside the stem
    {22, 31},
};
constexpr TilePoint CloverDarkestPixel = {9, 22};

// The stem below the clover, its light pixels beside the left leaf and its streak inside the fill.
inline const std::vector<NamedGrey> CloverStem = {
    {21, 31, 145}, {21, 32, 131}, {20, 31, 162}, {20, 32, 212},
    {20, 33, 176}, {21, 33, 140}, {20, 34, 151}, {21, 34, 137}, {20, 35, 140}, {21, 35, 138},
    {20, 36, 142}, {21, 36, 148}, {20, 37, 156}, {21, 37, 162}, {20, 38, 172}, {21, 38, 176},
    {20, 39, 193}, {21, 39, 195},
    {21, 30, 128}, {21, 29, 103}, {22, 29, 96}, {22, 28, 88},
};

// The halo's brightest pixels and the halo beside the stem.
inline const std::vector<NamedGrey> CloverHaloPixels = {
    {34, 25, 238}, {35, 25, 254}, {36, 25, 240}, {19, 33, 244}, {17, 34, 243}, {13, 34, 232},
    {31, 35, 239}, {32, 35, 239}, {33, 35, 235}, {34, 35, 238}, {26, 6, 233}, {27, 7, 235},
    {28, 8, 236}, {28, 9, 234}, {28, 10, 235}, {28, 11, 233}, {39, 15, 232},
    {19, 34, 221}, {19, 35, 218}, {19, 36, 216}, {19, 37, 214}, {19, 38, 212},
    {22, 35, 219}, {22, 36, 238}, {22, 37, 220}, {22, 38, 212},
};

// Whether (x, y) lies in the clover's four leaves (the stem aside).
bool cloverLeafPixel(int x, int y);

} // namespace zel::tiles
