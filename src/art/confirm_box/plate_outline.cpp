#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

// The plate and its recess are each one unbroken run per row.
bool inRuns(const NumberTable& runs, int x, int y) {
  for (int r = 0; r < runs.rows(); ++r)
    if (y >= runs.at(r, 0) && y <= runs.at(r, 1)) return x >= runs.at(r, 2) && x <= runs.at(r, 3);
  return false;
}

} // namespace zel::art::confirm_box
