/*
 * Sets the large caption lettering. findLargeGlyph searches a static table of 13 glyphs by
 * character. layoutLargeText walks a line left to right, starting each glyph at the previous
 * glyph's end plus a blank gap. The gap is read from a short table of fixed pairs and is 2 columns
 * otherwise. A space only marks the next pair as spaced. Placements point into the static table,
 * so they stay valid for the whole run.
 */
#include "art/lettering/large_caption_font.h"

#include <array>

#include "art/lettering/lettering_data.h"

namespace zel::art::lettering {
namespace {

const std::array<LargeGlyph, 13> glyphs = {{
    {U'A', 0, &data::large_A},       {U'E', 0, &data::large_E},       {U'L', 0, &data::large_L},
    {U'M', 0, &data::large_M},       {U'N', 0, &data::large_N},       {U'O', 0, &data::large_O},
    {U'R', 0, &data::large_R},       {U'Y', 0, &data::large_Y},       {U'Z', 0, &data::large_Z},
    {U'e', 4, &data::large_small_e}, {U's', 4, &data::large_small_s}, {U'o', 4, &data::large_small_o},
    {U'/', -1, &data::large_slash},
}};

// A pair matches only when all three fields agree, so a listed unspaced pair says nothing about
// the same two characters with a space between them.
struct PairGap {
  char32_t left;
  bool spaced;
  char32_t right;
  int blank;
};
// The pairs whose gap is fixed; every other pair of neighbours stands 2 blank columns apart.
constexpr PairGap pairGaps[] = {
    {U'O', false, U'R', 2}, {U'R', false, U'A', 1}, {U'Y', false, U'e', 2}, {U'e', false, U's', 2},
    {U's', true, U'/', 10}, {U'/', true, U'N', 9},  {U'N', false, U'o', 2},
};
constexpr int UsualGap = 2;

// A space has no width of its own: only the pairs listed with one say how wide it makes them.
std::optional<int> blankBetween(char32_t left, bool spaced, char32_t right) {
  for (const PairGap& g : pairGaps)
    if (g.left == left && g.spaced == spaced && g.right == right) return g.blank;
  if (spaced) return std::nullopt;
  return UsualGap;
}

} // namespace

const LargeGlyph* findLargeGlyph(char32_t character) {
  for (const LargeGlyph& g : glyphs)
    if (g.character == character) return &g;
  return nullptr;
}

// Example for "Yes / No": Y at 0, e after Y plus 2, s after e plus 2, the slash after s plus 10, N
// after the slash plus 9, o after N plus 2. Leading, trailing and repeated spaces only set the
// flag, so they change nothing or the same one gap. An empty text gives an empty line.
std::optional<std::vector<LargeGlyphPlacement>> layoutLargeText(std::u32string_view text) {
  std::vector<LargeGlyphPlacement> line;
  bool spaced = false;
  int next = 0;
  for (char32_t c : text) {
    if (c == U' ') {
      spaced = true;
      continue;
    }
    const LargeGlyph* glyph = findLargeGlyph(c);
    // One unknown character refuses the whole line, not just that glyph.
    if (glyph == nullptr) return std::nullopt;
    if (!line.empty()) {
      const std::optional<int> blank = blankBetween(line.back().glyph->character, spaced, c);
      if (!blank) return std::nullopt;
      next += *blank;
    }
    line.push_back({glyph, next});
    next += glyph->width();
    // Cleared here so that a space widens only the pair it stands in.
    spaced = false;
  }
  return line;
}

int largeTextWidth(const std::vector<LargeGlyphPlacement>& line) {
  if (line.empty()) return 0;
  // The first glyph is always placed at column 0, so this is the last glyph's end column.
  return line.back().column + line.back().glyph->width() - line.front().column;
}

} // namespace zel::art::lettering
