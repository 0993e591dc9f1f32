/*
 * Maps each caption character to its glyph drawing and answers two per-character layout questions
 * from small tables. The Drawings array pairs 52 characters with their drawing data and is handed
 * out whole as a span. lookUp scans a two-column NumberTable for the character in its first column
 * and returns the second. glyphTopRow falls back to row 0 for unlisted characters, while
 * glyphDigitCellStart reports absence as an empty optional.
 */
#include "art/titles/caption_glyphs.h"

#include <iterator>

#include "art/titles/titles_data.h"

namespace zel::art::titles {

namespace {

constexpr GlyphDrawing Drawings[] = {
    {U'A', data::glyphA},
    {U'B', data::glyphB},
    {U'C', data::glyphC},
    {U'D', data::glyphD},
    {U'E', data::glyphE},
    {U'F', data::glyphF},
    {U'G', data::glyphG},
    {U'H', data::glyphH},
    {U'I', data::glyphI},
    {U'J', data::glyphJ},
    {U'K', data::glyphK},
    {U'L', data::glyphL},
    {U'M', data::glyphM},
    {U'N', data::glyphN},
    {U'O', data::glyphO},
    {U'P', data::glyphP},
    {U'Q', data::glyphQ},
    {U'R', data::glyphR},
    {U'S', data::glyphS},
    {U'T', data::glyphT},
    {U'U', data::glyphU},
    {U'V', data::glyphV},
    {U'W', data::glyphW},
    {U'X', data::glyphX},
    {U'Y', data::glyphY},
    {U'Z', data::glyphZ},
    {U'\u00D6', data::glyphOUmlaut},
    {U'\u00C9', data::glyphEAcute},
    {U'0', data::glyph0},
    {U'1', data::glyph1},
    {U'2', data::glyph2},
    {U'3', data::glyph3},
    {U'4', data::glyph4},
    {U'5', data::glyph5},
    {U'6', data::glyph6},
    {U'7', data::glyph7},
    {U'8', data::glyph8},
    {U'9', data::glyph9},
    {U'\u00A9', data::glyphCopyright},
    {U'\u00B2', data::glyphSuperscriptTwo},
    {U',', data::glyphComma},
    {U'.', data::glyphFullStop},
    {U'-', data::glyphHyphen},
    {U'=', data::glyphEquals},
    {U'+', data::glyphPlus},
    {U'?', data::glyphQuestionMark},
    {U'!', data::glyphExclamationMark},
    {U';', data::glyphSemicolon},
    {U'\'', data::glyphApostrophe},
    {U'&', data::glyphAmpersand},
    {U'(', data::glyphOpeningParenthesis},
    {U')', data::glyphClosingParenthesis}
};
// Adding or removing a glyph entry breaks the build until this count is changed to match.
static_assert(std::size(Drawings) == 52, "the font has 52 glyphs");

// The second column of the row whose first column holds the character, if any.
std::optional<int> lookUp(const NumberTable& table, char32_t character) {
  // Linear scan from the top, so when a character appears twice the earlier row wins.
  for (int r = 0; r < table.rows(); ++r)
    if (static_cast<char32_t>(table.at(r, 0)) == character) return table.at(r, 1);
  return std::nullopt;
}

} // namespace

// The span views a static array that lives for the whole program, so it never dangles.
std::span<const GlyphDrawing> captionGlyphDrawings() { return Drawings; }

// Characters without a row in the raised table start at row 0.
int glyphTopRow(char32_t character) { return lookUp(data::raisedGlyphs, character).value_or(0); }

// Empty when the character has no row in the digit-cell table.
std::optional<int> glyphDigitCellStart(char32_t character) { return lookUp(data::digitCells, character); }

} // namespace zel::art::titles
