/*
 * Looks up the legend entry of each map pixel and paints maps and named-pixel lists into pictures.
 * Both map painters share one loop and differ only in whether an unplotted symbol clears the
 * pixel.
 */
#include "art/art_data.h"

namespace zel::art {

// A linear search through the legend for each pixel, where the first entry with a matching symbol
// wins.
const LegendEntry& CharMap::entry(int x, int y) const {
  const char s = symbol(x, y);
  for (const LegendEntry& e : legend)
    if (e.symbol == s) return e;
  return legend.front(); // unreachable for generated maps: every symbol is in the legend
}

namespace {

// A Code entry is never written, and an Unplotted one is cleared only when clearUnplotted is set,
// so the same loop serves both paintMap and paintMapWithHoles.
void paintMapCells(Picture& picture, const CharMap& map, int left, int top, bool clearUnplotted) {
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      const LegendEntry& e = map.entry(x, y);
      if (e.kind == LegendEntry::Coloured) picture.set(left + x, top + y, e.colour);
      else if (clearUnplotted && e.kind == LegendEntry::Unplotted) picture.unset(left + x, top + y);
    }
}

} // namespace

void paintMap(Picture& picture, const CharMap& map, int left, int top) { paintMapCells(picture, map, left, top, false); }

void paintMapWithHoles(Picture& picture, const CharMap& map, int left, int top) {
  paintMapCells(picture, map, left, top, true);
}

void setNamedPixels(Picture& picture, std::span<const NamedPixel> pixels, int left, int top) {
  for (const NamedPixel& p : pixels) picture.set(left + p.x, top + p.y, p.colour);
}

} // namespace zel::art
