#pragma once
// Where things stand on the side panel.

#include "model/commands.h"

namespace zel::art::side_panel {

constexpr int SlotLeft = 13;

// Slots 1 to 8 keep a 55-row pitch from row 15; the ninth sits one row above that pitch.
constexpr int slotTop(int slot) { return slot == 9 ? 454 : 15 + 55 * (slot - 1); }

// The field inside the frame and the band under the ninth slot that holds the title.
constexpr int FieldLeft = 6, FieldRight = 219, FieldTop = 6, FieldBottom = 558;
constexpr int TitleTop = 520;

} // namespace zel::art::side_panel
