#pragma once
// The ticker's caption texts and how a line of CaptionFont glyphs is spaced to fill the columns
// its caption gives it.

#include <optional>
#include <string>
#include <vector>

#include "art/lettering/caption_setting.h"

namespace zel::art::ticker {

// What sits between two neighbouring glyphs of a line.
enum class GapKind {
  InWord,   // two glyphs of one word
  Word,     // a word space
  Mark,     // before a comma or semicolon
  Locked,   // digit cells, a closing bracket, and the gaps a caption keeps as they are
};

struct Gap {
  GapKind kind;
  int blank;   // blank columns; -1 shares one column between the two glyphs
  int least;   // the narrowest this gap may be
  int most;    // the widest
};

// The rule's spacing of a text: one gap per pair of neighbouring glyphs.
std::vector<Gap> ruleGaps(std::u32string_view text);

// A gap the caption keeps whatever the fitting does: the text index of the glyph before it.
struct KeptGap {
  int glyphIndex;
  int blank;
};

// Starting from the rule, widens or narrows single gaps by one column, within their ranges, until
// the line is `span` columns wide, or as near as the ranges allow.
std::vector<Gap> fitGaps(std::u32string_view text, int span, const std::vector<KeptGap>& kept = {});

// The glyphs of a text with those gaps, the first at column `left` on top row `row`.
std::vector<lettering::GlyphPlacement> placeLine(std::u32string_view text, const std::vector<Gap>& gaps, int left,
                                                 int row);
// From the first glyph column to the last.
int lineWidth(std::u32string_view text, const std::vector<Gap>& gaps);

struct CaptionLineText {
  std::u32string text;
  int row = 0;   // top row of the capitals
  int first = 0; // first and last lit column as the caption table gives them
  int last = 0;
};

struct TickerCaptionText {
  SpriteId sprite = 0;
  int width = 0;
  int height = 0;
  std::vector<CaptionLineText> lines; // one or two
  std::vector<KeptGap> keptGaps[2];
};

// The 139 captions in sprite order, with their chosen names filled in.
const std::vector<TickerCaptionText>& tickerCaptionTexts();
const TickerCaptionText* findTickerCaptionText(SpriteId sprite);

// The caption's glyphs where they stand in the sprite.
std::vector<lettering::GlyphPlacement> composeCaption(const TickerCaptionText& caption);

} // namespace zel::art::ticker
