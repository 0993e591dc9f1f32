#include "art/lettering/large_caption_font.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

void drawLargeGlyph(Picture& p, const lettering::LargeGlyph& glyph, int left, int capTop) {
  const CharMap& map = *glyph.map;
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x)
      if (map.plotted(x, y)) p.set(left + x, capTop + glyph.topRow + y, map.colour(x, y));
}

} // namespace

// The ink is centred across the field; an odd spare column goes to the left.
void drawTitle(Picture& p) {
  const auto line = lettering::layoutLargeText(U"ZELMORA");
  const int fieldWidth = FieldRight - FieldLeft + 1;
  const int left = FieldLeft + (fieldWidth - lettering::largeTextWidth(*line) + 1) / 2;
  for (const lettering::LargeGlyphPlacement& g : *line) drawLargeGlyph(p, *g.glyph, left + g.column, TitleTop);
}

} // namespace zel::art::side_panel
