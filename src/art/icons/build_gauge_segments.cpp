#include "art/art_data.h"
#include "art/builders.h"
#include "art/icons/icons_data.h"
#include "art/sprites.h"

namespace zel::art {

namespace icons {

namespace {

// Every pixel is plotted, the black ones too: they end see-through, so the tube's own divider
// shows through the right-hand column of the dark band.
Picture composeSegment(const CharMap& grid) {
  Picture picture(sprite::SegmentWidth, sprite::SegmentHeight);
  paintMap(picture, grid);
  return picture;
}

} // namespace

} // namespace icons

void buildGaugeSegments(Runtime& rt) {
  emitPicture(rt, sprite::LevelsSegment, icons::composeSegment(icons::data::levels_segment));
  emitPicture(rt, sprite::DifficultySegment, icons::composeSegment(icons::data::difficulty_segment));
  emitPicture(rt, sprite::BonusSegment, icons::composeSegment(icons::data::bonus_segment));
}

} // namespace zel::art
