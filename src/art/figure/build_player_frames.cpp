/*
 * Turns each ready-made player frame into its own runtime sprite, plotting the frame's pixels one
 * by one.
 */
#include "art/builders.h"
#include "art/figure/figure_frames.h"

namespace zel::art {

void buildPlayerFrames(Runtime& rt) {
  using namespace figure;
  const auto& pictures = playerFramePictures();
  for (int n = 0; n < FrameCount; ++n) {
    // Sprite ids run consecutively from FirstFrameSprite, so frame n becomes sprite
    // FirstFrameSprite + n.
    const SpriteId id = FirstFrameSprite + n;
    rt.createSprite(id, FrameSize, FrameSize);
    // Each sprite's plotting sits between its own start and finish calls.
    rt.startSpriteDrawing(rt.getSpriteDrawingTarget(id));
    const FramePicture& picture = pictures[static_cast<size_t>(n)];
    for (int y = 0; y < FrameSize; ++y)
      for (int x = 0; x < FrameSize; ++x) {
        // Row-major storage: pixel (x, y) sits at y * FrameSize + x.
        const int32_t colour = picture[static_cast<size_t>(y * FrameSize + x)];
        // Unplotted cells are skipped, so nothing is drawn there.
        if (colour == Unplotted) continue;
        const auto c = static_cast<Colour>(colour);
        rt.plotPixelColour(x, y, packColour(colourRed(c), colourGreen(c), colourBlue(c)));
      }
    rt.finishSpriteDrawing();
  }
}

} // namespace zel::art
