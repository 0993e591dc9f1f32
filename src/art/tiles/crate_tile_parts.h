#pragma once
// What the crate tile's files share: colours as whole channels, wobbles, the crate's palette
// and the element functions of its upper half (rows 0 to 24; the lower half mirrors them).

#include <cstdint>
#include <span>

#include "art/art_data.h"
#include "art/tiles/tiles_data.h"
#include "art/tone.h"

namespace zel::art::tiles {

constexpr Rgb NoPixel = {0, 0, 0};

Rgb tableRgb(const NumberTable& table, int row); // the first three columns of a row
// The colour of the listed pixel at (x, y), if there is one.
bool listedColour(std::span<const NamedPixel> pixels, int x, int y, Rgb& colour);

inline Rgb shade(Rgb c, int red, int green, int blue) { return {c.r + red, c.g + green, c.b + blue}; }
// A small wobble that keeps the pixel within a level of its colour.
Rgb wobble(Rgb c, int x, int y, uint64_t salt);

// The crate's shared colours by their symbols in the crate_palette table.
constexpr Colour paletteColour(char symbol) { return legendColour(data::crate_palette, symbol); }
inline Rgb paletteRgb(char symbol) { return rgbOf(paletteColour(symbol)); }

// The upper half, region by region; NoPixel where the crate is cut away.
Rgb cornerBlock(int x, int y); // x 0-4 and 45-49, y 0-5
Rgb endBoard(int x, int y);    // x 5-44, y 0-5
Rgb sideBoard(int x, int y);   // x 0-4 and 45-49, y 6-24
Rgb lip(int x, int y);         // row 6 from x 5 to 44, columns 5 and 44 from y 7
Rgb panelInside(int x, int y); // x 6-43, y 7-24

} // namespace zel::art::tiles
