#pragma once
// What the crate tile's files share: colours as channels, blends and wobbles, the crate's palette
// and the element functions of its upper half (rows 0 to 24; the lower half mirrors them).

#include <cstdint>
#include <span>

#include "art/art_data.h"

namespace zel::art::tiles {

struct Rgb {
  int r, g, b;
};
constexpr Rgb NoPixel = {0, 0, 0};

inline Rgb rgbOf(Colour c) { return {colourRed(c), colourGreen(c), colourBlue(c)}; }
inline Colour pack(Rgb c) { return packColour(c.r, c.g, c.b); }
Rgb tableRgb(const NumberTable& table, int row); // the first three columns of a row
// The colour of the listed pixel at (x, y), if there is one.
bool listedColour(std::span<const NamedPixel> pixels, int x, int y, Rgb& colour);

Rgb mix(Rgb a, Rgb b, double t);
inline Rgb shade(Rgb c, int red, int green, int blue) { return {c.r + red, c.g + green, c.b + blue}; }
// A small wobble that keeps the pixel within a level of its colour.
Rgb wobble(Rgb c, int x, int y, uint64_t salt);

// The rows of the cratePalette table.
enum class CrateColour {
  EndBoardEdgeOverBrace, EndBoardEdge, BraceRim, BraceEdgeBySideField, BraceEdgeByEndField,
  EndFieldBright, EndFieldFar, EndFieldShadowEnds, EndFieldShadowMiddle, EndFieldShadowBlend,
  LeftFieldDark, LeftFieldFar, LeftFieldApex, RightFieldDark, RightFieldFar, RightFieldApex,
  SideFieldShadowDeep, SideFieldShadowAtLip, SideFieldShadowNearApex,
};
Rgb crateColour(CrateColour name);

// The upper half, region by region; NoPixel where the crate is cut away.
Rgb cornerBlock(int x, int y); // x 0-4 and 45-49, y 0-5
Rgb endBoard(int x, int y);    // x 5-44, y 0-5
Rgb sideBoard(int x, int y);   // x 0-4 and 45-49, y 6-24
Rgb lip(int x, int y);         // row 6 from x 5 to 44, columns 5 and 44 from y 7
Rgb panelInside(int x, int y); // x 6-43, y 7-24

} // namespace zel::art::tiles
