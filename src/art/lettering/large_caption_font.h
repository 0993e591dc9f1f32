#pragma once
// LargeCaptionFont: the caption lettering at a cap height of 18 rows, white strokes two pixels
// thick with grey levels at their joints, partings and ends. The panel's title is set in it. It
// also knows the glyphs and gaps of the yes/no answer "Yes / No", but the box paints its answer
// from a map of its own (assets/art/confirm_box/lettering.txt), not in this font.

#include <optional>
#include <string_view>
#include <vector>

#include "art/art_data.h"

namespace zel::art::lettering {

struct LargeGlyph {
  char32_t character; // small letters as themselves: U'e', U's', U'o'
  int topRow;         // the cap row of the map's first row: 0 for capitals, 4 for small letters, -1 for the slash
  const CharMap* map; // every glyph's last row is cap row 17
  int width() const { return map->width; }
};

const LargeGlyph* findLargeGlyph(char32_t character);

struct LargeGlyphPlacement {
  const LargeGlyph* glyph;
  int column; // the column of the glyph's first column, from the text's first ink column 0
};

// Lays a line out on its common lowest row with the font's blank columns between the inks (a
// space only widens the gap of the pair it stands in). Refuses a character without a glyph and a
// space between a pair whose spaced gap the font does not know.
std::optional<std::vector<LargeGlyphPlacement>> layoutLargeText(std::u32string_view text);
// The ink width of a laid-out line, from its first to its last column.
int largeTextWidth(const std::vector<LargeGlyphPlacement>& line);

} // namespace zel::art::lettering
