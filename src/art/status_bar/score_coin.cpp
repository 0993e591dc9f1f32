#include "art/status_bar/status_bar_parts.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art::status_bar {

// The coin's shading was worked out once and is kept as data, so every machine draws the same
// coin; the telling pixels go on last, since their values are exact whatever the shading says.
void drawScoreCoin(Picture& bar) {
  setNamedPixels(bar, data::coin_colours);
  setNamedPixels(bar, data::telling_pixels);
}

} // namespace zel::art::status_bar
