/*
 * Computes the wall face's intended greys. Each pixel starts from a base grey, plus a hammered
 * relief of slanted lumps, a small per-pixel jitter and the light patches' lifts; creases from the
 * crease table then press it dark. faceIntents then levels the nine 13 by 13 blocks towards their
 * target means through four rounds of blended shifts, and clamps the result. The relief is built
 * once per call and only read afterwards.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/pixel_noise.h"
#include "art/tiles/tile_tables.h"
#include "art/tiles/wall_tile_parts.h"

namespace zel::art::tiles {

// Gives a value in [-amplitude, amplitude], in 2001 even steps, fixed for each pixel and salt; a
// hash remainder of 1500 with amplitude 2 gives 2 × (1.5 - 1) = 1.
double jitter(int x, int y, uint64_t salt, double amplitude) {
  return amplitude * (static_cast<double>(pixelHashSplitMix(x, y, salt) % 2001) / 1000.0 - 1.0);
}

namespace {

struct Stroke {
  double x0, y0, x1, y1, width;
};

// A crease row is a segment from (column 0, column 1) to (column 2, column 3), with its width in
// tenths in column 4, so 15 gives 1.5.
Stroke crease(int row) {
  const NumberTable& t = data::wall_creases;
  return {double(t.at(row, 0)), double(t.at(row, 1)), double(t.at(row, 2)), double(t.at(row, 3)), t.at(row, 4) / 10.0};
}

// Projects the point onto the segment and clamps the projection to [0, 1], so a point beyond an
// end is measured to that end.
double segmentDistance(double px, double py, const Stroke& s) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  double t = ((px - s.x0) * dx + (py - s.y0) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - (s.x0 + t * dx), ey = py - (s.y0 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// The hammered face: lumps stretched along a line that falls gently to the right, each lighter at
// its top than at its bottom, parted by thin dark creases.
class FaceRelief {
public:
  // Lays a 9 by 9 grid of lumps, from one cell before to one cell past the face, 6.5 columns and 6
  // rows apart. Each lump is moved at random within its cell and given a level between -6 and 6;
  // the fixed seed gives the same relief on every call.
  FaceRelief() {
    SplitMixRandom r(0x57A11);
    for (int gy = -1; gy <= 7; ++gy)
      for (int gx = -1; gx <= 7; ++gx)
        lumps_.push_back({WallFaceFirst + gx * 6.5 + r.between(0.5, 6.0), WallFaceFirst + gy * 6.0 + r.between(0.5, 5.5),
                          r.between(-6.0, 6.0)});
  }

  double at(double x, double y) const {
    double best = 1e9, second = 1e9;
    const Lump* nearest = nullptr;
    for (const Lump& l : lumps_) {
      const double dx = x - l.x, dy = y - l.y;
      // Distance is measured in a frame turned about 23 degrees and stretched 1.45 along and 0.9
      // across, which elongates the lumps along the slant.
      const double along = dx * 0.92 + dy * 0.39, across = -dx * 0.39 + dy * 0.92;
      const double d = std::sqrt((along / 1.45) * (along / 1.45) + (across / 0.9) * (across / 0.9));
      if (d < best) {
        second = best;
        best = d;
        nearest = &l;
      } else if (d < second) {
        second = d;
      }
    }
    double v = nearest->level - 1.3 * (y - nearest->y); // lit from above
    const double gap = second - best;
    // Where the two nearest lumps are almost equally far (gap under 0.9), the value sinks by up to
    // 7; a gap of 0.45 takes off 3.5.
    if (gap < 0.9) v -= 7.0 * (1.0 - gap / 0.9);
    return v;
  }

private:
  struct Lump {
    double x, y, level;
  };
  std::vector<Lump> lumps_;
};

// Each row is a box with a lift in column 4. The box becomes an ellipse one pixel wider on each
// radius, and the lift falls as 1 - q² towards the rim. Overlapping patches give the largest lift,
// not the sum.
double patchLift(int x, int y) {
  const NumberTable& patches = data::wall_light_patches;
  double lift = 0;
  for (int i = 0; i < patches.rows(); ++i) {
    const double left = patches.at(i, 0), top = patches.at(i, 1), right = patches.at(i, 2), bottom = patches.at(i, 3);
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double rx = (right - left) / 2 + 1, ry = (bottom - top) / 2 + 1;
    const double q = ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry);
    if (q < 1) lift = std::max(lift, patches.at(i, 4) * (1 - q * q));
  }
  return lift;
}

double faceIntent(int x, int y, const FaceRelief& relief) {
  double v = 131.0 + (x <= 18 ? 3.0 : x <= 21 ? 1.5 : 0.0);
  v += relief.at(x, y) + jitter(x, y, 31, 2.0) + patchLift(x, y);
  for (int i = 0; i < data::wall_creases.rows(); ++i) {
    const Stroke c = crease(i);
    const double d = segmentDistance(x, y, c);
    // Within half a crease's width, the pixel drops to about 104, rising 5 per pixel from the
    // line; min never lightens a pixel that is already darker.
    if (d <= c.width / 2) v = std::min(v, 104.0 + jitter(x, y, 32, 3.0) + 5.0 * d);
  }
  return v;
}

// The shift that brings each of the face's nine 13 by 13 blocks to its level (the left third a
// little lighter).
using BlockShifts = std::array<std::array<double, 3>, 3>;
BlockShifts blockShifts(const FaceTones& face) {
  BlockShifts shift{};
  for (int by = 0; by < 3; ++by)
    for (int bx = 0; bx < 3; ++bx) {
      double sum = 0;
      for (int y = 13 * by; y < 13 * by + 13; ++y)
        for (int x = 13 * bx; x < 13 * bx + 13; ++x) sum += face[y][x];
      // The target is 135 for the left third's upper blocks, 133 for its bottom block and 132
      // elsewhere, minus the block's mean over its 169 pixels.
      shift[by][bx] = (bx == 0 ? (by == 2 ? 133.0 : 135.0) : 132.0) - sum / 169.0;
    }
  return shift;
}

// Applies the block shifts, blended smoothly from block to block.
void shiftBlocks(FaceTones& face, const BlockShifts& shift) {
  for (int y = 0; y < WallFaceSize; ++y)
    for (int x = 0; x < WallFaceSize; ++x) {
      // Block centres sit at 6, 19 and 32. Beyond the outer centres, the clamp gives the edge
      // block's shift, and capping ix at 1 keeps ix + 1 within the three blocks. For example, x 25
      // gives gx 1.46, ix 1 and fx 0.46.
      const double gx = std::clamp((x - 6.0) / 13.0, 0.0, 2.0), gy = std::clamp((y - 6.0) / 13.0, 0.0, 2.0);
      const int ix = std::min(1, static_cast<int>(gx)), iy = std::min(1, static_cast<int>(gy));
      const double fx = gx - ix, fy = gy - iy;
      face[y][x] += (shift[iy][ix] * (1 - fx) + shift[iy][ix + 1] * fx) * (1 - fy) +
                    (shift[iy + 1][ix] * (1 - fx) + shift[iy + 1][ix + 1] * fx) * fy;
    }
}

} // namespace

FaceTones faceIntents() {
  const FaceRelief relief;
  FaceTones face{};
  for (int y = 0; y < WallFaceSize; ++y)
    for (int x = 0; x < WallFaceSize; ++x) face[y][x] = faceIntent(x + WallFaceFirst, y + WallFaceFirst, relief);
  // Each round measures the blocks again after the previous blended shift.
  for (int round = 0; round < 4; ++round) shiftBlocks(face, blockShifts(face));
  // Keep the face between the dark bevel and the light bevel's bright lines.
  for (auto& row : face)
    for (double& t : row) t = std::clamp(t, 101.0, double(WallFaceCeiling));
  return face;
}

} // namespace zel::art::tiles
