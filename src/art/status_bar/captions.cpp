#include "art/status_bar/status_bar_parts.h"
#include "art/status_bar/status_bar_data.h"
#include "art/titles/caption_setting.h"

namespace zel::art::status_bar {

// Each letter stands at its own listed column: the bar's captions follow no spacing rule of the font.
void drawCaptions(Picture& bar) {
  const NumberTable& letters = data::caption_letters;
  for (int r = 0; r < letters.rows(); ++r) {
    const GlyphPlacement glyph{static_cast<char32_t>(letters.at(r, 0)), letters.at(r, 1), letters.at(r, 2)};
    const Colour ink = packColour(letters.at(r, 3), letters.at(r, 4), letters.at(r, 5));
    for (const InkPixel& p : captionInk(std::span(&glyph, 1))) bar.set(p.x, p.y, ink);
  }
}

} // namespace zel::art::status_bar
