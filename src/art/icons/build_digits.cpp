#include "art/builders.h"
#include "art/lettering/digit_box.h"
#include "art/picture.h"
#include "art/sprites.h"

namespace zel::art {

namespace icons {

namespace {

// The digit sprites are the caption font's digits, so a number reads like the captions beside it.
Picture composeDigit(int digit) {
  static_assert(sprite::DigitWidth == lettering::DigitBoxWidth && sprite::DigitHeight == lettering::DigitBoxHeight);
  Picture picture(sprite::DigitWidth, sprite::DigitHeight);
  for (int y = 0; y < sprite::DigitHeight; ++y)
    for (int x = 0; x < sprite::DigitWidth; ++x)
      if (lettering::digitBoxInked(digit, x, y)) picture.set(x, y, packColour(255, 255, 255));
  return picture;
}

} // namespace

} // namespace icons

// The digits are lettering: drawn in the front colour, so they carry no colour of their own and
// the game can show them tinted.
void buildDigits(Runtime& rt) {
  for (int digit = 0; digit <= 9; ++digit) emitFrontColourPicture(rt, sprite::FirstDigit + digit, icons::composeDigit(digit));
}

} // namespace zel::art
