#include "art/builders.h"
#include "art/side_panel/panel_elements.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_data.h"
#include "art/sprites.h"

namespace zel::art {
namespace side_panel {
namespace {

int badgeCost(int slot) {
  const NumberTable& costs = data::badge_costs;
  for (int r = 0; r < costs.rows(); ++r)
    if (costs.at(r, 0) == slot) return costs.at(r, 1);
  return 0;
}

void drawIcon(Picture& p, int slot, int top) {
  switch (slot) {
  case 2: drawBackArrowIcon(p, top); break;
  case 6: drawMusicNoteIcon(p, top); break;
  case 7: drawLoudspeakerIcon(p, top); break;
  case 8: drawWarningTriangleIcon(p, top); break;
  case 9: drawSaveDiskIcon(p, top); break;
  default: drawCostBadge(p, badgeCost(slot), top); break;
  }
}

void drawKeyButton(Picture& p, int slot) {
  const int top = slotTop(slot);
  drawButtonRing(p, top);
  drawKeyCap(p, top);
  drawKeyLegend(p, slot, top);
  drawCaption(p, slot, top);
  drawIcon(p, slot, top);
}

} // namespace
} // namespace side_panel

// The whole panel is composed in memory and written in one pass, so every pixel is plotted once.
void buildSidePanel(Runtime& rt) {
  Picture picture(sprite::SidePanelWidth, sprite::SidePanelHeight);
  side_panel::drawFrameAndField(picture);
  for (int slot = 1; slot <= side_panel::SlotCount; ++slot) side_panel::drawKeyButton(picture, slot);
  side_panel::drawTitle(picture);
  emitPicture(rt, sprite::SidePanel, picture);
}

} // namespace zel::art
