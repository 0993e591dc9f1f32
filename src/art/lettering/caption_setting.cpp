/*
 * Lays caption texts out in the font with a pen counted in thousandths of a pixel, then crops,
 * inks and emits them. setCaption checks the lines and sets each one with setCaptionLine, which
 * walks the metric table, moving the pen and flooring pen plus offset to a column. cropCaption
 * then shifts the placements into a box that starts at 0. placeCaption serves captions with fixed
 * columns. captionInk and inkCaption turn placements into pixels, and buildCaptionSprite letters a
 * layout in white as a sprite.
 */
#include "art/lettering/caption_setting.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "art/picture.h"

namespace zel::art::lettering {

namespace {

// Division that rounds towards minus infinity: a centred line starts left of the centre, at a
// negative pen, where plain division would round towards zero and shift a glyph a column right.
constexpr int floorDiv(int a, int b) {
  const int q = a / b;
  // The result is lowered only when there is a remainder and the signs differ: floorDiv(-1500,
  // 1000) gives -2 where -1500 / 1000 gives -1, and floorDiv(1500, 1000) stays 1.
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The result always lies in 0..999: -250 gives 750 and 2300 gives 300.
constexpr int fractionOf(int phase) { return phase - floorDiv(phase, CaptionUnit) * CaptionUnit; }

// Advance and offset of every character, in thousandths of a pixel.
constexpr CaptionMetric fontMetrics[] = {
    {U'A', 7950, 0},      {U'B', 7860, -40},    {U'C', 7120, 140},   {U'D', 7870, 20},
    {U'E', 7100, 120},    {U'F', 6970, 80},     {U'G', 7950, 60},    {U'H', 7890, 130},
    {U'I', 2730, -90},    {U'J', 7810, -120},   {U'K', 7890, -60},   {U'L', 7670, -60},
    {U'M', 13130, 70},    {U'N', 7920, 10},     {U'O', 7900, 20},    {U'P', 7910, 40},
    {U'Q', 8010, 710},    {U'R', 7970, 50},     {U'S', 7920, 30},    {U'T', 6570, -1070},
    {U'U', 7940, 20},     {U'V', 7940, 30},     {U'W', 13110, 20},   {U'X', 6940, 110},
    {U'Y', 7940, 60},     {U'Z', 6910, 240},    {U'\u00D6', 8160, -310}, {U'\u00C9', 7060, 250},
    // Tabular digits: the offsets put every digit cell at the same place.
    {U'0', 8040, -160},   {U'1', 8040, 1840},   {U'2', 8040, -160},  {U'3', 8040, -1160},
    {U'4', 8040, -160},   {U'5', 8040, -160},   {U'6', 8040, -160},  {U'7', 8040, -160},
    {U'8', 8040, -160},   {U'9', 8040, -160},   {U'\u00A9', 12950, 0},
    // The superscript two only ever ends a caption; its advance just keeps a following glyph clear.
    {U'\u00B2', 5000, 990},
    {U',', 2280, -930},   {U'.', 1950, -1380},  {U'-', 5710, 530},   {U'=', 7940, 1020},
    {U'+', 9090, 680},    {U'?', 6800, -340},   {U'!', 2830, 310},   {U';', 2580, -1540},
    {U'\'', 2810, -310},  {U'&', 9230, -870},   {U'(', 4000, 750},   {U')', 5320, -1020},
    {U' ', 4680, 0},
};

bool lineAcceptable(std::u32string_view text) {
  // A text that passes is not empty and has a non-space character at both ends.
  if (text.empty() || text.front() == U' ' || text.back() == U' ') return false;
  return std::any_of(text.begin(), text.end(), [](char32_t c) { return c != U' '; });
}

} // namespace

CaptionMetricTable captionMetrics() { return fontMetrics; }

const CaptionMetric* findCaptionMetric(CaptionMetricTable metrics, char32_t character) {
  for (const CaptionMetric& metric : metrics)
    if (metric.character == character) return &metric;
  // A null result means the table lacks the character, which setCaptionLine treats as a refusal.
  return nullptr;
}

std::optional<CaptionLine> setCaptionLine(std::u32string_view text, int penStart, CaptionMetricTable metrics) {
  CaptionLine line;
  int pen = penStart;
  for (char32_t c : text) {
    const CaptionMetric* metric = findCaptionMetric(metrics, c);
    if (!metric) return std::nullopt;
    // A space needs only a metric: it moves the pen but places no glyph.
    if (c != U' ') {
      if (!findCaptionGlyph(c)) return std::nullopt;
      line.glyphs.push_back({c, floorDiv(pen + metric->offset, CaptionUnit), 0});
    }
    pen += metric->advance;
  }
  // The width is measured from penStart, so it does not depend on where the pen began; for "AI" it
  // is 7950 + 2730 = 10680.
  line.advanceWidth = pen - penStart;
  return line;
}

std::optional<CaptionLayout> setCaption(std::span<const std::u32string> lines, int phase, int rowPhase,
                                        CaptionMetricTable metrics) {
  if (lines.empty() || lines.size() > 2) return std::nullopt;
  for (const std::u32string& text : lines)
    if (!lineAcceptable(text)) return std::nullopt;
  // Only the fraction of a pixel is kept, so whole-pixel phases give the same columns, and
  // cropping removes any whole-pixel shift anyway.
  const int centre = fractionOf(phase);
  if (lines.size() == 1) {
    // A single line is not centred: its pen simply starts at the fraction.
    auto line = setCaptionLine(lines[0], centre, metrics);
    if (!line) return std::nullopt;
    return cropCaption(std::move(line->glyphs));
  }
  // Both lines are centred on one centre, so each pen starts half its advance width left of it.
  std::vector<int> widths;
  for (const std::u32string& text : lines) {
    // The probe pass at pen 0 gives each line's width before either line is placed; because it
    // succeeded, the second call on the same text and table also gives a line, which is why the
    // loop below uses it unchecked.
    auto probe = setCaptionLine(text, 0, metrics);
    if (!probe) return std::nullopt;
    widths.push_back(probe->advanceWidth);
  }
  // With rowPhase 0 the second band lies floorDiv(19560, 1000) = 19 rows down; with rowPhase 600
  // it lies floorDiv(20160, 1000) = 20 rows down.
  const int secondRow = floorDiv(fractionOf(rowPhase) + CaptionLinePitch, CaptionUnit);
  std::vector<GlyphPlacement> glyphs;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The pen starts at floor(centre - width / 2): with centre 500 and width 10680 it is -4840, so
    // A lands on floorDiv(-4840, 1000) = -5.
    auto line = setCaptionLine(lines[i], floorDiv(2 * centre - widths[i], 2), metrics);
    for (GlyphPlacement placement : line->glyphs) {
      placement.row = i == 0 ? 0 : secondRow;
      glyphs.push_back(placement);
    }
  }
  return cropCaption(std::move(glyphs));
}

std::optional<CaptionLayout> setCaptionText(std::string_view line, int phase) {
  const std::u32string lines[] = {decodeCaptionText(line)};
  return setCaption(lines, phase);
}

std::optional<CaptionLayout> setCaptionText(std::string_view line1, std::string_view line2, int phase,
                                            int rowPhase) {
  const std::u32string lines[] = {decodeCaptionText(line1), decodeCaptionText(line2)};
  return setCaption(lines, phase, rowPhase);
}

CaptionLayout cropCaption(std::vector<GlyphPlacement> glyphs) {
  CaptionLayout layout;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const GlyphPlacement& placement : glyphs) {
    const CaptionGlyph* glyph = findCaptionGlyph(placement.character);
    // A glyph the font lacks adds nothing to the box, but it stays in the list and is shifted with
    // the rest.
    if (!glyph) continue;
    left = std::min(left, placement.column);
    right = std::max(right, placement.column + glyph->width - 1);
    top = std::min(top, placement.row + glyph->firstRow);
    bottom = std::max(bottom, placement.row + glyph->lastRow);
  }
  // Without any known glyph the layout stays 0 by 0 and the placements are dropped.
  if (left > right) return layout;
  for (GlyphPlacement& placement : glyphs) {
    placement.column -= left;
    // Marks raise the top: a glyph with firstRow -3 on row 0 makes top -3, so every row moves down
    // by 3.
    placement.row -= top;
  }
  layout.width = right - left + 1;
  layout.height = bottom - top + 1;
  layout.glyphs = std::move(glyphs);
  return layout;
}

