/*
 * Paints the coin button's picture in layers: coin stacks, then a red disc drawn row by row from a
 * ten-entry colour table, then greys that fade the edges into the button, then fixed named pixels.
 * Each layer overwrites whatever an earlier one put at the same pixel, so the call order in
 * drawCoinPicture decides which colour survives.
 */
#include <algorithm>
#include <cstdlib>
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

// One disc row spans columns first..last. The two end columns take the rim colours, the column
// just inside each rim takes inner, and everything between takes fill.
struct DiscRow {
  int first, last;
  Colour rimLeft, inner, fill, rimRight;
};

// Rows T+20..T+29: dark red at the top, a pale ring inside the rim, deep red over the bar and
// bright coral under it, so the disc reads as lit from above like the coins.
constexpr DiscRow discRows[] = {
    {191, 196, packColour(194, 105, 69), packColour(163, 59, 48), packColour(166, 58, 50), packColour(150, 72, 62)},
    {190, 197, packColour(195, 100, 66), packColour(218, 108, 97), packColour(249, 122, 104), packColour(168, 62, 52)},
    {189, 198, packColour(189, 99, 57), packColour(223, 117, 104), packColour(218, 60, 36), packColour(160, 60, 49)},
    {189, 198, packColour(186, 62, 48), packColour(228, 108, 92), packColour(213, 61, 37), packColour(161, 59, 48)},
    {189, 198, packColour(188, 61, 48), packColour(234, 100, 82), packColour(214, 63, 40), packColour(162, 60, 48)},
    {189, 198, packColour(190, 61, 48), packColour(240, 94, 74), packColour(212, 64, 43), packColour(160, 59, 47)},
    {189, 198, packColour(178, 60, 47), packColour(245, 87, 65), packColour(209, 66, 47), packColour(158, 60, 48)},
    {189, 198, packColour(154, 57, 45), packColour(246, 91, 70), packColour(247, 93, 72), packColour(159, 60, 48)},
    {190, 197, packColour(205, 74, 60), packColour(250, 98, 78), packColour(255, 101, 81), packColour(196, 70, 57)},
    {191, 196, packColour(222, 86, 70), packColour(240, 98, 78), packColour(254, 103, 82), packColour(214, 82, 67)},
};

} // namespace

void drawMinusDisc(Picture& p, int top) {
  for (int i = 0; i < 10; ++i) {
    const DiscRow& r = discRows[i];
    // Entry i lands on row T+20+i, so the ten entries cover T+20 to T+29.
    const int y = top + 20 + i;
    for (int x = r.first; x <= r.last; ++x) {
      // Example for the first row, columns 191..196: 191 is rimLeft, 196 is rimRight, 192 and 195
      // are inner, and 193 and 194 are fill. Only 193 lies left of 194, so it warms from
      // (166,58,50) to (166,59,50).
      Colour c = r.fill;
      if (x == r.first) c = r.rimLeft;
      else if (x == r.last) c = r.rimRight;
      else if (x == r.first + 1 || x == r.last - 1) c = r.inner;
      // the fill warms a little towards the light side
      if (c == r.fill && x < 194) c = packColour(colourRed(c), std::min(255, colourGreen(c) + 1), colourBlue(c));
      p.set(x, y, c);
    }
  }
}

// Outlines and shadows fade the stacks and the disc into the grey of the button.
void drawCoinShadows(Picture& p, int top) {
  // Column 176 from T+18 to T+29 lightens downwards by integer steps. At k=29 the offsets are
  // 11/3, 11/4 and 11/5, giving (71,66,60).
  for (int k = 18; k <= 29; ++k) p.set(176, top + k, packColour(68 + (k - 18) / 3, 64 + (k - 18) / 4, 58 + (k - 18) / 5));
  for (int k = 8; k <= 14; ++k) p.set(190, top + k, packColour(69 + (k - 8) / 2, 65 + (k - 8) / 3, 59));
  // Row T+30 is darkest at column 180 and gains 2 per column away from it, so x=184 (d=4) gives
  // (80,78,75).
  for (int x = 177; x <= 184; ++x) p.set(x, top + 30, packColour(72 + 2 * std::abs(x - 180), 70 + 2 * std::abs(x - 180), 67 + 2 * std::abs(x - 180)));
  // Odd columns come out one step darker in green and blue than even ones.
  for (int x = 177; x <= 184; ++x) p.set(x, top + 31, packColour(90, 87 - (x & 1), 82 - (x & 1)));
  for (int x = 190; x <= 197; ++x) {
    // d is the distance to the nearer of columns 193 and 194, so both centre columns share the
    // darkest grey (78,75,72).
    const int d = std::min(std::abs(x - 193), std::abs(x - 194));
    p.set(x, top + 31, packColour(78 + 3 * d, 75 + 3 * d, 72 + 3 * d));
  }
  // Lone outline pixels with their own fixed greys, set after the runs above.
  p.set(176, top + 30, packColour(87, 84, 80));
  p.set(199, top + 21, packColour(88, 84, 80));
  p.set(199, top + 29, packColour(86, 82, 78));
  p.set(189, top + 29, packColour(86, 80, 76));
  p.set(198, top + 29, packColour(86, 80, 76));
  p.set(190, top + 30, packColour(84, 78, 74));
  p.set(197, top + 30, packColour(84, 78, 74));
}

void drawCoinPicture(Picture& p, int top) {
  drawCoinStacks(p, top);
  drawMinusDisc(p, top);
  drawCoinShadows(p, top);
  // Named pixels go last so their stated values hold over every layer drawn before.
  setNamedPixels(p, data::coin_stated, 0, top);
}

} // namespace zel::art::side_panel
