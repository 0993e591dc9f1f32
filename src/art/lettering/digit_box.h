#pragma once
// The caption font's digits standing alone, as the digit sprites and the panel's key legends show
// them: each in a box of 7 columns by 11 rows, the digit cell with one column to its left for the
// 3, the one digit wider than its cell.

namespace zel::art::lettering {

constexpr int DigitBoxWidth = 7, DigitBoxHeight = 11;

// Whether the digit (0 to 9) inks column x, row y of its box; outside the box nothing is inked.
bool digitBoxInked(int digit, int x, int y);

} // namespace zel::art::lettering
