#include "art/icons/icon_pictures.h"

#include "art/icons/icons_data.h"
#include "art/sprites.h"

namespace zel::art::icons {

const std::array<const CharMap*, 3>& segmentGrids() {
  static const std::array<const CharMap*, 3> grids = {&data::levelsSegment, &data::difficultySegment,
                                                      &data::bonusSegment};
  return grids;
}

// Every pixel is plotted, the black ones too: they end see-through, so the tube's own divider
// shows through the right-hand column of the dark band.
Picture segmentPicture(const CharMap& grid) {
  Picture picture(sprite::SegmentWidth, sprite::SegmentHeight);
  paintMap(picture, grid);
  return picture;
}

} // namespace zel::art::icons
