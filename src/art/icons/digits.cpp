#include "art/icons/icon_pictures.h"

#include "art/icons/icons_data.h"
#include "art/sprites.h"

namespace zel::art::icons {

const std::array<const CharMap*, 10>& digitGlyphs() {
  static const std::array<const CharMap*, 10> glyphs = {
      &data::digitZero, &data::digitOne, &data::digitTwo,   &data::digitThree, &data::digitFour,
      &data::digitFive, &data::digitSix, &data::digitSeven, &data::digitEight, &data::digitNine};
  return glyphs;
}

Picture digitPicture(int digit) {
  Picture picture(sprite::DigitWidth, sprite::DigitHeight);
  paintMap(picture, *digitGlyphs()[static_cast<size_t>(digit)]);
  return picture;
}

} // namespace zel::art::icons
