/*
 * Keeps a colour per pixel and, separately, one bit per pixel saying whether it was plotted, so a
 * plotted 0 differs from an untouched pixel. set and unset keep both in step. The emit functions
 * pass every plotted pixel to the runtime between starting and finishing a sprite drawing.
 */
#include "art/picture.h"

#include <bit>

namespace zel::art {

Picture::Picture(int width, int height)
    : width_(width), height_(height), colours_(static_cast<size_t>(width) * static_cast<size_t>(height), 0),
      plotted_((colours_.size() + 63) / 64, 0) {}

bool Picture::plotted(int x, int y) const {
  if (!contains(x, y)) return false;
  const size_t i = index(x, y);
  return (plotted_[i / 64] >> (i % 64)) & 1u;
}

Colour Picture::at(int x, int y) const { return plotted(x, y) ? colours_[index(x, y)] : 0; }

void Picture::set(int x, int y, Colour colour) {
  if (!contains(x, y)) return;
  const size_t i = index(x, y);
  colours_[i] = colour;
  plotted_[i / 64] |= uint64_t{1} << (i % 64);
}

void Picture::unset(int x, int y) {
  if (!contains(x, y)) return;
  const size_t i = index(x, y);
  // Zeroing the colour as well keeps the defaulted == from seeing leftover colours under unplotted
  // pixels.
  colours_[i] = 0;
  plotted_[i / 64] &= ~(uint64_t{1} << (i % 64));
}

size_t Picture::plottedCount() const {
  size_t count = 0;
  for (uint64_t marks : plotted_) count += static_cast<size_t>(std::popcount(marks));
  return count;
}

namespace {

// The runtime calls must come in this order: create, drawing target, start, plots, finish.
template <typename Plot> void emit(Runtime& rt, SpriteId id, const Picture& picture, Plot plot) {
  rt.createSprite(id, picture.width(), picture.height());
  rt.startSpriteDrawing(rt.getSpriteDrawingTarget(id));
  picture.visitPlotted(plot);
  rt.finishSpriteDrawing();
}

} // namespace

void emitPicture(Runtime& rt, SpriteId id, const Picture& picture) {
  emit(rt, id, picture, [&rt](int x, int y, Colour c) { rt.plotPixelColour(x, y, c); });
}

void emitFrontColourPicture(Runtime& rt, SpriteId id, const Picture& picture) {
  emit(rt, id, picture, [&rt](int x, int y, Colour) { rt.plotPixel(x, y); });
}

} // namespace zel::art
