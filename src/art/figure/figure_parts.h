#pragma once
// The player figure's frames and the elements they are drawn from: every plotted pixel shaded
// within its colour class, the fixed colours laid over the shading, rows made symmetric, and the
// walking steps and mirror images made from the frames before them.

#include <array>

#include "art/art_data.h"
#include "art/figure/figure_palette.h"
#include "art/picture.h"
#include "art/sprites.h"

namespace zel::art::figure {

constexpr int FrameSize = sprite::FigureFrameSize;
constexpr int mirrorX(int x) { return FrameSize - 1 - x; }
// A pixel's place in the frame's row-by-row tables.
constexpr size_t cellOf(int x, int y) { return static_cast<size_t>(y * FrameSize + x); }

// The class symbol of every pixel of a frame, '.' where it is not plotted; row by row from the top.
class ClassGrid {
public:
  ClassGrid() { cells_.fill('.'); }
  char at(int x, int y) const; // '.' outside the frame
  void set(int x, int y, char cls) { cells_[cellOf(x, y)] = cls; }

private:
  std::array<char, FrameSize * FrameSize> cells_;
};

// The figure's palette: the colour that the region maps' legend gives a class symbol.
Colour paletteColour(char cls);

// The classes of a frame that has a region map; the side-view steps take the rows above their
// maps from the standing frame, whose head they keep.
ClassGrid classesOf(int frame);

// Which pixels of a frame hold a fixed colour.
using NamedMask = std::array<bool, FrameSize * FrameSize>;

// Every pixel of the grid's classes shaded with a colour within its class.
void drawShading(Picture& picture, int frame, const ClassGrid& grid);
// The fixed colours of the frame and of every frame made from it; says which pixels hold one.
NamedMask drawNamedColours(Picture& picture, int frame);
// Each pair of mirror positions in the rows takes one colour where both show the same class; a
// fixed colour wins over a shaded one.
void drawMirrorPairs(Picture& picture, const ClassGrid& grid, const NamedMask& named, int fromRow, int toRow);
// A few near-black pixels of the front view's second step stay see-through.
void drawFrontStepHoles(Picture& picture);

// A standing frame: shaded, its fixed colours set; the back and front views symmetric.
Picture composeStandingFrame(int frame);
// A side-view step: its own pose under the standing frame's head.
Picture composeSideStep(int frame, const Picture& standing, const NumberTable& keptInRow36);
// A back or front walking step: the standing frame's head one row in thirty shorter.
Picture composeWalkingStep(int frame, const Picture& standing, int headRows);
// The source mirrored left to right from the row on; the rows above it stay as they are.
Picture composeMirrorImage(const Picture& source, int fromRow = 0);

} // namespace zel::art::figure
