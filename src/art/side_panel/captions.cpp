#include <vector>

#include "art/lettering/caption_setting.h"
#include "art/side_panel/panel_elements.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_data.h"

namespace zel::art::side_panel {

// Each caption lists its own glyph columns, so the glyphs are placed there rather than set with
// the font's advances; their top stands on row T+15.
void drawCaption(Picture& p, int slot, int top) {
  std::vector<lettering::GlyphPlacement> glyphs;
  const NumberTable& table = data::caption_glyphs;
  for (int r = 0; r < table.rows(); ++r)
    if (table.at(r, 0) == slot)
      glyphs.push_back({static_cast<char32_t>(table.at(r, 1)), table.at(r, 2), top + 15});
  for (const lettering::InkPixel& ink : lettering::captionInk(glyphs)) p.set(ink.x, ink.y, White);
}

} // namespace zel::art::side_panel
