#include "art/art_data.h"
#include "art/builders.h"
#include "art/sprites.h"
#include "art/ticker/maker_logo_parts.h"
#include "art/ticker/ticker_data.h"

namespace zel::art {

namespace ticker {

namespace {

constexpr int WordmarkLeft = 1, WordmarkTop = 43;

// Column 0 stays empty: the wordmark starts at column 1 and the pictogram stands in the middle.
Picture composeMakerLogo() {
  Picture logo(LogoWidth, LogoHeight);
  drawPictogram(logo);
  paintMap(logo, data::wordmark, WordmarkLeft, WordmarkTop);
  return logo;
}

} // namespace

} // namespace ticker

void buildMakerLogo(Runtime& rt) { emitPicture(rt, sprite::MakerLogo, ticker::composeMakerLogo()); }

} // namespace zel::art
