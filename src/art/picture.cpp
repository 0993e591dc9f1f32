#include "art/picture.h"

namespace zel::art {

Picture::Picture(int width, int height)
    : width_(width), height_(height), colours_(static_cast<size_t>(width) * static_cast<size_t>(height), 0),
      plotted_(colours_.size(), false) {}

bool Picture::plotted(int x, int y) const { return contains(x, y) && plotted_[index(x, y)]; }

Colour Picture::at(int x, int y) const { return plotted(x, y) ? colours_[index(x, y)] : 0; }

void Picture::set(int x, int y, Colour colour) {
  if (!contains(x, y)) return;
  colours_[index(x, y)] = colour;
  plotted_[index(x, y)] = true;
}

void Picture::unset(int x, int y) {
  if (!contains(x, y)) return;
  colours_[index(x, y)] = 0;
  plotted_[index(x, y)] = false;
}

size_t Picture::plottedCount() const {
  size_t count = 0;
  for (bool p : plotted_) count += p ? 1 : 0;
  return count;
}

namespace {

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
