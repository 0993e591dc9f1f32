#include "art/status_bar/status_bar_parts.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art::status_bar {
namespace {

constexpr int BoxTop = 7;
constexpr int LeftEndX = 283, MiddleX = 320, RightEndX = 730;
constexpr int ScrewCode = 1;    // the end maps' mark for a pixel that the screw picture gives
constexpr int FirstGlintRow = 1; // the middle profile's codes for the two chequered rows

// The four screws are one picture: the upper-left one, and copies 39 rows down and 453 columns
// right (moved, not mirrored).
constexpr int ScrewLeft = 288, ScrewTop = 11, ScrewRowStep = 39, ScrewColumnStep = 453;

void setFrameScrewPixel(Picture& bar, int x, int y) {
  const int ax = x < RightEndX ? ScrewLeft : ScrewLeft + ScrewColumnStep;
  const int ay = y < ScrewTop + ScrewRowStep ? ScrewTop : ScrewTop + ScrewRowStep;
  const CharMap& screw = data::screw;
  if (screw.plotted(x - ax, y - ay)) bar.set(x, y, screw.colour(x - ax, y - ay));
}

void drawEnd(Picture& bar, const CharMap& end, int left) {
  for (int r = 0; r < end.height; ++r)
    for (int c = 0; c < end.width; ++c) {
      const LegendEntry& e = end.entry(c, r);
      if (e.kind == LegendEntry::Coloured) bar.set(left + c, BoxTop + r, e.colour);
      else if (e.kind == LegendEntry::Code && e.code == ScrewCode) setFrameScrewPixel(bar, left + c, BoxTop + r);
    }
}

// The chequer of the glint rows changes phase where a column repeats its left neighbour.
Colour glintRowColour(int x, int code) {
  const NumberTable& phases = data::glint_phases;
  for (int r = 0; r < phases.rows(); ++r) {
    if (x < phases.at(r, 0) || x > phases.at(r, 1)) continue;
    const bool onFirstPhase = x % 2 == phases.at(r, 2);
    const bool glint = code == FirstGlintRow ? onFirstPhase : !onFirstPhase;
    return paletteColour(glint ? 'H' : 'A');
  }
  return paletteColour('A');
}

void drawMiddle(Picture& bar) {
  const CharMap& profile = data::middle_profile;
  for (int r = 0; r < profile.height; ++r) {
    const LegendEntry& e = profile.entry(0, r);
    for (int x = MiddleX; x < RightEndX; ++x) {
      if (e.kind == LegendEntry::Coloured) bar.set(x, BoxTop + r, e.colour);
      else if (e.kind == LegendEntry::Code) bar.set(x, BoxTop + r, glintRowColour(x, e.code));
    }
  }
}

} // namespace

void drawLevelBox(Picture& bar) {
  drawEnd(bar, data::left_end, LeftEndX);
  drawMiddle(bar);
  drawEnd(bar, data::right_end, RightEndX);
}

} // namespace zel::art::status_bar
