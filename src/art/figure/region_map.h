#pragma once
// A frame's region map as text rows: which pixels are plotted and the colour class of each.

namespace zel::figure {

constexpr int FrameSize = 50;

struct RegionMap {
  int sprite;
  int firstRow;
  int rowCount;
  const char* const* rows; // each "NN " and then one class character per column, '.' unplotted
};

} // namespace zel::figure
