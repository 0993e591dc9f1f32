#include "art/lettering/digit_box.h"

#include "art/lettering/caption_font.h"

namespace zel::art::lettering {

namespace {

constexpr int CellColumn = 1; // the box column at which the digit cell begins

} // namespace

bool digitBoxInked(int digit, int x, int y) {
  if (digit < 0 || digit > 9 || x < 0 || x >= DigitBoxWidth || y < 0 || y >= DigitBoxHeight) return false;
  const CaptionGlyph& glyph = *findCaptionGlyph(static_cast<char32_t>(U'0' + digit));
  return glyph.inked(y, x - (CellColumn - *glyph.digitCellStart));
}

} // namespace zel::art::lettering
