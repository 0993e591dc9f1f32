/*
 * Paints the ticker box into the status bar picture in layers, each later layer overwriting the
 * pixels it shares with earlier ones. A flat fill covers the plain rectangle, full-width bands
 * then repaint single rows, and side columns repaint single columns. Last come exact named pixels
 * for the four corners and the top and bottom glint runs. The rectangle's bounds are inclusive, so
 * the fill is 215 by 63 pixels.
 */
#include <algorithm>

#include "art/status_bar/status_bar_parts.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art::status_bar {
namespace {

constexpr int PlainLeft = 819, PlainRight = 1033, PlainTop = 7, PlainBottom = 69;
// 926 is the midpoint of columns 819 and 1033: a side column left of it takes the left glint rows,
// any other the right ones.
constexpr int BoxMiddle = 926;

void drawTickerPlainArea(Picture& bar) {
  for (int y = PlainTop; y <= PlainBottom; ++y)
    for (int x = PlainLeft; x <= PlainRight; ++x) bar.set(x, y, paletteColour('I'));
}

// Each band row gives a y and an RGB colour, painted across the plain columns only; the side
// columns drawn later cover it where they cross.
void drawBands(Picture& bar) {
  const NumberTable& bands = data::ticker_bands;
  for (int r = 0; r < bands.rows(); ++r)
    for (int x = PlainLeft; x <= PlainRight; ++x)
      bar.set(x, bands.at(r, 0), packColour(bands.at(r, 1), bands.at(r, 2), bands.at(r, 3)));
}

// Searches every value in the table, whatever its row or column, for y.
bool listed(const NumberTable& rows, int y) {
  return std::find(rows.values.begin(), rows.values.end(), y) != rows.values.end();
}

// Each side column is one colour, except on the glint rows of its side.
void drawSideColumns(Picture& bar) {
  const NumberTable& columns = data::ticker_columns;
  for (int r = 0; r < columns.rows(); ++r) {
    const int x = columns.at(r, 0);
    const NumberTable& glintRows = x < BoxMiddle ? data::left_glint_rows : data::right_glint_rows;
    const Colour plain = packColour(columns.at(r, 1), columns.at(r, 2), columns.at(r, 3));
    const Colour glint = packColour(columns.at(r, 4), columns.at(r, 5), columns.at(r, 6));
    for (int y = PlainTop; y <= PlainBottom; ++y) bar.set(x, y, listed(glintRows, y) ? glint : plain);
  }
}

} // namespace

// The order is needed: each step overwrites the last, so the corners and glint runs, set at the
// end, keep their exact colours.
void drawTickerBox(Picture& bar) {
  drawTickerPlainArea(bar);
  drawBands(bar);
  drawSideColumns(bar);
  setNamedPixels(bar, data::top_left_corner);
  setNamedPixels(bar, data::top_right_corner);
  setNamedPixels(bar, data::bottom_left_corner);
  setNamedPixels(bar, data::bottom_right_corner);
  setNamedPixels(bar, data::top_glint_run);
  setNamedPixels(bar, data::bottom_glint_run);
}

} // namespace zel::art::status_bar
