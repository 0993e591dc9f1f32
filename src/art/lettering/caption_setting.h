#pragma once
// Setting a text in CaptionFont: where each glyph stands, where a second line goes and how large
// the caption is. The pen is fractional; every position is a whole number of thousandths of a
// pixel, so the same texts and phases always give the same columns.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/art_data.h"
#include "art/lettering/caption_font.h"
#include "platform/runtime.h"

namespace zel::art::lettering {

constexpr int CaptionUnit = 1000; // thousandths of a pixel per pixel

// Advance and offset of one character, in thousandths of a pixel. The offset places the glyph's
// first column relative to the pen; the space has an advance only.
struct CaptionMetric {
  char32_t character;
  int advance;
  int offset;
};
using CaptionMetricTable = std::span<const CaptionMetric>;

// The font's own spacing, which every caption follows unless its picture lists its own columns or
// its own spacing table: the 52 glyphs and the space.
CaptionMetricTable captionMetrics();
const CaptionMetric* findCaptionMetric(CaptionMetricTable metrics, char32_t character);

// From the cap band of a caption's first line to that of its second, in thousandths of a row.
constexpr int CaptionLinePitch = 19560;

// A glyph's place: the column that takes its first column and the row that takes row 0 of its
// cap band (its marks stand above that row, its tails below).
struct GlyphPlacement {
  char32_t character;
  int column;
  int row;
  bool operator==(const GlyphPlacement&) const = default;
};

// One line set from a pen start, in the pen's own frame: column 0 is the pen's whole pixel 0 and
// every glyph stands on row 0. The advance width is the sum of all advances, spaces included.
struct CaptionLine {
  std::vector<GlyphPlacement> glyphs;
  int advanceWidth = 0;
};

// Refuses (gives nothing for) a text with a character that has no glyph or no metric.
std::optional<CaptionLine> setCaptionLine(std::u32string_view text, int penStart,
                                          CaptionMetricTable metrics = captionMetrics());

// A caption cropped to its glyphs: every glyph's columns and rows (marks and tails included) lie
// in 0..width-1 and 0..height-1, and the leftmost column and the highest row are covered.
struct CaptionLayout {
  int width = 0;
  int height = 0;
  std::vector<GlyphPlacement> glyphs; // in text order, the first line's before the second's
};

// One or two lines. One line: the pen starts at `phase`. Two lines: both are centred on the
// common centre `phase`, and the second line's band lies floor(rowPhase + 19.56) rows below the
// first's. Phases are in thousandths; only their fraction of a pixel counts. Refuses a line with
// no glyph, with a space at its start or end, or with a character the font or the table lacks,
// and any count of lines but one or two.
std::optional<CaptionLayout> setCaption(std::span<const std::u32string> lines, int phase, int rowPhase = 0,
                                        CaptionMetricTable metrics = captionMetrics());
// The same for texts written in UTF-8.
std::optional<CaptionLayout> setCaptionText(std::string_view line, int phase);
std::optional<CaptionLayout> setCaptionText(std::string_view line1, std::string_view line2, int phase,
                                            int rowPhase);

// For pictures that list their own glyph columns and rows: shifts the glyphs so that the leftmost
// covered column and the highest covered row become 0, and sizes the caption to them.
CaptionLayout cropCaption(std::vector<GlyphPlacement> glyphs);

// A caption whose design fixes its glyph columns: each glyph at its listed column, the top of its
// cap band on `row`. Gives nothing for a caption that does not list one column per glyph.
std::vector<GlyphPlacement> placeCaption(const CaptionText& caption, int row);

struct InkPixel {
  int x;
  int y;
  bool operator==(const InkPixel&) const = default;
};

// Every inked pixel of the placed glyphs once, rows from the top and columns from the left within
// a row; a pixel that two glyphs share comes once.
std::vector<InkPixel> captionInk(std::span<const GlyphPlacement> glyphs);

// Sets every ink pixel of the placed glyphs in the picture to `colour`: the pixels of captionInk
// without putting them in order first, which a picture does not need.
void inkCaption(Picture& picture, std::span<const GlyphPlacement> glyphs, Colour colour);

// Makes sprite `id` exactly the caption's size and letters it in white: create, drawing target,
// start, one plot per ink pixel, finish.
void buildCaptionSprite(Runtime& rt, SpriteId id, const CaptionLayout& layout);

} // namespace zel::art::lettering
