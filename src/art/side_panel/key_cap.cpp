#include <algorithm>

#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"
#include "art/tone.h"

namespace zel::art::side_panel {
namespace {

// Columns whose values are given only at their ends run evenly between them.
void drawGradedColumns(Picture& p, int top) {
  const NumberTable& g = data::keycap_grades;
  for (int r = 0; r < g.rows(); ++r) {
    const int x = g.at(r, 0), first = g.at(r, 1), last = g.at(r, 2);
    const Colour from = packColour(g.at(r, 3), g.at(r, 4), g.at(r, 5));
    const Colour to = packColour(g.at(r, 6), g.at(r, 7), g.at(r, 8));
    for (int k = first; k <= last; ++k) p.set(x, top + k, mixStepHalfAway(from, to, k - first, last - first));
  }
}

// The face's middle brightens down to row T+20 and stays there; its outer columns 24 and 41 are
// graded on their own, and 25 and 40 sit halfway, so the face darkens softly towards its frame.
void drawFace(Picture& p, int top) {
  for (int k = 11; k <= 23; ++k) {
    const Colour middle = p.at(32, top + std::min(k, 20));
    for (int x = 26; x <= 39; ++x) p.set(x, top + k, middle);
    p.set(25, top + k, mixStepHalfAway(p.at(24, top + k), middle, 1, 2));
    p.set(40, top + k, mixStepHalfAway(p.at(41, top + k), middle, 1, 2));
  }
  for (int x = 24; x <= 41; ++x) p.set(x, top + 9, packColour(250, 250, 251));
  p.set(25, top + 10, packColour(219, 220, 222));
  p.set(26, top + 10, packColour(223, 224, 225));
  p.set(33, top + 10, packColour(225, 226, 227));
  p.set(40, top + 10, packColour(221, 222, 222));
  for (int x : {23, 42}) {
    p.set(x, top + 11, packColour(254, 255, 254));
    p.set(x, top + 12, packColour(255, 254, 255));
  }
}

} // namespace

void drawKeyCap(Picture& p, int top) {
  drawGradedColumns(p, top);
  drawFace(p, top);
  setNamedPixels(p, data::keycap_stated, 0, top);
}

} // namespace zel::art::side_panel
