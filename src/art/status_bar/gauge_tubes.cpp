#include <array>

#include "art/status_bar/status_bar_parts.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art::status_bar {
namespace {

constexpr int TubeLeft = 79;       // first column of the left end cap
constexpr int TubeHeight = 19;
constexpr int OuterCollarLeft = 88;
constexpr int NeckLeft = 94;
constexpr int InnerCollarLeft = 101;
constexpr int InnerCollarShift = 88; // the right inner collar repeats the left one, unmirrored
constexpr int NeckShift = 104;       // the right neck's columns 198..204 repeat the left neck
constexpr int RightNeckInk = 197;
constexpr int MirrorSum = 298;       // the right outer collar and cap mirror the left: x to 298 - x
constexpr int GlassLeft = 109, CellWidth = 8, CellCount = 10;

using CapTones = std::array<Colour, 3>; // body, shade, shine: the codes of the cap letters

// One row of a map into the tube's left half, starting at the half's column `left`; a dot unplots,
// so a replacement row also clears what the upper tube had there.
void drawRow(Picture& half, const CharMap& map, int mapRow, int left, int v, const CapTones& tones) {
  for (int c = 0; c < map.width; ++c) {
    const LegendEntry& e = map.entry(c, mapRow);
    if (e.kind == LegendEntry::Unplotted) half.unset(left + c, v);
    else half.set(left + c, v, e.kind == LegendEntry::Coloured ? e.colour : tones[static_cast<size_t>(e.code)]);
  }
}

// The left cap and connector of tube `tube` (0 upper, 1 middle, 2 lower), x 79..107 from column 0.
Picture leftHalf(int tube, const CapTones& tones) {
  const CharMap& base = data::tube_left_half;
  Picture half(base.width, base.height);
  for (int v = 0; v < base.height; ++v) drawRow(half, base, v, 0, v, tones);
  for (int r = 0; r < data::cap_replacement_rows.rows(); ++r)
    if (data::cap_replacement_rows.at(r, 0) == tube)
      drawRow(half, data::cap_replacements, r, 0, data::cap_replacement_rows.at(r, 1), tones);
  for (int r = 0; r < data::collar_replacement_rows.rows(); ++r)
    if (data::collar_replacement_rows.at(r, 0) == tube)
      drawRow(half, data::collar_replacements, r, OuterCollarLeft - TubeLeft, data::collar_replacement_rows.at(r, 1),
               tones);
  return half;
}

void drawGlass(Picture& bar, int top) {
  const CharMap& cell = data::glass_cell;
  for (int v = 0; v < cell.height; ++v)
    for (int k = 0; k < CellCount; ++k)
      for (int c = 0; c < cell.width; ++c) {
        const int x = GlassLeft + CellWidth * k + c;
        const bool lineStart = v == 2 && x == GlassLeft; // the ink line along the top starts one column in
        if (cell.plotted(c, v) && !lineStart) bar.set(x, top + v, cell.colour(c, v));
      }
}

// The left half as it is, then the right half by its rules: inner collar moved, neck repeated with
// an ink column of its own, outer collar and cap mirrored.
void placeHalves(Picture& bar, const Picture& half, int top) {
  for (int v = 0; v < TubeHeight; ++v) {
    for (int c = 0; c < half.width(); ++c) {
      if (!half.plotted(c, v)) continue;
      const int x = TubeLeft + c;
      const Colour colour = half.at(c, v);
      bar.set(x, top + v, colour);
      if (x >= InnerCollarLeft) bar.set(x + InnerCollarShift, top + v, colour);
      else if (x >= NeckLeft) bar.set(x + NeckShift, top + v, colour);
      else bar.set(MirrorSum - x, top + v, colour);
    }
    const bool neckInk = (v >= 4 && v <= 8) || (v >= 10 && v <= 15);
    if (neckInk) bar.set(RightNeckInk, top + v, paletteColour('O'));
  }
}

} // namespace

void drawGaugeTubes(Picture& bar) {
  const NumberTable& tubes = data::tube_tones;
  for (int t = 0; t < tubes.rows(); ++t) {
    const CapTones tones = {packColour(tubes.at(t, 1), tubes.at(t, 2), tubes.at(t, 3)),
                            packColour(tubes.at(t, 4), tubes.at(t, 5), tubes.at(t, 6)),
                            packColour(tubes.at(t, 7), tubes.at(t, 8), tubes.at(t, 9))};
    const int top = tubes.at(t, 0);
    placeHalves(bar, leftHalf(t, tones), top);
    drawGlass(bar, top);
  }
}

} // namespace zel::art::status_bar
