#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

namespace {

constexpr int HeadLeft = 8, HeadTop = 7; // the top-left head's box

} // namespace

// One head moved into each corner, so its slot and its light fall alike in all four.
void drawScrewHeads(Picture& picture) {
  for (const CornerOffset o : CornerOffsets) paintMap(picture, data::screw_head, HeadLeft + o.dx, HeadTop + o.dy);
}

} // namespace zel::art::confirm_box
