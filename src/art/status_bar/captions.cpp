#include "art/lettering/caption_setting.h"
#include "art/status_bar/status_bar_parts.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art::status_bar {

// Each letter stands at its own listed column: the bar's captions follow no spacing rule of the font.
void drawCaptions(Picture& bar) {
  const NumberTable& places = data::caption_places;
  for (int r = 0; r < places.rows(); ++r) {
    const Colour ink = packColour(places.at(r, 1), places.at(r, 2), places.at(r, 3));
    const auto glyphs = lettering::placeCaption(data::caption_texts[r], places.at(r, 0));
    lettering::inkCaption(bar, glyphs, ink);
  }
}

} // namespace zel::art::status_bar
