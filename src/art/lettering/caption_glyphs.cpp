/*
 * Ties each of the font's 52 characters to its drawn map and answers two questions about a
 * character from number tables: the cap band row of its top row and where its digit cell begins.
 * captionGlyphDrawings hands out the fixed list in font order, which caption_font.cpp turns into
 * its glyph table. glyphTopRow and glyphDigitCellStart both go through lookUp, which scans a table
 * for the character.
 */
#include "art/lettering/caption_glyphs.h"

#include <iterator>

#include "art/lettering/lettering_data.h"

namespace zel::art::lettering {

namespace {

// The order here is the font's order: captionFontCharacters reports the characters position by
// position from this list.
constexpr GlyphDrawing Drawings[] = {
    {U'A', data::glyph_A},
    {U'B', data::glyph_B},
    {U'C', data::glyph_C},
    {U'D', data::glyph_D},
    {U'E', data::glyph_E},
    {U'F', data::glyph_F},
    {U'G', data::glyph_G},
    {U'H', data::glyph_H},
    {U'I', data::glyph_I},
    {U'J', data::glyph_J},
    {U'K', data::glyph_K},
    {U'L', data::glyph_L},
    {U'M', data::glyph_M},
    {U'N', data::glyph_N},
    {U'O', data::glyph_O},
    {U'P', data::glyph_P},
    {U'Q', data::glyph_Q},
    {U'R', data::glyph_R},
    {U'S', data::glyph_S},
    {U'T', data::glyph_T},
    {U'U', data::glyph_U},
    {U'V', data::glyph_V},
    {U'W', data::glyph_W},
    {U'X', data::glyph_X},
    {U'Y', data::glyph_Y},
    {U'Z', data::glyph_Z},
    {U'\u00D6', data::glyph_O_umlaut},
    {U'\u00C9', data::glyph_E_acute},
    {U'0', data::glyph_0},
    {U'1', data::glyph_1},
    {U'2', data::glyph_2},
    {U'3', data::glyph_3},
    {U'4', data::glyph_4},
    {U'5', data::glyph_5},
    {U'6', data::glyph_6},
    {U'7', data::glyph_7},
    {U'8', data::glyph_8},
    {U'9', data::glyph_9},
    {U'\u00A9', data::glyph_copyright},
    {U'\u00B2', data::glyph_superscript_two},
    {U',', data::glyph_comma},
    {U'.', data::glyph_full_stop},
    {U'-', data::glyph_hyphen},
    {U'=', data::glyph_equals},
    {U'+', data::glyph_plus},
    {U'?', data::glyph_question_mark},
    {U'!', data::glyph_exclamation_mark},
    {U';', data::glyph_semicolon},
    {U'\'', data::glyph_apostrophe},
    {U'&', data::glyph_ampersand},
    {U'(', data::glyph_opening_parenthesis},
    {U')', data::glyph_closing_parenthesis}
};
// The glyph table copies drawings by index into arrays of 52, so this count must match theirs.
static_assert(std::size(Drawings) == 52, "the font has 52 glyphs");

// The second column of the row whose first column holds the character, if any.
std::optional<int> lookUp(const NumberTable& table, char32_t character) {
  // Returns the first row that matches; the table's first column holds code points, compared after
  // the cast.
  for (int r = 0; r < table.rows(); ++r)
    if (static_cast<char32_t>(table.at(r, 0)) == character) return table.at(r, 1);
  return std::nullopt;
}

} // namespace

std::span<const GlyphDrawing> captionGlyphDrawings() { return Drawings; }

// A character absent from raised_glyphs has its top row on row 0 of the cap band.
int glyphTopRow(char32_t character) { return lookUp(data::raised_glyphs, character).value_or(0); }

// There is no default here, so every character missing from digit_cells, including every
// non-digit, has no digit cell.
std::optional<int> glyphDigitCellStart(char32_t character) { return lookUp(data::digit_cells, character); }

} // namespace zel::art::lettering
