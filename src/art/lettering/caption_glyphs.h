#pragma once
// The caption font's glyphs as drawn in the text under assets/art/lettering/: which map draws which
// character, where each stands on the cap band and where the digits' cell begins.

#include <optional>
#include <span>

#include "art/art_data.h"

namespace zel::art::lettering {

struct GlyphDrawing {
  char32_t character;
  const CharMap& map; // code 1 ink, code 0 clear; from the glyph's top row down
};

// All 52, in the font's order.
std::span<const GlyphDrawing> captionGlyphDrawings();

// The cap band row of the glyph's top row: 0, or above the band for a glyph with a mark on top.
int glyphTopRow(char32_t character);
// Digits only: the glyph column at which the common digit cell begins.
std::optional<int> glyphDigitCellStart(char32_t character);

} // namespace zel::art::lettering
