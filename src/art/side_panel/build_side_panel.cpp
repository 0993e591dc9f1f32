#include "art/builders.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"
#include "art/sprites.h"

namespace zel::art {
namespace side_panel {
namespace {

void drawCommandIcon(Picture& p, const Command& command, int top) {
  switch (command.icon) {
  case CommandIcon::CostBadge: drawCostBadge(p, command.cost, top); break;
  case CommandIcon::BackArrow: drawBackArrowIcon(p, top); break;
  case CommandIcon::MusicNote: drawMusicNoteIcon(p, top); break;
  case CommandIcon::Loudspeaker: drawLoudspeakerIcon(p, top); break;
  case CommandIcon::WarningTriangle: drawWarningTriangleIcon(p, top); break;
  case CommandIcon::SaveDisk: drawSaveDiskIcon(p, top); break;
  }
}

// Each command has the slot of its own number, from the top.
void drawKeyButton(Picture& p, const Command& command) {
  const int top = slotTop(commandSlot(command.id));
  drawButtonRing(p, top);
  drawKeyCap(p, top);
  drawKeyLegend(p, command, top);
  drawCaption(p, command, top);
  drawCommandIcon(p, command, top);
}

} // namespace
} // namespace side_panel

// The whole panel is composed in memory and written in one pass, so every pixel is plotted once.
void buildSidePanel(Runtime& rt) {
  Picture picture(sprite::SidePanelWidth, sprite::SidePanelHeight);
  side_panel::drawFrameAndField(picture);
  for (const Command& command : Commands) side_panel::drawKeyButton(picture, command);
  side_panel::drawTitle(picture);
  emitPicture(rt, sprite::SidePanel, picture);
}

} // namespace zel::art
