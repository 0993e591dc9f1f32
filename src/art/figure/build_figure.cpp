// The player figure's twelve frames: the side view facing right, the same facing left, the back
// view and the front view, each standing and in two walking steps.

#include <array>
#include <utility>
#include <vector>

#include "art/builders.h"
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

// Where a fixed colour stated for a frame that is made from another one lies in that other one.
struct Source {
  int frame, x, y;
};
Source sourceOf(int frame, int x, int y) {
  switch (frame) {
  case LeftStanding: case LeftStepOne: case LeftStepTwo: return {frame - 3, mirrorX(x), y};
  case BackStepTwo: return {BackStepOne, y <= 30 ? x : mirrorX(x), y};
  case FrontStepTwo: return {FrontStepOne, mirrorX(x), y};
  default: return {frame, x, y};
  }
}

// Which pixels of a frame hold a fixed colour.
using NamedMask = std::array<bool, FrameSize * FrameSize>;
size_t cell(int x, int y) { return static_cast<size_t>(y * FrameSize + x); }

// Sets the fixed colours of the frame and of every frame made from it.
NamedMask drawNamedColours(int frame, Picture& p) {
  NamedMask named{};
  for (int stated = 1; stated <= sprite::FigureFrameCount; ++stated)
    for (const NamedPixel& n : namedPixels(stated)) {
      const Source at = sourceOf(stated, n.x, n.y);
      if (at.frame != frame) continue;
      p.set(at.x, at.y, n.colour);
      named[cell(at.x, at.y)] = true;
    }
  return named;
}

// Gives each pair of mirror positions in the rows one colour where both show the same class;
// a fixed colour wins over a shaded one.
void drawMirrorPairs(Picture& p, const ClassGrid& grid, const NamedMask& named, int fromRow, int toRow) {
  for (int y = fromRow; y <= toRow; ++y)
    for (int x = 0; x < FrameSize / 2; ++x) {
      const int m = mirrorX(x);
      if (grid.at(x, y) == '.' || grid.at(x, y) != grid.at(m, y)) continue;
      if (named[cell(m, y)] && !named[cell(x, y)]) p.set(x, y, p.at(m, y));
      else if (!named[cell(m, y)]) p.set(m, y, p.at(x, y));
    }
}

Picture mirrored(const Picture& source, int fromRow = 0) {
  Picture p = source;
  for (int y = fromRow; y < FrameSize; ++y)
    for (int x = 0; x < FrameSize; ++x) copyPixel(p, x, y, source, mirrorX(x), y);
  return p;
}

Picture drawnFrame(int frame, int symmetricFrom, int symmetricTo) {
  const ClassGrid grid = classesOf(frame);
  Picture p = shadedFrame(frame, grid);
  const NamedMask named = drawNamedColours(frame, p);
  if (symmetricFrom <= symmetricTo) drawMirrorPairs(p, grid, named, symmetricFrom, symmetricTo);
  return p;
}

// A side-view step keeps the standing frame's head and, where the class is unchanged, its colours
// down to the neck, and the listed pixels of the collar row.
Picture sideStep(int frame, const Picture& standing, const NumberTable& keptInRow36) {
  const ClassGrid grid = classesOf(frame);
  const ClassGrid standingClasses = classesOf(SideStanding);
  Picture p = shadedFrame(frame, grid);
  for (int y = 0; y <= 35; ++y)
    for (int x = 0; x < FrameSize; ++x)
      if (grid.at(x, y) != '.' && grid.at(x, y) == standingClasses.at(x, y)) copyPixel(p, x, y, standing, x, y);
  for (int x : keptInRow36.values) copyPixel(p, x, 36, standing, x, 36);
  drawNamedColours(frame, p);
  return p;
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

// A walking step of the back or front view keeps the standing frame's head, one row in thirty
// shorter: row y shows the standing frame at height 31y/30.
Picture walkingStep(int frame, const Picture& standing, int headRows) {
  const ClassGrid grid = classesOf(frame);
  Picture p = shadedFrame(frame, grid);
  for (int y = 0; y <= headRows; ++y)
    for (int x = 0; x < FrameSize; ++x)
      if (grid.at(x, y) != '.') squashedPixel(p, grid.at(x, y), x, y, standing);
  const NamedMask named = drawNamedColours(frame, p);
  // The step's head is symmetric; below it the pose is not.
  drawMirrorPairs(p, grid, named, 0, headRows);
  return p;
}

using Frames = std::vector<Picture>; // frame n at n - 1

void addSideView(Frames& f) {
  f.push_back(drawnFrame(SideStanding, 0, -1));
  f.push_back(sideStep(SideStepOne, f[0], data::frame2_kept_collar));
  f.push_back(sideStep(SideStepTwo, f[0], data::frame3_kept_collar));
  for (int n = 0; n < 3; ++n) f.push_back(mirrored(f[static_cast<size_t>(n)]));
}

void addBackView(Frames& f) {
  f.push_back(drawnFrame(BackStanding, 0, FrameSize - 1));
  f.push_back(walkingStep(BackStepOne, f.back(), 30));
  f.push_back(mirrored(f.back(), 31));
}

void addFrontView(Frames& f) {
  f.push_back(drawnFrame(FrontStanding, 0, FrameSize - 1));
  f.push_back(walkingStep(FrontStepOne, f.back(), 35));
  Picture second = mirrored(f.back());
  // A few near-black pixels of the mirror image stay see-through.
  const NumberTable& holes = data::frame12_holes;
  for (int r = 0; r < holes.rows(); ++r) second.unset(holes.at(r, 0), holes.at(r, 1));
  f.push_back(std::move(second));
}

} // namespace

} // namespace zel::art::figure

namespace zel::art {

void buildPlayerFrames(Runtime& rt) {
  figure::Frames frames;
  figure::addSideView(frames);
  figure::addBackView(frames);
  figure::addFrontView(frames);
  for (int n = 1; n <= sprite::FigureFrameCount; ++n)
    emitPicture(rt, sprite::figureFrameSprite(n), frames[static_cast<size_t>(n - 1)]);
}

} // namespace zel::art
