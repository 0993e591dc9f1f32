#pragma once
// What the wall tile's files share: the face's place, its intended tones and the tile's tone list.

#include <array>
#include <cstdint>
#include <vector>

namespace zel::art::tiles {

constexpr int WallFaceFirst = 6, WallFaceLast = 44;
constexpr int WallFaceSize = WallFaceLast - WallFaceFirst + 1;
// No face pixel outside the dotted frame is lighter than this.
constexpr int WallFaceCeiling = 163;

inline bool inWallFace(int x, int y) {
  return x >= WallFaceFirst && x <= WallFaceLast && y >= WallFaceFirst && y <= WallFaceLast;
}

// A small per-pixel wobble of up to `amplitude` either way.
double jitter(int x, int y, uint64_t salt, double amplitude);

// The face's intended tones, [y][x] from its top left corner.
using FaceTones = std::array<std::array<double, WallFaceSize>, WallFaceSize>;
FaceTones faceIntents();

// The tones of the whole tile, lowest first, shaped by the tones the picture intends: the palette
// exactly, the bands exactly, every other level below one percent.
std::vector<int> wallToneList(const std::vector<double>& intendedTones);

} // namespace zel::art::tiles
