#include "art/icons/icon_pictures.h"
#include "art/lettering/digit_box.h"
#include "art/sprites.h"

namespace zel::art::icons {

// The digit sprites are the caption font's digits, so a number reads like the captions beside it.
Picture digitPicture(int digit) {
  static_assert(sprite::DigitWidth == lettering::DigitBoxWidth && sprite::DigitHeight == lettering::DigitBoxHeight);
  Picture picture(sprite::DigitWidth, sprite::DigitHeight);
  for (int y = 0; y < sprite::DigitHeight; ++y)
    for (int x = 0; x < sprite::DigitWidth; ++x)
      if (lettering::digitBoxInked(digit, x, y)) picture.set(x, y, packColour(255, 255, 255));
  return picture;
}

} // namespace zel::art::icons
