/*
 * Defines five command icon drawers; each takes a picture and top row and changes nothing.
 */
#include "art/side_panel/panel_elements.h"

namespace zel::art::side_panel {
void drawBackArrowIcon(Picture&, int) {}
void drawMusicNoteIcon(Picture&, int) {}
void drawLoudspeakerIcon(Picture&, int) {}
void drawWarningTriangleIcon(Picture&, int) {}
void drawSaveDiskIcon(Picture&, int) {}
} // namespace zel::art::side_panel
