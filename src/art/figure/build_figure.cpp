// The player figure's twelve frames: the side view facing right, the same facing left, the back
// view and the front view, each standing and in two walking steps.

#include <vector>

#include "art/builders.h"
#include "art/figure/figure_data.h"
#include "art/figure/figure_parts.h"
#include "art/figure/frame_data.h"

namespace zel::art {

namespace figure {

// The side view is never symmetric.
Picture composeStandingFrame(int frame) {
  const ClassGrid grid = classesOf(frame);
  Picture p(FrameSize, FrameSize);
  drawShading(p, frame, grid);
  const NamedMask named = drawNamedColours(p, frame);
  if (frame != SideStanding) drawMirrorPairs(p, grid, named, 0, FrameSize - 1);
  return p;
}

namespace {

// Frame n at n - 1; every step and mirror image is made from a frame before it.
std::vector<Picture> composePlayerFrames() {
  std::vector<Picture> f;
  f.push_back(composeStandingFrame(SideStanding));
  f.push_back(composeSideStep(SideStepOne, f[0], data::frame2_kept_collar));
  f.push_back(composeSideStep(SideStepTwo, f[0], data::frame3_kept_collar));
  for (size_t n = 0; n < 3; ++n) f.push_back(composeMirrorImage(f[n]));
  f.push_back(composeStandingFrame(BackStanding));
  f.push_back(composeWalkingStep(BackStepOne, f.back(), 30));
  f.push_back(composeMirrorImage(f.back(), 31)); // the head of the first step stays as it is
  f.push_back(composeStandingFrame(FrontStanding));
  f.push_back(composeWalkingStep(FrontStepOne, f.back(), 35));
  f.push_back(composeMirrorImage(f.back()));
  drawFrontStepHoles(f.back());
  return f;
}

} // namespace

} // namespace figure

void buildPlayerFrames(Runtime& rt) {
  const std::vector<Picture> frames = figure::composePlayerFrames();
  for (int n = 1; n <= sprite::FigureFrameCount; ++n)
    emitPicture(rt, sprite::figureFrameSprite(n), frames[static_cast<size_t>(n - 1)]);
}

} // namespace zel::art
