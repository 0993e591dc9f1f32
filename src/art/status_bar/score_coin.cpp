#include "art/status_bar/status_bar.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art::status_bar {

// The coin's shading was worked out once and is kept as data, so every machine draws the same
// coin; the telling pixels go on last, since their values are exact whatever the shading says.
void drawScoreCoin(Picture& bar) {
  setNamedPixels(bar, data::coinColours);
  setNamedPixels(bar, data::tellingPixels);
}

} // namespace zel::art::status_bar
