#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {

namespace {

void drawFilledRect(Picture& picture, int x0, int y0, int x1, int y1, Colour c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) picture.set(x, y, c);
}

// The straight sides between the corners: dark outside and brown inside at the top and left, the
// other way about at the right and bottom, so the frame reads as lit from the upper left.
void drawSides(Picture& p) {
  constexpr Colour dark = paletteColour('D'), orange = paletteColour('O');
  constexpr Colour brown = paletteColour('B');
  drawFilledRect(p, 8, 0, 216, 0, dark);
  drawFilledRect(p, 8, 1, 216, 2, orange);
  drawFilledRect(p, 8, 3, 216, 3, brown);
  drawFilledRect(p, 0, 8, 0, 555, dark);
  drawFilledRect(p, 1, 8, 2, 555, orange);
  drawFilledRect(p, 3, 8, 3, 555, brown);
  drawFilledRect(p, 224, 8, 224, 555, brown);
  drawFilledRect(p, 222, 8, 223, 555, orange);
  drawFilledRect(p, 221, 6, 221, 558, dark);
  drawFilledRect(p, 8, 563, 216, 563, brown);
  drawFilledRect(p, 8, 561, 216, 562, orange);
  drawFilledRect(p, 6, 560, 219, 560, dark);
}

void drawFieldEdges(Picture& p) {
  drawFilledRect(p, FieldLeft, 5, FieldRight, 5, paletteColour('H'));
  drawFilledRect(p, 5, FieldTop, 5, FieldBottom, paletteColour('H'));
  drawFilledRect(p, 220, FieldTop, 220, FieldBottom, paletteColour('L'));
  drawFilledRect(p, FieldLeft, 559, FieldRight, 559, paletteColour('L'));
}

} // namespace

void drawFrameAndField(Picture& p) {
  drawFilledRect(p, FieldLeft, FieldTop, FieldRight, FieldBottom, paletteColour('G'));
  drawSides(p);
  drawFieldEdges(p);
  paintMapWithHoles(p, data::corner_top_left, 0, 0);
  paintMapWithHoles(p, data::corner_top_right, 217, 0);
  paintMapWithHoles(p, data::corner_bottom_left, 0, 556);
  paintMapWithHoles(p, data::corner_bottom_right, 217, 556);
  setNamedPixels(p, data::frame_glints);
}

void drawButtonRing(Picture& p, int top) {
  // The map's K and F codes are the key cap and the caption field; the field's grey is already
  // there, the key cap is drawn over it.
  paintMapWithHoles(p, data::button_rows, SlotLeft, top);
  setNamedPixels(p, data::button_glints, 0, top);
}

} // namespace zel::art::side_panel
