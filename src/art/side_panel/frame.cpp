#include "art/side_panel/panel_elements.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_data.h"

namespace zel::art::side_panel {

void paintMapWithHoles(Picture& picture, const CharMap& map, int left, int top) {
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      const LegendEntry& e = map.entry(x, y);
      if (e.kind == LegendEntry::Coloured) picture.set(left + x, top + y, e.colour);
      else if (e.kind == LegendEntry::Unplotted) picture.unset(left + x, top + y);
    }
}

namespace {

void fillRect(Picture& picture, int x0, int y0, int x1, int y1, Colour c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) picture.set(x, y, c);
}

// The straight sides between the corners: dark outside and brown inside at the top and left, the
// other way about at the right and bottom, so the frame reads as lit from the upper left.
void drawSides(Picture& p) {
  const Colour dark = panelColour(PanelColour::FrameDark), orange = panelColour(PanelColour::FrameOrange);
  const Colour brown = panelColour(PanelColour::FrameBrown);
  fillRect(p, 8, 0, 216, 0, dark);
  fillRect(p, 8, 1, 216, 2, orange);
  fillRect(p, 8, 3, 216, 3, brown);
  fillRect(p, 0, 8, 0, 555, dark);
  fillRect(p, 1, 8, 2, 555, orange);
  fillRect(p, 3, 8, 3, 555, brown);
  fillRect(p, 224, 8, 224, 555, brown);
  fillRect(p, 222, 8, 223, 555, orange);
  fillRect(p, 221, 6, 221, 558, dark);
  fillRect(p, 8, 563, 216, 563, brown);
  fillRect(p, 8, 561, 216, 562, orange);
  fillRect(p, 6, 560, 219, 560, dark);
}

void drawFieldEdges(Picture& p) {
  fillRect(p, FieldLeft, 5, FieldRight, 5, panelColour(PanelColour::PanelShade));
  fillRect(p, 5, FieldTop, 5, FieldBottom, panelColour(PanelColour::PanelShade));
  fillRect(p, 220, FieldTop, 220, FieldBottom, panelColour(PanelColour::PanelLight));
  fillRect(p, FieldLeft, 559, FieldRight, 559, panelColour(PanelColour::PanelLight));
}

} // namespace

void drawFrameAndField(Picture& p) {
  fillRect(p, FieldLeft, FieldTop, FieldRight, FieldBottom, panelColour(PanelColour::PanelGrey));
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
