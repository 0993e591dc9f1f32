/*
 * Builds the key marker sprite. It draws the ground and ball, sets seven lists of fixed pixels
 * over them, from the ground tints up to the highlights, and emits the picture as KeyMarker.
 */
#include "art/builders.h"
#include "art/icons/icons_data.h"
#include "art/icons/key_marker_parts.h"
#include "art/sprites.h"

namespace zel::art {

namespace icons {

namespace {

void drawKeyMarkerNamedPixels(Picture& picture) {
  setNamedPixels(picture, data::ground_tints);
  setNamedPixels(picture, data::outline_pixels);
  setNamedPixels(picture, data::rim_light_pixels);
  setNamedPixels(picture, data::rim_darkest_pixels);
  setNamedPixels(picture, data::body_pixels);
  setNamedPixels(picture, data::highlight_arc);
  setNamedPixels(picture, data::highlight_pixels);
}

// The picture is square, with KeyMarkerSize pixels on each side.
Picture composeKeyMarker() {
  Picture picture(sprite::KeyMarkerSize, sprite::KeyMarkerSize);
  drawGroundAndBall(picture);
  // This comes after drawGroundAndBall, so the fixed pixels are laid over the drawn ones.
  drawKeyMarkerNamedPixels(picture);
  return picture;
}

} // namespace

} // namespace icons

void buildKeyMarker(Runtime& rt) { emitPicture(rt, sprite::KeyMarker, icons::composeKeyMarker()); }

} // namespace zel::art
