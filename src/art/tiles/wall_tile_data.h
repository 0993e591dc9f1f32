#pragma once
// The exact parts of the wall tile: its silhouette, the grain of its light bevel, the dotted frame,
// the dark pixels of its corners and the tones it is painted with.

#include <array>
#include <vector>

namespace zel::tiles {

struct WallPoint {
  int x, y;
};
struct WallSpan { // transparent columns first to last of one row
  int y, first, last;
};

inline const std::vector<WallSpan> WallCuts = {
    {0, 0, 2}, {0, 47, 49}, {1, 0, 1}, {1, 48, 49}, {2, 0, 0},  {2, 49, 49}, {3, 49, 49},
    {46, 49, 49}, {47, 0, 0}, {47, 48, 49}, {48, 0, 1}, {48, 47, 49}, {49, 0, 3}, {49, 46, 49},
};

constexpr int WallFaceFirst = 6, WallFaceLast = 44;
// No face pixel outside the dotted frame is lighter than this.
constexpr int WallFaceCeiling = 163;

// Ribs across the light bevel's lines 1 to 4, and the bright dots of its line 5.
inline const std::vector<int> WallTopRibs = {4, 6, 8, 9, 10, 11, 13, 15, 16, 18, 20, 23, 25, 30, 32, 37, 42};
inline const std::vector<int> WallLeftRibs = {4, 6, 8, 9, 11, 13, 15, 16, 18, 20, 21, 23, 25, 30, 32, 34, 35, 37, 39, 42};
inline const std::vector<int> WallTopDots = {7, 10, 12, 14, 17, 19, 24, 26, 29, 31, 33, 36, 38, 43};
inline const std::vector<int> WallLeftDots = {7, 9, 10, 12, 14, 17, 19, 24, 26, 29, 31, 33, 34, 36, 38, 43};
// The dotted frame's right side (column 43) and bottom side (row 43) fade out after these.
inline const std::vector<int> WallFrameFarDots = {7, 10, 12, 15, 16};

// Light bevel lines 1 to 5: tone on a rib (or dot) and between.
constexpr std::array<int, 6> WallLightRibTone = {0, 182, 204, 201, 175, 201};
constexpr std::array<int, 6> WallLightGapTone = {132, 133, 173, 167, 145, 139};
// Dark bevel lines 0 (the edge) to 4 (beside the face).
constexpr std::array<int, 5> WallDarkLineTone = {88, 91, 91, 86, 93};

struct WallNamedTone {
  int x, y, v;
};
inline const std::vector<WallNamedTone> WallNamedTones = {
    {6, 6, 202}, {42, 6, 180}, {6, 42, 192}, {44, 43, 53}, {43, 44, 54},
};

// The much darker pixels near the bottom-right corner.
inline const std::vector<WallPoint> WallDarkCorner = {
    {36, 49}, {38, 49}, {39, 49}, {40, 49}, {41, 49}, {43, 49}, {49, 36}, {49, 38}, {49, 40}, {49, 41}, {49, 43},
    {43, 46}, {43, 47}, {44, 45}, {44, 48}, {45, 44}, {45, 46}, {45, 47}, {46, 43}, {47, 43}, {48, 44},
};
// The darker spot on the right bevel's outer columns.
constexpr int WallSpotFirstColumn = 47, WallSpotFirstRow = 31, WallSpotLastRow = 34;
// The dark pixels along the cuts of three corners.
inline const std::vector<WallPoint> WallCornerEdges = {
    {3, 0}, {2, 1}, {1, 2}, {0, 3}, {46, 0}, {47, 1}, {48, 2}, {0, 46}, {1, 47}, {2, 48},
};

// The face's five main creases, as strokes from one end to the other, and its lightest patches.
struct WallStroke {
  double x0, y0, x1, y1, width;
};
inline const std::vector<WallStroke> WallCreases = {
    {17, 31, 27, 38, 3.0}, {39, 33, 44, 38, 2.6}, {15, 13, 26, 14, 2.4}, {41, 12, 44, 21, 2.6}, {29, 14, 34, 19, 2.4},
};
struct WallPatch {
  double left, top, right, bottom, lift;
};
inline const std::vector<WallPatch> WallLightPatches = {
    {7, 34, 16, 42, 25}, {6, 15, 10, 22, 23}, {9, 25, 14, 31, 23},
};

// How many pixels each tone band holds, and the tones that cover at least one percent.
struct WallToneBand {
  int first, last, pixels;
};
constexpr std::array<WallToneBand, 5> WallToneBands = {{
    {46, 79, 55}, {80, 109, 405}, {110, 149, 1605}, {150, 179, 215}, {180, 223, 190},
}};
struct WallTone {
  int v, pixels;
};
inline const std::vector<WallTone> WallPalette = {
    {91, 26},  {92, 40},  {93, 31},  {117, 27}, {121, 26}, {122, 33}, {123, 36}, {124, 53}, {125, 41}, {126, 51},
    {128, 64}, {129, 83}, {130, 68}, {131, 75}, {132, 90}, {133, 98}, {134, 71}, {135, 72}, {136, 94}, {137, 66},
    {138, 64}, {139, 39}, {140, 66}, {142, 39}, {143, 54}, {144, 30}, {145, 31}, {146, 38}, {148, 25},
};
constexpr int WallDistinctTones = 155;
// Levels between 46 and 223 that the wall never uses.
inline const std::vector<int> WallUnusedTones = {
    47, 49, 51, 55, 57, 59, 61, 63, 65, 67, 69, 71, 73, 75, 77,  // the darkest band is sparse
    181, 211, 213, 215, 217, 219, 221, 222,
};

// The tones of the whole tile, lowest first, shaped by the tones the picture intends: the palette
// exactly, the bands exactly, every other level below one percent.
std::vector<int> wallToneList(const std::vector<double>& intendedTones);

} // namespace zel::tiles
