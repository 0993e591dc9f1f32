/*
 * Builds the cross icon sprite. It shades the disc and rim, draws the X strokes, keeps every other
 * pixel below the stroke level and then lays the fixed pixels over the result.
 */
#include "art/builders.h"
#include "art/icons/cross_icon_parts.h"
#include "art/icons/icons_data.h"
#include "art/sprites.h"

namespace zel::art {

namespace icons {

namespace {

void drawCrossNamedPixels(Picture& picture) {
  setNamedPixels(picture, data::rim_pixels);
  setNamedPixels(picture, data::disc_pixels);
  setNamedPixels(picture, data::x_white_pixels);
  setNamedPixels(picture, data::x_stroke_pixels);
  setNamedPixels(picture, data::x_fringe_pixels);
}

Picture composeCrossIcon() {
  Picture picture(sprite::CrossIconSize, sprite::CrossIconSize);
  drawDiscAndRim(picture);
  drawCrossStrokes(picture);
  // This runs after the strokes and before the fixed pixels, so the fixed pixels keep their stated
  // colours.
  keepOffStrokeLevel(picture);
  drawCrossNamedPixels(picture);
  return picture;
}

} // namespace

} // namespace icons

void buildCrossIcon(Runtime& rt) { emitPicture(rt, sprite::CrossIcon, icons::composeCrossIcon()); }

} // namespace zel::art
