#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

namespace {

constexpr int CollarLeft = 5, CollarTop = 4; // the top-left collar's box

const std::span<const NamedPixel> CollarJoins[4] = {data::collar_join_top_left, data::collar_join_top_right,
                                                    data::collar_join_bottom_left, data::collar_join_bottom_right};

// A corner's pixel lands only where the plate is: the bottom-left collar's lowest-left pixel
// falls outside it and stays unplotted.
void setInPlate(Picture& picture, int x, int y, Colour c) {
  if (inSilhouette(x, y)) picture.set(x, y, c);
}

} // namespace

void drawCollars(Picture& picture) {
  const CharMap& map = data::collar;
  for (int corner = 0; corner < 4; ++corner) {
    const CornerOffset o = CornerOffsets[corner];
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x)
        if (map.plotted(x, y)) setInPlate(picture, CollarLeft + x + o.dx, CollarTop + y + o.dy, map.colour(x, y));
    // Where the band runs on past the collar, the band's orange takes the collar's edge.
    for (const NamedPixel& p : CollarJoins[corner]) setInPlate(picture, p.x + o.dx, p.y + o.dy, p.colour);
  }
}

} // namespace zel::art::confirm_box
