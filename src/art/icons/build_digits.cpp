#include "art/builders.h"
#include "art/icons/icon_pictures.h"
#include "art/sprites.h"

namespace zel::art {

// The digits are lettering: drawn in the front colour, so they carry no colour of their own and
// the game can show them tinted.
void buildDigits(Runtime& rt) {
  for (int digit = 0; digit <= 9; ++digit)
    emitFrontColourPicture(rt, sprite::FirstDigit + digit, icons::digitPicture(digit));
}

} // namespace zel::art
