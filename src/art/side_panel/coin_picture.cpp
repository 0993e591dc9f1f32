/*
 * Paints the three coin stacks of the cost badge at fixed columns, with each row k counted down
 * from a slot's top row. Most rows read an eight-colour ramp by column offset and pass every
 * colour through a small per-pixel tilt. A few rows are stated pixel by pixel instead. The stacks
 * are drawn back, then front-left, then front-right.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

using Ramp = std::array<Colour, 8>;

// Each stack row runs from an orange edge through a cream highlight and yellow to an amber edge;
// a lighter row (a coin's rim) and a darker one make up each coin.
constexpr Ramp backLight = {packColour(255, 184, 75),  packColour(255, 245, 207), packColour(255, 238, 186),
                            packColour(254, 222, 120), packColour(254, 210, 90),  packColour(253, 200, 70),
                            packColour(252, 192, 55),  packColour(255, 188, 44)};
// The darker rows of the back stack; in every ramp, entry i colours column rampStart + i.
constexpr Ramp backDark = {packColour(254, 195, 107), packColour(246, 219, 165), packColour(234, 199, 122),
                           packColour(236, 188, 90),  packColour(238, 180, 70),  packColour(240, 176, 58),
                           packColour(244, 174, 46),  packColour(254, 181, 38)};
constexpr Ramp leftLight = {packColour(254, 192, 79),  packColour(255, 240, 190), packColour(255, 248, 211),
                            packColour(255, 225, 120), packColour(253, 210, 90),  packColour(250, 198, 72),
                            packColour(245, 185, 68),  packColour(236, 170, 70)};
constexpr Ramp leftDark = {packColour(255, 181, 72),  packColour(240, 205, 150), packColour(233, 194, 128),
                           packColour(238, 190, 90),  packColour(240, 182, 70),  packColour(238, 175, 60),
                           packColour(230, 165, 58),  packColour(226, 161, 64)};
constexpr Ramp rightLight = {packColour(254, 244, 198), packColour(254, 237, 167), packColour(254, 232, 154),
                             packColour(254, 220, 110), packColour(254, 212, 80),  packColour(255, 205, 62),
                             packColour(255, 200, 48),  0};
constexpr Ramp rightDark = {packColour(246, 225, 170), packColour(244, 215, 140), packColour(242, 205, 120),
                            packColour(245, 198, 90),  packColour(248, 192, 70),  packColour(252, 190, 55),
                            packColour(255, 195, 50),  0};

// A small tilt per row and a grain per pixel keep the coins of a stack from looking pasted.
Colour tilt(Colour c, int x, int k) {
  // d and e each lie in -1..1 for non-negative x and k; at x 185 and k 11, d is 1 and e is -1, so
  // red and blue drop by one and green stays.
  const int d = k % 3 - 1, e = (x * 2 + k) % 3 - 1;
  // The clamps keep each channel in 0..255, so 255 with green's +2 stays 255.
  return packColour(std::clamp(colourRed(c) - std::abs(e), 0, 255), std::clamp(colourGreen(c) + d + e, 0, 255),
                    std::clamp(colourBlue(c) - d, 0, 255));
}

// Columns first to last are inclusive, and x - rampStart must stay within 0..7 to index the ramp.
void drawStackRow(Picture& p, int top, int k, int first, int last, int rampStart, const Ramp& ramp) {
  for (int x = first; x <= last; ++x) p.set(x, top + k, tilt(ramp[static_cast<size_t>(x - rampStart)], x, k));
}

void drawBackStack(Picture& p, int top) {
  drawStackRow(p, top, 9, 182, 189, 182, backLight);
  // Row T+9's inner columns are repainted flat yellow, with green and blue shifted by one on odd
  // columns; only its two end columns keep the ramp.
  for (int x = 183; x <= 188; ++x) p.set(x, top + 9, packColour(253, 231 - (x & 1), 102 + (x & 1)));
  // Odd rows take the light ramp, so rows 11, 13 and 15 are lighter than 10, 12 and 14.
  for (int k = 10; k <= 15; ++k) drawStackRow(p, top, k, 182, 189, 182, k % 2 ? backLight : backDark);
  for (int k = 16; k <= 17; ++k) drawStackRow(p, top, k, 182, 187, 182, backDark);
  // Below row T+17 only columns 185..187 show, ramp entries 3..5, and odd rows turn dark.
  for (int k = 18; k <= 25; ++k) drawStackRow(p, top, k, 185, 187, 182, k % 2 ? backDark : backLight);
}

void drawFrontLeftStack(Picture& p, int top) {
  // A warm gradient from (200, 150, 76) at column 177 rising by column; its last three columns are
  // restated below.
  for (int x = 177; x <= 184; ++x) p.set(x, top + 18, packColour(200 + 6 * (x - 177), 150 + 8 * (x - 177), 76 + 2 * (x - 177)));
  p.set(182, top + 18, packColour(245, 200, 90));
  p.set(183, top + 18, packColour(238, 188, 82));
  p.set(184, top + 18, packColour(222, 166, 72));
  p.set(177, top + 19, packColour(240, 180, 75));
  for (int x = 178; x <= 183; ++x) p.set(x, top + 19, packColour(250 + (x & 1) * 2, 226 + (x & 1), 94 + (x & 1) * 2));
  // Rows 20..28 alternate from the left ramps, with odd rows light.
  for (int k = 20; k <= 28; ++k) drawStackRow(p, top, k, 177, 184, 177, k % 2 ? leftLight : leftDark);
}

// Only the left columns of the front-right stack show beside the disc below row T+19.
void drawFrontRightStack(Picture& p, int top) {
  p.set(188, top + 16, packColour(240, 215, 130));
  for (int x = 189; x <= 193; ++x) p.set(x, top + 16, packColour(253 - 2 * (x - 189), 223 - (x - 189), 103 - (x & 1)));
  p.set(194, top + 16, packColour(245, 190, 60));
  // Indexed by k - 17: rows 17..19 reach column 194, row 20 reaches 190, row 21 reaches 189, and
  // rows 22..26 show only column 188.
  const int lastShown[] = {194, 194, 194, 190, 189, 188, 188, 188, 188, 188};
  for (int k = 17; k <= 26; ++k) {
    // The lighter rows follow no fixed period: 18, 20, 23 and 25.
    const bool lighter = k == 18 || k == 20 || k == 23 || k == 25;
    drawStackRow(p, top, k, 188, lastShown[k - 17], 188, lighter ? rightLight : rightDark);
  }
}

} // namespace

// The stacks are drawn in this order with the same top.
void drawCoinStacks(Picture& p, int top) {
  drawBackStack(p, top);
  drawFrontLeftStack(p, top);
  drawFrontRightStack(p, top);
}

} // namespace zel::art::side_panel
