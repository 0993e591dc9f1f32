// The frames made from others: the walking steps keep the standing frame's head, the mirror images
// turn a frame to face the other way.

#include "art/figure/figure_data.h"
#include "art/figure/figure_parts.h"
#include "art/figure/frame_data.h"

namespace zel::art::figure {

namespace {

// Copies one pixel, plotted or not.
void copyPixel(Picture& to, int x, int y, const Picture& from, int fromX, int fromY) {
  if (from.plotted(fromX, fromY)) to.set(x, y, from.at(fromX, fromY));
  else to.unset(x, y);
}

// One pixel of a squashed head: the blend of the standing frame's two nearest rows where it falls
// in the pixel's class, else the nearer row's colour where that does.
void squashedPixel(Picture& p, char cls, int x, int y, const Picture& standing) {
  const int y0 = (31 * y) / 30;
  const double w = (31.0 * y) / 30.0 - y0;
  const bool above = standing.plotted(x, y0), below = y0 + 1 < FrameSize && standing.plotted(x, y0 + 1);
  const auto fits = [cls](Rgb c) { return classifyFigureColour(c) == cls; };
  // The lit hair stays pure white rather than picking up the greys of its partings.
  if (cls != 'W' && above && below) {
    const Rgb blend = mixRoundedNearest(rgbOf(standing.at(x, y0)), rgbOf(standing.at(x, y0 + 1)), w);
    if (fits(blend)) {
      p.set(x, y, packRgb(blend));
      return;
    }
  }
  const bool nearerPlotted = w < 0.5 ? above : below;
  const Colour nearer = standing.at(x, w < 0.5 ? y0 : y0 + 1);
  if (nearerPlotted && fits(rgbOf(nearer))) p.set(x, y, nearer);
}

} // namespace

// The head and, where the class is unchanged, the colours down to the neck stay the standing
// frame's, and so do the listed pixels of the collar row.
Picture composeSideStep(int frame, const Picture& standing, const NumberTable& keptInRow36) {
  const ClassGrid grid = classesOf(frame);
  const ClassGrid standingClasses = classesOf(SideStanding);
  Picture p(FrameSize, FrameSize);
  drawShading(p, frame, grid);
  for (int y = 0; y <= 35; ++y)
    for (int x = 0; x < FrameSize; ++x)
      if (grid.at(x, y) != '.' && grid.at(x, y) == standingClasses.at(x, y)) copyPixel(p, x, y, standing, x, y);
  for (int x : keptInRow36.values) copyPixel(p, x, 36, standing, x, 36);
  drawNamedColours(p, frame);
  return p;
}

// Row y of the head shows the standing frame at height 31y/30.
Picture composeWalkingStep(int frame, const Picture& standing, int headRows) {
  const ClassGrid grid = classesOf(frame);
  Picture p(FrameSize, FrameSize);
  drawShading(p, frame, grid);
  for (int y = 0; y <= headRows; ++y)
    for (int x = 0; x < FrameSize; ++x)
      if (grid.at(x, y) != '.') squashedPixel(p, grid.at(x, y), x, y, standing);
  const NamedMask named = drawNamedColours(p, frame);
  // The step's head is symmetric; below it the pose is not.
  drawMirrorPairs(p, grid, named, 0, headRows);
  return p;
}

Picture composeMirrorImage(const Picture& source, int fromRow) {
  Picture p = source;
  for (int y = fromRow; y < FrameSize; ++y)
    for (int x = 0; x < FrameSize; ++x) copyPixel(p, x, y, source, mirrorX(x), y);
  return p;
}

void drawFrontStepHoles(Picture& picture) {
  const NumberTable& holes = data::frame12_holes;
  for (int r = 0; r < holes.rows(); ++r) picture.unset(holes.at(r, 0), holes.at(r, 1));
}

} // namespace zel::art::figure
