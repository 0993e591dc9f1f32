/*
 * Spaces one caption line's glyphs. ruleGaps gives each pair of neighbouring glyphs a gap by kind,
 * with a rule blank and an allowed range; fitGaps locks the caption's kept gaps, then moves single
 * gaps by one column until the line spans the wanted width. placeLine turns glyphs and gaps into
 * columns, and lineWidth measures from it. Spaces are not glyphs: they only turn the following gap
 * into a word space.
 */
#include <algorithm>

#include "art/ticker/caption_lines.h"

namespace zel::art::ticker {

namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Digits stand in six-column cells two columns apart; a narrow digit sits inside its cell.
Gap digitGap(char32_t left, char32_t right) {
  const lettering::CaptionGlyph* a = lettering::findCaptionGlyph(left);
  const lettering::CaptionGlyph* b = lettering::findCaptionGlyph(right);
  // Least and most equal the blank, so fitting never moves a digit gap. With a left digit 4 wide
  // whose cell starts at 1, and a right digit whose cell starts at 1: 2 + 3 - 1 = 4 blank columns.
  const int afterLeft = 6 - a->width + a->digitCellStart.value_or(0);
  const int beforeRight = -b->digitCellStart.value_or(0);
  const int blank = 2 + afterLeft + beforeRight;
  return {GapKind::Locked, blank, blank, blank};
}

// These pairs may draw their touching strokes into one shared column.
bool mayShare(char32_t left, char32_t right) {
  if (right == U'T') return left == U'C' || left == U'E' || left == U'R' || left == U'T';
  return left == U'T' && right == U'.';
}

Gap inWordGap(char32_t left, char32_t right) {
  if (isDigit(left) && isDigit(right)) return digitGap(left, right);
  // A gap before a comma or semicolon may close to 0 but never widen past 1.
  if (right == U',' || right == U';') return {GapKind::Mark, 1, 0, 1};
  if (right == U')') return {GapKind::Locked, 0, 0, 0}; // a closing bracket hugs its word
  // Pairs with a T may narrow to -1, a shared column, only where mayShare allows; otherwise no
  // lower than 0.
  if (left == U'T' || right == U'T') return {GapKind::InWord, 1, mayShare(left, right) ? -1 : 0, 5};
  const bool narrowAfter = left == U'C' || left == U'E' || left == U'F' || left == U'R' || left == U'(';
  return {GapKind::InWord, narrowAfter ? 1 : 2, 0, 5};
}

// Picks `count` of the candidates spread evenly along the line, so the change does not bunch up.
void adjustSpread(std::vector<Gap>& gaps, const std::vector<size_t>& candidates, int count, int step) {
  const int n = static_cast<int>(candidates.size());
  // Takes the midpoint of each of count equal slices: with 10 candidates and count 3, indices
  // 10/6=1, 30/6=5 and 50/6=8.
  for (int i = 0; i < count; ++i) gaps[candidates[static_cast<size_t>((2 * i + 1) * n / (2 * count))]].blank += step;
}

} // namespace

std::vector<Gap> ruleGaps(std::u32string_view text) {
  std::vector<Gap> gaps;
  for (size_t i = 1; i < text.size(); ++i) {
    // Doubled spaces still yield one word gap, 6 blank and ranging 4 to 7, before the next glyph.
    if (text[i] == U' ') continue;
    if (text[i - 1] == U' ')
      gaps.push_back({GapKind::Word, 6, 4, 7});
    else
      gaps.push_back(inWordGap(text[i - 1], text[i]));
  }
  return gaps;
}

std::vector<Gap> fitGaps(std::u32string_view text, int span, const std::vector<KeptGap>& kept) {
  std::vector<Gap> gaps = ruleGaps(text);
  // Glyph index in the text -> gap index: the gap after the glyph.
  for (const KeptGap& k : kept) {
    // Counts non-space characters up to glyphIndex, giving the glyph's position among glyphs,
    // which is the index of the gap after it. In "AB C", index 1 (B) locks gap 1, the word gap;
    // index 3 (C) gives 2, past the last gap, and is ignored.
    int gap = -1;
    for (int i = 0; i <= k.glyphIndex && i < static_cast<int>(text.size()); ++i)
      if (text[static_cast<size_t>(i)] != U' ') ++gap;
    if (gap >= 0 && gap < static_cast<int>(gaps.size())) gaps[static_cast<size_t>(gap)] = {GapKind::Locked, k.blank, k.blank, k.blank};
  }
  // Positive means the line is too narrow and gaps widen, negative that they narrow; at zero the
  // loop below stops at once.
  int missing = span - lineWidth(text, gaps);
  const int step = missing > 0 ? 1 : -1;
  // Narrowing takes the two-column gaps inside words first, widening the word spaces first.
  const std::vector<std::pair<GapKind, int>> order =
      step < 0 ? std::vector<std::pair<GapKind, int>>{{GapKind::InWord, 2}, {GapKind::Word, 6}, {GapKind::InWord, 1}, {GapKind::Mark, 1}}
               : std::vector<std::pair<GapKind, int>>{{GapKind::Word, 6}, {GapKind::InWord, 1}, {GapKind::InWord, 2}};
  // Candidates must still hold the rule blank, so a gap moves at most one column over all passes;
  // Locked gaps, including kept ones, are in no pass and never move.
  const std::vector<Gap> rule = gaps;
  for (const auto& [kind, blank] : order) {
    if (missing == 0) break;
    std::vector<size_t> candidates;
    for (size_t i = 0; i < gaps.size(); ++i) {
      const Gap& g = gaps[i];
      if (g.kind == kind && g.blank == blank && rule[i].blank == blank && g.blank + step >= g.least && g.blank + step <= g.most)
        candidates.push_back(i);
    }
    // missing * step is the columns still owed, positive either way; what one kind cannot supply
    // passes to the next, and a line that runs out of candidates stays as near as it got.
    const int count = std::min(static_cast<int>(candidates.size()), missing * step);
    if (count == 0) continue;
    adjustSpread(gaps, candidates, count, step);
    missing -= count * step;
  }
  return gaps;
}

std::vector<lettering::GlyphPlacement> placeLine(std::u32string_view text, const std::vector<Gap>& gaps, int left,
                                                 int row) {
  std::vector<lettering::GlyphPlacement> glyphs;
  int column = left;
  size_t gap = 0;
  for (char32_t c : text) {
    if (c == U' ') continue;
    // Each glyph after the first starts the previous glyph's width plus the gap's blank to the
    // right; a blank of -1 overlaps them by one column.
    if (!glyphs.empty()) column += lettering::findCaptionGlyph(glyphs.back().character)->width + gaps[gap++].blank;
    glyphs.push_back({c, column, row});
  }
  return glyphs;
}

int lineWidth(std::u32string_view text, const std::vector<Gap>& gaps) {
  const std::vector<lettering::GlyphPlacement> glyphs = placeLine(text, gaps, 0, 0);
  if (glyphs.empty()) return 0;
  // From the first glyph's left column to the last glyph's right edge: two glyphs 5 wide with a
  // 2-column gap give 5 + 2 + 5 = 12.
  return glyphs.back().column + lettering::findCaptionGlyph(glyphs.back().character)->width;
}

} // namespace zel::art::ticker
