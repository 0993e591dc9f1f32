#pragma once
// The shapes in which artwork data arrives from its text tables under assets/art/: character maps
// with a legend, lists of named pixels and plain tables of numbers. The build turns the text into
// these (see tools/art/); builders read them and write pictures.

#include <cstdint>
#include <span>
#include <string_view>

#include "art/picture.h"

namespace zel::art {

struct LegendEntry {
  enum Kind : uint8_t { Unplotted, Coloured, Code };
  char symbol;
  Kind kind;
  Colour colour; // Coloured only
  int code;      // Code only
};

// One character per pixel, one row of text per pixel row.
struct CharMap {
  int width;
  int height;
  std::span<const std::string_view> rows;
  std::span<const LegendEntry> legend;

  char symbol(int x, int y) const { return rows[static_cast<size_t>(y)][static_cast<size_t>(x)]; }
  // The legend entry of a pixel; every symbol of a map has one (the generator refuses others).
  const LegendEntry& entry(int x, int y) const;
  bool plotted(int x, int y) const { return entry(x, y).kind == LegendEntry::Coloured; }
  Colour colour(int x, int y) const { return entry(x, y).colour; }
  int code(int x, int y) const { return entry(x, y).code; }
};

// The colour a palette map gives `symbol` in its legend; 0 for a symbol it does not colour. A
// builder's palette is such a map, looked up by symbol (paletteColour('x') in its namespace).
constexpr Colour legendColour(const CharMap& palette, char symbol) {
  for (const LegendEntry& e : palette.legend)
    if (e.symbol == symbol && e.kind == LegendEntry::Coloured) return e.colour;
  return 0;
}

struct NamedPixel {
  int x;
  int y;
  Colour colour;
};

// Rows of whole numbers, `columns` to a row.
struct NumberTable {
  int columns;
  std::span<const int> values;

  int rows() const { return columns == 0 ? 0 : static_cast<int>(values.size()) / columns; }
  int at(int row, int column) const { return values[static_cast<size_t>(row * columns + column)]; }
  std::span<const int> row(int r) const { return values.subspan(static_cast<size_t>(r * columns), static_cast<size_t>(columns)); }
};

// A caption kept as its text (UTF-8), with the first column of each glyph that is not a space
// where its design fixes them; without columns the caption is set by a spacing.
struct CaptionText {
  std::string_view text;
  std::span<const int> columns;
};

// Writes the map's coloured pixels into the picture with the map's corner at (left, top); pixels
// whose symbol is unplotted or a code are left as they are.
void paintMap(Picture& picture, const CharMap& map, int left = 0, int top = 0);
// The same, but a map's unplotted symbol also clears the pixel: a groove or a cut corner must stay
// see-through whatever was laid under it.
void paintMapWithHoles(Picture& picture, const CharMap& map, int left = 0, int top = 0);
// Sets every listed pixel, shifted by (left, top).
void setNamedPixels(Picture& picture, std::span<const NamedPixel> pixels, int left = 0, int top = 0);

} // namespace zel::art
