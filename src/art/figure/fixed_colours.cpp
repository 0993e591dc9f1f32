/*
 * Lays each frame's fixed colours and then evens out the pairs of mirror positions.
 * drawNamedColours goes through the colours stated for every frame and sends each one through
 * sourceOf to the frame it is drawn in. There it writes the colour and marks the pixel in the
 * mask. drawMirrorPairs uses that mask so that a fixed colour is carried across its row and not
 * painted over by a shaded one.
 */
#include "art/figure/figure_parts.h"
#include "art/figure/frame_data.h"

namespace zel::art::figure {

namespace {

// Where a fixed colour stated for a frame that is made from another one lies in that other one.
struct Source {
  int frame, x, y;
};
// Frames 4 to 6 are 1 to 3 mirrored, so LeftStepOne (5) at x=10 maps to SideStepOne (2) at
// mirrorX(10). BackStepTwo keeps x in rows up to 30 and mirrors only the rows below them.
Source sourceOf(int frame, int x, int y) {
  switch (frame) {
  case LeftStanding: case LeftStepOne: case LeftStepTwo: return {frame - 3, mirrorX(x), y};
  case BackStepTwo: return {BackStepOne, y <= 30 ? x : mirrorX(x), y};
  case FrontStepTwo: return {FrontStepOne, mirrorX(x), y};
  default: return {frame, x, y};
  }
}

} // namespace

NamedMask drawNamedColours(Picture& picture, int frame) {
  NamedMask named{};
  for (int stated = 1; stated <= sprite::FigureFrameCount; ++stated)
    for (const NamedPixel& n : namedPixels(stated)) {
      const Source at = sourceOf(stated, n.x, n.y);
      if (at.frame != frame) continue;
      picture.set(at.x, at.y, n.colour);
      named[cellOf(at.x, at.y)] = true;
    }
  return named;
}

void drawMirrorPairs(Picture& picture, const ClassGrid& grid, const NamedMask& named, int fromRow, int toRow) {
  for (int y = fromRow; y <= toRow; ++y)
    for (int x = 0; x < FrameSize / 2; ++x) {
      const int m = mirrorX(x);
      // Pairs that are unplotted or of different classes keep both colours.
      if (grid.at(x, y) == '.' || grid.at(x, y) != grid.at(m, y)) continue;
      // A pair that is fixed on both sides is left as it is.
      if (named[cellOf(m, y)] && !named[cellOf(x, y)]) picture.set(x, y, picture.at(m, y));
      else if (!named[cellOf(m, y)]) picture.set(m, y, picture.at(x, y));
    }
}

} // namespace zel::art::figure
