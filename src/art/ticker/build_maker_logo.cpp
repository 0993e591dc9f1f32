#include "art/art_data.h"
#include "art/ticker/ticker_data.h"
#include "art/ticker/ticker_pictures.h"

namespace zel::art::ticker {


namespace {

constexpr int WordmarkLeft = 1, WordmarkTop = 43;

} // namespace

// Column 0 stays empty: the wordmark starts at column 1 and the pictogram stands in the middle.
Picture makerLogoPicture() {
  Picture logo(LogoWidth, LogoHeight);
  paintPictogram(logo);
  paintMap(logo, data::wordmark, WordmarkLeft, WordmarkTop);
  return logo;
}

} // namespace zel::art::ticker
