#include <array>

#include "art/art_data.h"
#include "art/builders.h"
#include "art/icons/icons_data.h"
#include "art/sprites.h"

namespace zel::art {

namespace icons {

namespace {

Picture composeDigit(int digit) {
  static const std::array<const CharMap*, 10> glyphs = {
      &data::digit_zero, &data::digit_one, &data::digit_two,   &data::digit_three, &data::digit_four,
      &data::digit_five, &data::digit_six, &data::digit_seven, &data::digit_eight, &data::digit_nine};
  Picture picture(sprite::DigitWidth, sprite::DigitHeight);
  paintMap(picture, *glyphs[static_cast<size_t>(digit)]);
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
