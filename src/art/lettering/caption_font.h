#pragma once
// CaptionFont: the one-colour pixel font in which every caption of the game is lettered.
// 52 glyphs on a cap band of 11 rows (rows 0 to 10); marks above the band have negative rows,
// tails below it rows 11 and 12.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel::art::lettering {

struct CaptionGlyph {
  char32_t character = 0;
  int width = 0;    // columns from the first inked column to the last
  int firstRow = 0; // -5 to 0: the row of the highest mark, else 0
  int lastRow = 0;  // 10 to 12: the row of the lowest tail, else 10
  // Digits only: the glyph column at which the common six-column digit cell begins.
  std::optional<int> digitCellStart;
  // One bit mask per row from firstRow to lastRow; bit c set means column c is inked.
  std::vector<uint16_t> rowBits;

  int rows() const { return lastRow - firstRow + 1; }
  // Row r counts on the cap band (negative above it); outside the glyph nothing is inked.
  bool inked(int row, int column) const;
  int inkCount() const;
};

// The glyph of a character, or null when the font has none (no fallback, no case folding).
const CaptionGlyph* findCaptionGlyph(char32_t character);

// The 52 characters of the font: A to Z, Ö, É, 0 to 9, ©, ², then , . - = + ? ! ; ' & ( )
const std::array<char32_t, 52>& captionFontCharacters();

// Caption texts are kept as UTF-8 in the program; setting works on code points.
// A byte sequence that is not UTF-8 becomes U+FFFD, which no glyph draws.
std::u32string decodeCaptionText(std::string_view utf8);

} // namespace zel::art::lettering
