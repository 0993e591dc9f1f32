#pragma once
// Shading the figure: every plotted pixel of a frame takes a colour within its class, from the
// class's ramp, the light on the head and a fixed variation per position.

#include <array>

#include "art/figure/figure_palette.h"
#include "art/picture.h"
#include "art/sprites.h"

namespace zel::art::figure {

constexpr int FrameSize = sprite::FigureFrameSize;
constexpr int mirrorX(int x) { return FrameSize - 1 - x; }

// The class symbol of every pixel of a frame, '.' where it is not plotted; row by row from the top.
class ClassGrid {
public:
  ClassGrid() { cells_.fill('.'); }
  char at(int x, int y) const; // '.' outside the frame
  void set(int x, int y, char cls) { cells_[static_cast<size_t>(y * FrameSize + x)] = cls; }

private:
  std::array<char, FrameSize * FrameSize> cells_;
};

// The figure's palette: the colour that the region maps' legend gives a class symbol.
Colour paletteColour(char cls);

// The classes of a frame that has a region map; the side-view steps take the rows above their
// maps from the standing frame, whose head they keep.
ClassGrid classesOf(int frame);

// Every pixel of the grid's classes shaded, the rest not plotted.
Picture shadedFrame(int frame, const ClassGrid& grid);

} // namespace zel::art::figure
