#pragma once
// Look-ups in the tiles' text tables (assets/art/tiles/), which give lists rather than functions.

#include <span>

#include "art/art_data.h"
#include "art/tiles/tiles_data.h"

namespace zel::art::tiles {

// Whether a one-column table lists `v`.
inline bool listed(const NumberTable& table, int v) {
  for (int r = 0; r < table.rows(); ++r)
    if (table.at(r, 0) == v) return true;
  return false;
}

// Whether a table of (x, y) rows lists the point.
inline bool listedPoint(const NumberTable& points, int x, int y) {
  for (int r = 0; r < points.rows(); ++r)
    if (points.at(r, 0) == x && points.at(r, 1) == y) return true;
  return false;
}

// The listed pixel at (x, y), or nothing.
inline const NamedPixel* findPixel(std::span<const NamedPixel> pixels, int x, int y) {
  for (const NamedPixel& p : pixels)
    if (p.x == x && p.y == y) return &p;
  return nullptr;
}

} // namespace zel::art::tiles
