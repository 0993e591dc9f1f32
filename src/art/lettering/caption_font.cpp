/*
 * Builds the caption font's glyphs once, on first use, and answers glyph lookups and UTF-8
 * decoding for the setting code. glyphFrom packs each drawing's ink into one bit mask per row and
 * places the glyph on the cap band using the row and digit-cell tables of caption_glyphs.
 * GlyphTable keeps the 52 glyphs and their characters in drawing order, and glyphTable hands out
 * the one shared instance. inked and inkCount read the row masks back, and findCaptionGlyph
 * searches the table.
 */
#include "art/lettering/caption_font.h"

#include <bit>

#include "art/lettering/caption_glyphs.h"

namespace zel::art::lettering {

namespace {

// A glyph from its drawing: the map's width and rows, its ink as bits, and its place on the band.
CaptionGlyph glyphFrom(const GlyphDrawing& drawing) {
  const CharMap& map = drawing.map;
  CaptionGlyph glyph;
  glyph.character = drawing.character;
  glyph.width = map.width;
  glyph.firstRow = glyphTopRow(drawing.character);
  glyph.lastRow = glyph.firstRow + map.height - 1;
  glyph.digitCellStart = glyphDigitCellStart(drawing.character);
  for (int y = 0; y < map.height; ++y) {
    uint16_t bits = 0;
    for (int x = 0; x < map.width; ++x)
      if (map.code(x, y) == 1) bits = static_cast<uint16_t>(bits | (1u << x));
    glyph.rowBits.push_back(bits);
  }
  return glyph;
}

struct GlyphTable {
  std::array<CaptionGlyph, 52> glyphs;
  std::array<char32_t, 52> characters;
  GlyphTable() {
    const auto drawings = captionGlyphDrawings();
    for (size_t i = 0; i < glyphs.size(); ++i) {
      glyphs[i] = glyphFrom(drawings[i]);
      characters[i] = drawings[i].character;
    }
  }
};

const GlyphTable& glyphTable() {
  // A function-local static is built on the first call only, so every later lookup shares the same
  // 52 glyphs.
  static const GlyphTable table;
  return table;
}

} // namespace

bool CaptionGlyph::inked(int row, int column) const {
  if (row < firstRow || row > lastRow || column < 0 || column >= width) return false;
  // The range check above keeps the index within the stored rows; for a glyph with firstRow -2,
  // cap band row 0 reads rowBits[2].
  return (rowBits[static_cast<size_t>(row - firstRow)] >> column) & 1u;
}

int CaptionGlyph::inkCount() const {
  int count = 0;
  for (uint16_t bits : rowBits) count += std::popcount(bits);
  return count;
}

const CaptionGlyph* findCaptionGlyph(char32_t character) {
  // A linear search that returns the first glyph whose character matches; a pointer into the
  // shared table stays valid for the whole program.
  for (const CaptionGlyph& glyph : glyphTable().glyphs)
    if (glyph.character == character) return &glyph;
  return nullptr;
}

const std::array<char32_t, 52>& captionFontCharacters() { return glyphTable().characters; }

std::u32string decodeCaptionText(std::string_view utf8) {
  std::u32string text;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      text.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Every continuation byte must lie inside the text; with i = 3, extra = 2 and a size of 6, the
    // last one is at index 5 and the sequence is whole.
    bool whole = i + static_cast<size_t>(extra) < utf8.size();
    for (int k = 1; whole && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) whole = false;
      else code = (code << 6) | (next & 0x3F);
    }
    if (!whole) {
      // Only the lead byte is consumed, so the bytes after it are decoded again; a stray
      // continuation byte matches no lead pattern and becomes U+FFFD itself.
      text.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    text.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return text;
}

} // namespace zel::art::lettering
