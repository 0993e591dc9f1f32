#pragma once
// Where things stand on the side panel and the colours its frame and buttons share.

#include "art/picture.h"

namespace zel::art::side_panel {

constexpr int SlotCount = 9;
constexpr int SlotLeft = 13;

// Slots 1 to 8 keep a 55-row pitch from row 15; the ninth sits one row above that pitch.
constexpr int slotTop(int slot) { return slot == 9 ? 454 : 15 + 55 * (slot - 1); }

// The field inside the frame and the band under the ninth slot that holds the title.
constexpr int FieldLeft = 6, FieldRight = 219, FieldTop = 6, FieldBottom = 558;
constexpr int TitleTop = 520;

// In the order of the colour row of the frame's text table.
enum class PanelColour { FrameDark, FrameOrange, FrameBrown, FrameGlint, PanelShade, PanelLight, PanelGrey };
Colour panelColour(PanelColour which);

constexpr Colour White = packColour(255, 255, 255);

} // namespace zel::art::side_panel
