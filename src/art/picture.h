#pragma once
// A picture composed in memory before it becomes a sprite. Every pixel is either not plotted or
// holds a colour; black is a colour like any other here, so a sprite that must plot black (and
// count that plot) can.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime.h"

namespace zel::art {

class Picture {
public:
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Outside the picture nothing is plotted and nothing is written.
  bool plotted(int x, int y) const;
  Colour at(int x, int y) const; // the colour of a plotted pixel; 0 for one not plotted
  void set(int x, int y, Colour colour);
  void unset(int x, int y);

  size_t plottedCount() const;
  bool operator==(const Picture&) const = default;

  // Calls visit(x, y, colour) for every plotted pixel, in rows from the top and from the left,
  // stepping over unplotted stretches a word of marks at a time.
  template <class Visit> void visitPlotted(Visit visit) const {
    const size_t width = static_cast<size_t>(width_);
    size_t rowStart = 0;
    int y = 0;
    for (size_t w = 0; w < plotted_.size(); ++w)
      for (uint64_t bits = plotted_[w]; bits != 0; bits &= bits - 1) {
        const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(bits));
        for (; i >= rowStart + width; rowStart += width) ++y;
        visit(static_cast<int>(i - rowStart), y, colours_[i]);
      }
  }

private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_;
  int height_;
  std::vector<Colour> colours_;
  std::vector<uint64_t> plotted_; // a mark per pixel, 64 to a word in pixel order; unused marks stay clear
};

// Makes sprite `id` the picture's size and draws it: create, drawing target, start, one
// plotPixelColour per plotted pixel in rows from the top and from the left, finish.
void emitPicture(Runtime& rt, SpriteId id, const Picture& picture);

// The same with the front-colour plot (plotPixel, white) for every plotted pixel, whatever colour
// it holds: for one-colour lettering that must be drawn with that call.
void emitFrontColourPicture(Runtime& rt, SpriteId id, const Picture& picture);

} // namespace zel::art
