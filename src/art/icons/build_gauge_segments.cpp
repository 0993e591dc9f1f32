#include "art/builders.h"
#include "art/icons/icon_pictures.h"
#include "art/sprites.h"

namespace zel::art {

void buildGaugeSegments(Runtime& rt) {
  const SpriteId ids[] = {sprite::LevelsSegment, sprite::DifficultySegment, sprite::BonusSegment};
  for (size_t i = 0; i < 3; ++i) emitPicture(rt, ids[i], icons::segmentPicture(*icons::segmentGrids()[i]));
}

} // namespace zel::art
