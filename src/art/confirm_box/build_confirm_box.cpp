/*
 * Paints the confirm box's layers in a fixed order onto one picture, then emits that picture as
 * the confirm box sprite.
 */
#include "art/builders.h"
#include "art/confirm_box/confirm_box_parts.h"
#include "art/sprites.h"

namespace zel::art {

namespace confirm_box {

Picture composeConfirmBox() {
  Picture picture(sprite::ConfirmBoxWidth, sprite::ConfirmBoxHeight);
  // Each layer overwrites earlier ones, so the badge and lettering must follow the band, recess
  // and corners.
  drawFrameBand(picture);
  drawBandDots(picture);
  drawRecess(picture);
  drawCollars(picture);
  drawScrewHeads(picture);
  drawQuestionBadge(picture);
  drawPrompt(picture);
  drawAnswers(picture);
  return picture;
}

} // namespace confirm_box

void buildConfirmBox(Runtime& rt) { emitPicture(rt, sprite::ConfirmBox, confirm_box::composeConfirmBox()); }

} // namespace zel::art