std::vector<GlyphPlacement> placeCaption(const CaptionText& caption, int row) {
  std::vector<GlyphPlacement> glyphs;
  for (char32_t c : decodeCaptionText(caption.text)) {
    if (c == U' ') continue;
    // Spaces take no column; a glyph beyond the listed columns refuses the whole caption, as does
    // a leftover column below.
    if (glyphs.size() == caption.columns.size()) return {};
    glyphs.push_back({c, caption.columns[glyphs.size()], row});
  }
  if (glyphs.size() != caption.columns.size()) return {};
  return glyphs;
}

std::vector<InkPixel> captionInk(std::span<const GlyphPlacement> glyphs) {
  std::vector<InkPixel> ink;
  for (const GlyphPlacement& placement : glyphs) {
    const CaptionGlyph* glyph = findCaptionGlyph(placement.character);
    if (!glyph) continue;
    for (int r = glyph->firstRow; r <= glyph->lastRow; ++r)
      for (int c = 0; c < glyph->width; ++c)
        if (glyph->inked(r, c)) ink.push_back({placement.column + c, placement.row + r});
  }
  std::sort(ink.begin(), ink.end(), [](const InkPixel& a, const InkPixel& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  // Sorting by row and then by column brings a pixel shared by overlapping glyphs next to itself,
  // so unique keeps one copy.
  ink.erase(std::unique(ink.begin(), ink.end()), ink.end());
  return ink;
}

void inkCaption(Picture& picture, std::span<const GlyphPlacement> glyphs, Colour colour) {
  for (const GlyphPlacement& placement : glyphs) {
    const CaptionGlyph* glyph = findCaptionGlyph(placement.character);
    if (!glyph) continue;
    for (int r = glyph->firstRow; r <= glyph->lastRow; ++r)
      for (unsigned bits = glyph->rowBits[static_cast<size_t>(r - glyph->firstRow)]; bits != 0; bits &= bits - 1)
        picture.set(placement.column + std::countr_zero(bits), placement.row + r, colour);
  }
}

void buildCaptionSprite(Runtime& rt, SpriteId id, const CaptionLayout& layout) {
  Picture picture(layout.width, layout.height);
  // A cropped layout keeps every ink pixel inside width by height, so the picture sized above
  // holds the whole caption.
  inkCaption(picture, layout.glyphs, packColour(255, 255, 255));
  emitFrontColourPicture(rt, id, picture);
}

} // namespace zel::art::lettering
