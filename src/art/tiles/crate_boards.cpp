/*
 * Colours for the crate tile's outer parts, where a listed exact pixel always wins over the
 * tables. Corner blocks come only from their list. Side boards take a base colour per column,
 * lifted towards the top and bottom ends. End boards are built from stripes, coloured runs and
 * top-row variants. wobble adds a hash-chosen step to each channel, seeded by position and a salt,
 * so each part's grain differs yet repeats on every run.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/pixel_noise.h"
#include "art/tiles/crate_tile_parts.h"
#include "art/tiles/tile_tables.h"

namespace zel::art::tiles {

namespace {

// Side boards lighten by a few levels from the middle rows towards the ends.
int sideBoardLift(int y) {
  // Twice the distance from the middle of rows 0 to 49, so y 24 and 25 both give 1. The first step
  // whose bound reaches it sets the lift; beyond every bound the last step's lift holds.
  const int fromMiddle = std::abs(2 * y - 49);
  const NumberTable& steps = data::crate_side_board_lift;
  for (int r = 0; r < steps.rows(); ++r)
    if (fromMiddle <= steps.at(r, 0)) return steps.at(r, 1);
  return steps.at(steps.rows() - 1, 1);
}

// Row 4's runs of colour towards the brace ends.
bool endBoardRun(int x, int y, Rgb& colour) {
  const NumberTable& runs = data::crate_end_board_runs;
  for (int r = 0; r < runs.rows(); ++r)
    if (runs.at(r, 0) == y && x >= runs.at(r, 1) && x <= runs.at(r, 2)) {
      colour = {runs.at(r, 3), runs.at(r, 4), runs.at(r, 5)};
      return true;
    }
  return false;
}

} // namespace

Rgb tableRgb(const NumberTable& table, int row) { return {table.at(row, 0), table.at(row, 1), table.at(row, 2)}; }

bool listedColour(std::span<const NamedPixel> pixels, int x, int y, Rgb& colour) {
  const NamedPixel* p = findPixel(pixels, x, y);
  if (p != nullptr) colour = rgbOf(p->colour);
  return p != nullptr;
}


Rgb wobble(Rgb c, int x, int y, uint64_t salt) {
  const uint64_t h = pixelHashSplitMix(x, y, salt);
  // Three base-3 digits of one hash give separate offsets of -1, 0 or 1 per channel; the clamp
  // keeps each channel within 0 to 255.
  const Rgb w = shade(c, static_cast<int>(h % 3) - 1, static_cast<int>((h / 3) % 3) - 1, static_cast<int>((h / 9) % 3) - 1);
  return {std::clamp(w.r, 0, 255), std::clamp(w.g, 0, 255), std::clamp(w.b, 0, 255)};
}

Rgb cornerBlock(int x, int y) {
  Rgb c = NoPixel;
  listedColour(data::crate_corner_blocks, x, y, c);
  return c;
}

Rgb sideBoard(int x, int y) {
  Rgb listedPixel;
  if (listedColour(data::crate_side_board_pixels, x, y, listedPixel)) return listedPixel;
  const bool left = x <= 4;
  // Counts columns inwards from each edge: x 0 to 4 on the left and 49 down to 45 on the right
  // both give 0 to 4.
  const int fromEdge = left ? x : 49 - x;
  const Rgb base = tableRgb(left ? data::crate_left_side_columns : data::crate_right_side_columns, fromEdge);
  const int lift = sideBoardLift(y);
  // Blue rises by at most one, and only when the lift is above 1; only lifts 0 and 1 get the
  // grain.
  const Rgb c = {base.r + lift, base.g + lift, base.b + (lift > 1 ? 1 : 0)};
  return lift == 0 || lift == 1 ? wobble(c, x, y, 26) : c;
}

Rgb endBoard(int x, int y) {
  Rgb c;
  if (listedColour(data::crate_end_board_pixels, x, y, c)) return c;
  if (y == 5) { // the inner edge, a little different over the brace ends
    if (x <= 11 || x >= 38) return wobble(paletteRgb('O'), x, y, 21);
    return wobble(paletteRgb('E'), x, y, 22);
  }
  if (endBoardRun(x, y, c)) return c;
  // Row 0 outside columns 20 to 32 takes one of four table variants chosen by hash; the middle
  // keeps its stripe colour.
  if (y == 0 && (x < 20 || x > 32)) { // flat over the middle, within two levels further out
    const int v = static_cast<int>(pixelHashSplitMix(x, y, 23) % 4);
    return tableRgb(data::crate_end_board_top_variants, v);
  }
  // Any other pixel takes its row's stripe, so the stripe table needs one row for each y from 0 to
  // 5.
  return tableRgb(data::crate_end_board_stripes, y);
}

} // namespace zel::art::tiles
